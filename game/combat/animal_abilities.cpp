// The animals' own steps: the boar's charge and the toad's leap, the serpent's and spider's poison, the spider's web, hiding.
#include <algorithm>
#include <array>

#include "combat/abilities.h"
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "combat/kind_hooks.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;

// Plays out the special moves of single animal kinds on their turn, which is turn state 5. Lunges
// and venoms are described as data and run by two shared functions, while the serpent's bite and
// the spider's web and bite have their own conditions. Results go to the player's health, to the
// poison counters in `fight` and to the hold in `fight_state`. The spider's moves depend on order:
// its bite needs a held player, and the web is what holds them.
constexpr int angry_boar = 0;
constexpr int venom_serpent = 6;
constexpr int giant_crab = 7;
constexpr int giant_toad = 8;
constexpr int huge_spider = 9;

// A move that closes the distance in one bound, with its reach, difficulty, damage and lines.
struct Lunge {
  int kind_index;
  // The greatest distance the lunge starts from, that distance included.
  int reach;
  // A dodge total equal to this already escapes.
  int difficulty;
  int damage;
  // The toad ends at distance 1 even when dodged, while the boar stays where it was.
  bool lands_when_dodged;
  std::string_view debug_label;
  std::string_view hit_line;
  std::string_view dodged_line;
};
// The step functions pick their row by position, so the boar must stay first and the toad second.
constexpr std::array<Lunge, 2> lunges{{
    {angry_boar, 3, 4, 4, false, "ANGRY BOAR CHARGE = ",
     "The angry boar lowers its head and charges at you with incredible speed!\nIt hit you, closing the distance and "
     "causing some minor damage.\n",
     "The angry boar tries to charge at you but you dodge out of the way just in time!\n"},
    {giant_toad, 4, 7, 7, true, "GIANT TOAD LEAP = ",
     "The giant toad lowers its head and leaps at you with incredible speed!\nIt hit you, closing the distance and "
     "causing some minor damage.\n",
     "The giant toad tries to leap at you but you dodge out of the way just in time, it lands next to you!\n"},
}};

// Every acting animal within reach lunges with a roll of its own. The damage comes straight off
// health, so shields do not soften it.
void lunge(const Lunge& l) {
  for (CreatureRecord& r : kind_pool(F::manimal, l.kind_index)) {
    if (r.turn_state != 5 || r.distance > l.reach) continue;
    // Gives 0 to 8 plus the dexterity bonus. With no bonus a 3 is hit by the boar and a 4 gets
    // away.
    const int dodge = platform::rand() % 9 + player.dex_bonus;
    fight_state.spell_save_difficulty = l.difficulty;
    if (world.gm_mode == 1) print(dye_light_blue(l.debug_label), dye_light_blue_int(dodge), "\n");
    if (dodge < l.difficulty) {
      print(dye_light_red(l.hit_line));
      player.health -= l.damage;
      r.distance = 1;
    } else {
      print(dye_light_red(l.dodged_line));
      if (l.lands_when_dodged) r.distance = 1;
    }
  }
}

// A poisoning bite: the rounds it adds (and their cap, 0 for none), the resistance difficulty and the damage it adds.
struct Venom {
  int rounds;
  int rounds_cap;
  int difficulty;
  int resisted_damage;
  int full_damage;
  int damage_cap;
  std::string_view debug_label;
  std::string_view resisted_line;
  std::string_view full_line;
};
// clang-format off
constexpr Venom serpent_venom{3, 10, 6, 1, 2, 10, "VENOM SERPENT POISON RESISTANCE ROLL = ",
                              "You manage to resist the worst of the venom serpent's poison, reducing the damage!\n",
                              "You fail to resist the venom serpent's poison, taking full damage over time!\n"};
constexpr Venom spider_venom{4, 10, 8, 2, 4, 15, "HUGE SPIDER VENOM RESISTANCE ROLL = ",
                             "You manage to resist the worst of the huge spider's venom, reducing the damage!\n",
                             "You fail to resist the huge spider's venom, taking full damage over time!\n"};
// clang-format on

void poison_player(const Venom& v) {
  // The poison takes hold before the resistance roll. Resisting lowers the damage added, not the
  // rounds.
  fight.player_poisoned = 2;
  fight.player_poison_turns += v.rounds;
  // Nine rounds plus the serpent's 3 are cut to 10. The cap holds for the running total, so it
  // also pulls down a count that an uncapped bite had pushed higher.
  if (v.rounds_cap > 0) fight.player_poison_turns = std::min(fight.player_poison_turns, v.rounds_cap);
  const int roll = platform::rand() % 9 + player.poison_resistance + player.con_bonus;
  if (world.gm_mode == 1) print(dye_light_blue(v.debug_label), dye_light_blue_int(roll), "\n");
  if (roll >= v.difficulty) {
    print(dye_light_green(v.resisted_line));
    fight.player_poison_damage += v.resisted_damage;
  } else {
    print(dye_light_red(v.full_line));
    fight.player_poison_damage += v.full_damage;
  }
  // Applies whether or not the player resisted: 14 plus the spider's full 4 ends at 15.
  fight.player_poison_damage = std::min(fight.player_poison_damage, v.damage_cap);
}

void venom_serpent_bite() {
  if (world.hidden == 2) return;
  const auto serpents = kind_pool(F::manimal, venom_serpent);
  for (std::size_t i = 0; i < serpents.size(); ++i) {
    // The first acting serpent next to the player settles the step for all of them, as both a
    // dodge and a bite return.
    const CreatureRecord& r = serpents[i];
    if (r.turn_state != 5 || r.distance > 1) continue;
    // Poison resistance helps here to avoid the bite and once more in `poison_player` to weaken
    // it.
    const int dodge = platform::rand() % 9 + player.dex_bonus + player.poison_resistance;
    fight_state.spell_save_difficulty = 6;
    if (world.gm_mode == 1) print(dye_light_blue("VENOM SERPENT BITE = "), dye_light_blue_int(dodge), "\n");
    if (dodge >= 6) {
      print(dye_light_red("The venom serpent tries to bite you but you dodge out of the way just in time!\n"));
      return;
    }
    print(dye_light_red("The venom serpent sinks its fangs into you, injecting a potent poison!\n"));
    // A copy, because the serpents after the first change the rounds: they add 4 without a cap, so
    // 9 rounds become 13 instead of 10.
    Venom v = serpent_venom;
    if (i > 0) {
      v.rounds = 4;
      v.rounds_cap = 0;
    }
    poison_player(v);
    return;
  }
}

// Only the first huge spider webs and bites.
CreatureRecord& first_spider() { return kind_pool(F::manimal, huge_spider)[0]; }

void huge_spider_web() {
  if (world.gm_mode == 1) print(dye_yellow("HUGE SPIDER WEB\n"));
  const CreatureRecord& spider = first_spider();
  // A player who is already held is not webbed again, so the hold is not renewed while it lasts.
  if (spider.turn_state != 5 || spider.distance > 2 || fight_state.player_held == 2) return;
  print("The huge spider shoots a sticky web at you, trying to entangle you!\n");
  const int dodge = platform::rand() % 9 + player.dex_bonus;
  fight_state.spell_save_difficulty = 14;
  if (world.gm_mode == 1) print(dye_light_blue("HUGE SPIDER WEB = "), dye_light_blue_int(dodge), "\n");
  // The die gives 8 at most, so only a dexterity bonus of 6 or more can ever escape the web.
  if (dodge < 14) {
    print(
        dye_light_red("The huge spider's web hits you, immobilizing you and making it harder to dodge its attacks!\n"));
    fight_state.player_held = 2;
    // Adds to the turns still standing, up to 9: 8 + 3 becomes 9.
    fight_state.held_turns = std::min(fight_state.held_turns + 3, 9);
  } else {
    print(dye_light_red("The huge spider shoots a web at you but you dodge out of the way just in time!\n"));
  }
}

void huge_spider_bite() {
  if (world.gm_mode == 1) print(dye_yellow("HUGE SPIDER BITE\n"));
  const CreatureRecord& spider = first_spider();
  // Any hold will do, not just one from this web. There is no dodge roll, only the resistance roll
  // against the venom.
  if (spider.turn_state != 5 || spider.distance > 1 || fight_state.player_held != 2) return;
  print(
      dye_light_red("Because you are webbed you can not avoid this attack! \nThe huge spider sinks its fangs into you, "
                    "injecting a potent venom!\n"));
  poison_player(spider_venom);
}

}  // namespace

int angry_boar_steps() {
  lunge(lunges[0]);
  return 1;
}

int giant_toad_steps() {
  lunge(lunges[1]);
  return 1;
}

int venom_serpent_steps() {
  venom_serpent_bite();
  return 1;
}

int huge_spider_steps() {
  // The web goes first so that a hit lets the bite follow in the same step at distance 1. From
  // distance 2 only the web can reach.
  huge_spider_web();
  huge_spider_bite();
  return 1;
}

int drop_bear_hide_step() { return creature_hide_step(4); }
int ael_crocodile_hide_step() { return creature_hide_step(3, " sinks into the water.\n"); }

// Adds 0 to 2 for an acting serpent, or else 2 to 7 for an acting crab. With neither, the earlier
// value stays.
void manimal_extra_damage() {
  if (acting_caster(F::manimal, venom_serpent)) fight_state.monster_extra_damage = platform::rand() % 3;
  else if (acting_caster(F::manimal, giant_crab)) fight_state.monster_extra_damage = platform::rand() % 6 + 2;
}

void venom_serpent_melee_penalty() {
  // The distance limit of 1 keeps the reduction to a serpent close enough to bite.
  if (acting_caster(F::manimal, venom_serpent, 0, 1)) combat_rolls.player_damage_taken -= 3;
}
