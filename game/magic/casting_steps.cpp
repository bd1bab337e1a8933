// The shared casting steps of the spells and the casting state.
#include "magic/casting_steps.h"

#include <array>

#include "character/training.h"
#include "combat/fight_state.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"

BRV_STATE(CastingState, casting)

namespace {

// A null training pointer marks a school that trains nothing.
struct SchoolRow {
  std::string_view word;  // `school_of_magic`
  void (*plain)();
  void (*spell_step)();
};

// Indexed by the value of `School`, so the rows must stay in the order of that enum; a swapped
// pair would give a spell the wrong word and train the wrong skill.
constexpr std::array<SchoolRow, 7> schools{{
    {"fire", train_fire_magic, train_fire_magic_spell},
    {"earth", train_earth_magic, train_earth_magic_spell},
    {"wind", train_wind_magic, train_wind_magic_spell},
    {"holy", train_holy_magic, train_holy_magic_spell},
    {"shadow", train_shadow_magic, train_shadow_magic_spell},
    {"spirit", train_spirit_magic, train_spirit_magic_spell},
    {"unaligned", nullptr, nullptr},
}};

const SchoolRow& school_row(School school) { return schools[static_cast<std::size_t>(school)]; }

}  // namespace

bool engaged() { return fight_state.engaged_globally == "yes"; }
int mage_rank() { return static_cast<int>(guilds.mage_rank); }
int cleric_rank() { return static_cast<int>(guilds.cleric_rank); }

bool lacks_word(Word word, std::string_view refusal) {
  if (magic_words.*word == 2) return false;
  print(refusal);
  return true;
}

// Refuses only when neither word is known; one of the two is enough to go on.
bool lacks_either(Word a, Word b, std::string_view refusal) {
  if (magic_words.*a == 2 || magic_words.*b == 2) return false;
  print(refusal);
  return true;
}

// Refuses as soon as one of the two is missing, so knowing a single word does not pass.
bool lacks_both(Word a, Word b, std::string_view refusal) {
  if (magic_words.*a == 2 && magic_words.*b == 2) return false;
  print(refusal);
  return true;
}

bool lacks_rank(const SpellRow& row) {
  if (mage_rank() >= row.min_rank) return false;
  print("You are not ranked high enough in the mage guild to use this spell.\n");
  return true;
}

// Only records the cost and takes no mana. The mana return in `match_spell_phrase` reads this cost
// later, whether or not the spell succeeded.
void set_costs(const SpellRow& row) {
  casting.spell_mana_cost = row.mana_cost;
  if (row.roll_bonus >= 0) casting.magic_roll_bonus = row.roll_bonus;
}

// The line break comes with the last dot, so a call with no pauses prints the opening and leaves
// the line open.
void casting_time(std::string_view opening, int pauses) {
  print(opening);
  for (int i = 1; i <= pauses; ++i) timed_pause(1, [i, pauses] { print(i == pauses ? ".\n" : "."); });
}

void trailing_dots(int pauses) {
  for (int i = 0; i < pauses; ++i) timed_pause(1, [] { print("."); });
}

// Outside a fight `magic_attack` keeps its value, so a spell that fails there cannot spoil a later
// attack.
void spell_failed() {
  if (engaged()) casting.magic_attack = 0;
}

void refuse_for_mana() {
  print("You try to focus your mana, but you do ", dye_light_red("not have enough mana"), " and nothing happens.\n");
  spell_failed();
}

// Mana equal to the cost is enough. Nothing is deducted here.
bool lacks_mana(int cost) {
  if (player.mana >= cost) return false;
  refuse_for_mana();
  return true;
}

// Unlike `refuse_for_mana`, this leaves `magic_attack` alone; a caller that wants the failure in a
// fight must call `spell_failed` itself.
void plain_lacks_mana() { print("You try to focus your mana, but you do not have enough and nothing happens.\n"); }

// The base must be stored before the armour penalty runs, since that uses it as its floor. The
// caster share comes on top of the penalty: a Mage with armour 20 and base 2 goes to 12, then to
// 14 before the skill relief.
void casting_roll(const Roll& roll) {
  casting.spell_base_difficulty = roll.base;
  training.spell_difficulty = roll.base;
  if (roll.caster_share) {
    if (player.class_name == "Mage" || player.class_name == "Sorcerer") training.spell_difficulty += player.armour / 2;
    else if (player.class_name == "Archmage") training.spell_difficulty += player.armour / 4;
  }
  // The die counts from 0: eight sides give 0 to 7.
  casting.spell_roll = platform::rand() % roll.sides + roll.share + player.int_bonus;
  if (roll.armour) armour_spell_penalty();
  if (world.gm_mode == 1) print(dye_purple("spell difficulty with armour penalty = "), training.spell_difficulty, "\n");
}

// A roll equal to the difficulty succeeds. The loss is not checked against the mana left, so the
// caller must have tested that first.
bool fizzles(int mana_loss, bool fail) {
  if (casting.spell_roll >= training.spell_difficulty) return false;
  print("You feel the energy start to form, and then it fades and nothing happens.\n");
  player.mana -= mana_loss;
  if (fail) spell_failed();
  return true;
}

void set_school(School school) { fight_state.school_of_magic = std::string(school_row(school).word); }

// `Training::none` matches neither test and trains nothing, and so does the unaligned school with
// its null pointers.
void train_school(School school, Training kind) {
  const SchoolRow& row = school_row(school);
  if (kind == Training::plain && row.plain != nullptr) row.plain();
  if (kind == Training::spell_step && row.spell_step != nullptr) row.spell_step();
}

// 2 is hidden and 1 is not. With `stays` the player remains hidden and sees no line.
void leave_hiding(Hiding hiding) {
  if (hiding == Hiding::stays || world.hidden != 2) return;
  world.hidden = 1;
  constexpr std::string_view line = "You come out of hiding as you cast your spell.\n";
  if (hiding == Hiding::grey) print(dye_grey(line));
  else print(line);
}

// The school is set first because the developer line prints it. The difficulty drops back to the
// base before the training call, so training runs without the armour penalty of this cast in it.
void close_spell(School school, Training kind, int balance_loss, Hiding hiding) {
  set_school(school);
  if (world.gm_mode == 1)
    print(dye_light_purple("school of magic = "), fight_state.school_of_magic, "\n",
          dye_light_purple("magic attack = "), casting.magic_attack, "\n");
  magic_move(school);
  training.spell_difficulty = casting.spell_base_difficulty;
  train_school(school, kind);
  leave_hiding(hiding);
  combat_rolls.balance -= balance_loss;
}
