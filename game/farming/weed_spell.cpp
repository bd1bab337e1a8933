// The weed spell of "ator reost": the question, the casting dots, the roll against the weeds and its backlash.
#include <array>

#include "character/training.h"
#include "farming/farm_links.h"
#include "farming/farm_state.h"
#include "farming/farming.h"
#include "farming/weeding.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/guild_state.h"
#include "world/player.h"

namespace {

// Casts the weed spell on one kind of weeds. weed_spell_choice asks for the kind, and weed_spell
// checks the mana, shows the dots, charges time and stamina, and compares a roll with a difficulty
// that rises with the weeds' health. spell_fails may make the weeds grow, while spell_succeeds
// lowers their health and leaves the report to weed_result. Random numbers are drawn in a fixed
// order, the cast, then the backlash, then the growth, and the tests script them that way.
void casting_dots() {
  print("Casting spell.");
  for (int threshold : {90, 75, 60, 45, 30, 15})
    if (player.skill_earth < threshold) timed_pause(1, [] { print("."); });
  timed_pause(1, [] { print("."); });
  timed_pause(1, [] { print(".\n"); });
}

void weed_spell_labour() {
  calendar.clock_minutes += 40;
  player.stamina -= 30;
  if (player.stamina < 0) player.stamina = 0;
}

void spell_fails(WeedPatch& patch, const WeedKindRow& row) {
  print("You feel the energy start to form, and then it fades and nothing happens.\n");
  player.mana -= 12;
  // With the rows' numbers a backlash strikes normal weeds on one result in 3 and exoria on one in
  // 2.
  if (platform::rand() % row.backlash_sides != row.backlash_on) return;
  print(dye_red("The magic seems to have had a negative effect and made the weeds grow!\n"));
  patch.health += platform::rand() % row.growth_sides + row.growth_base;
  if (patch.health > 60) patch.health = 60;
  band_weed_damage(patch, row.kind);
}

void spell_succeeds(int farm, WeedPatch& patch, const WeedKindRow& row) {
  print("Your spell is successful, you feel the energy surge through you and out into the weeds.\n",
        "The weeds start to wither and die, you have successfully damaged them.\n");
  player.mana -= 25;
  // Skill 60 against exoria takes off 60 / 9 + 2 = 8. The health has to fall before weed_result,
  // which judges the patch by what is left.
  patch.health -= player.skill_earth / row.success_divisor + 2;
  weed_result(farm, row.kind);
  training.magic_training_value = row.magic_training_value;
  train_earth_magic();
}

void weed_spell(int farm, const WeedKindRow& row) {
  // 25 is the price of a success, the dearer outcome, so neither result can take the mana below
  // zero.
  if (player.mana < 25) {
    print("You try to focus your mana, but you do ", dye_light_red("not have enough mana"), " and nothing happens.\n");
    return;
  }
  casting_dots();
  weed_spell_labour();
  WeedPatch& patch = weed_patch(farm, row.kind);
  training.spell_difficulty = row.spell_base + patch.health / 2;
  const int roll =
      platform::rand() % 12 + static_cast<int>(guilds.mage_rank) + player.int_bonus + player.skill_earth / 3;
  *farm_links().spell_roll() = roll;
  // A roll equal to the difficulty succeeds. Exoria at health 37 needs 22 + 18 = 40.
  if (roll < training.spell_difficulty) {
    spell_fails(patch, row);
  } else {
    spell_succeeds(farm, patch, row);
  }
}

}  // namespace

void weed_spell_choice(int farm) {
  if (const WeedKindRow* row = ask_which_weeds(farm, "Which weeds do you want to cast your spell on? "))
    weed_spell(farm, *row);
}
