// The cultists' taunts: the announcement and strength by kind, the ladder of thirteen strengths, and the leader's push.
#include <algorithm>
#include <array>
#include <utility>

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

// These numbers equal the zero-based places of the names in the announcements below and in the
// kind rows. A kind inserted ahead of them in those tables means renumbering here.
constexpr int organ_collector = 6;
constexpr int leader = 7;
constexpr int puppet_master = 9;

// A kind's announcement and the band its strength is drawn from: base + rand() % die.
struct Announcement {
  // Compared whole with the acting cultist's current name. A name that matches no entry brings no
  // announcement and no taunt.
  std::string_view kind;
  std::string_view line;
  // Must be above zero, since it is the divisor of a remainder.
  int die;
  // The weakest strength of the kind; the strongest is base + die - 1. The initiate gets 0 to 2
  // and the puppet master 6 to 12, so all bands stay on the ladder.
  int base;
};
// Searched by name, so the order does not affect the lookup. The organ collector's line is also
// the words of strength 11, which its band of 3 to 8 cannot reach, so one taunt never shows it
// twice.
constexpr std::array<Announcement, 10> announcements{{
    {"initiate",
     "The cultist initiate glares at you and utters a mocking taunt, attempting to undermine your resolve.\n", 3, 0},
    {"follower", "The cultist follower sneers and shouts a taunt, trying to break your spirit.\n", 4, 0},
    {"indoctrinated", "The cultist indoctrinated laughs maniacally, hurling a taunt at you to weaken your mind.\n", 5,
     0},
    {"fanatic", "The cultist fanatic roars a derisive taunt, aiming to shatter your confidence.\n", 6, 0},
    {"slaver", "The cultist slaver jeers at you, delivering a taunt designed to erode your willpower.\n", 6, 1},
    {"doomsayer", "The cultist doomsayer bellows a grim taunt, seeking to instill fear and doubt within you.\n", 6, 2},
    {"organ collector", "Your kidneys will fund my BTC purchases, while you keep believing in the forever HODL!\n", 6,
     3},
    {"leader", "The cultist leader proclaims a powerful taunt, attempting to dominate your mind.\n", 7, 4},
    {"dark prophet", "The cultist dark prophet utters a foreboding taunt, trying to break your spirit.\n", 7, 5},
    {"puppet master", "The cultist puppet master delivers a chilling taunt, whilst frothing at the mouth.\n", 7, 6},
}};

// Each of the four pierce lines names exactly the pools that its row's failed losses drain, so
// changing a loss to or from zero means choosing another line. The tests recognise a failed save
// by the words "pierces your mind".
constexpr std::string_view pierce_health =
    "The cultist's taunt pierces your mind, causing psychic damage, draining your health!\n";
constexpr std::string_view pierce_health_stamina =
    "The cultist's taunt pierces your mind, causing psychic damage draining your health and stamina!\n";
constexpr std::string_view pierce_stamina_mana =
    "The cultist's taunt pierces your mind, causing psychic damage draining your stamina and mana!\n";
constexpr std::string_view pierce_all =
    "The cultist's taunt pierces your mind, causing psychic damage draining your health, stamina and mana!\n";
// This line and the next belong to strengths 0 to 3, where resisting costs nothing.
constexpr std::string_view resist_cultist = "You resist the cultist's taunt.\n";
constexpr std::string_view resist = "You resist the taunt.\n";
// For strengths 4 and up, where a resisted taunt still takes the smaller losses.
constexpr std::string_view resist_some = "You resist the taunt, only taking some of the damage.\n";

// Only the top three strengths carry one: 10 dodge, 11 parry, 12 stun.
enum class Condition { none, dodge, parry, stun };

struct Losses {
  // Amounts to subtract, so positive numbers hurt. An empty {} in the ladder means no loss.
  int health, stamina, mana;
};

// One strength of the ladder.
struct TauntRow {
  std::string_view words;
  // A save equal to this resists; one below it fails.
  int difficulty;
  Losses failed;
  std::string_view pierce;
  Condition condition;
  std::string_view resisted_line;
  Losses resisted;
};

// clang-format off
constexpr std::array<TauntRow, 13> ladder{{
    {"Don't think, it hurts, just buy more BTC! \n", 4, {1, 0, 0}, pierce_health, Condition::none, resist_cultist, {}},
    {"HODL BTC or burn in altcoin hell, heretic!\n", 5, {1, 1, 0}, pierce_health_stamina, Condition::none,
     resist_cultist, {}},
    {"Laser eyes on! Pump my bags!\n", 6, {0, 1, 1}, pierce_stamina_mana, Condition::none, resist, {}},
    {"BTC number go up! Our cult is the best!\n", 7, {1, 1, 1}, pierce_all, Condition::none, resist, {}},
    {"Forget the founder, nobody asks him now! The cult runs BTC!\n", 8, {2, 2, 0}, pierce_health_stamina,
     Condition::none, resist_some, {1, 1, 0}},
    {"One true coin rules! Kneel before BTC, or perish!\n", 8, {0, 2, 2}, pierce_stamina_mana, Condition::none,
     resist_some, {0, 1, 1}},
    {"The pyramid scheme will claim your soul!\n", 9, {2, 2, 2}, pierce_all, Condition::none, resist_some, {1, 1, 1}},
    {"Stack more sats, weakling, I'll sell mine for fiat while you pump my bags!\n", 10, {0, 4, 2},
     pierce_stamina_mana, Condition::none, resist_some, {0, 2, 1}},
    {"The puppet masters control the strings, you are but a pawn!\n", 11, {3, 2, 2}, pierce_all, Condition::none,
     resist_some, {1, 1, 1}},
    {"BTC maximalist here, lazer eye cult will win!\n", 12, {3, 3, 3}, pierce_all, Condition::none, resist_some,
     {2, 2, 1}},
    {"Your altcoin bags are trash, just like you!\n", 13, {4, 3, 3}, pierce_all, Condition::dodge, resist_some,
     {2, 2, 2}},
    {"Your kidneys will fund my BTC purchases, while you keep believing in the forever HODL!\n", 14, {4, 4, 4},
     pierce_all, Condition::parry, resist_some, {2, 2, 2}},
    {"I'm not insane! I'm the invisible hand!\n", 15, {5, 5, 5}, pierce_all, Condition::stun, resist_some, {3, 2, 2}},
}};
// clang-format on

void lose(const Losses& l) {
  player.health -= l.health;
  player.stamina -= l.stamina;
  player.mana -= l.mana;
  // Must follow the subtractions, because a loss may exceed what is left: stamina 1 less 4 is -3
  // and ends at 0.
  clamp_stamina_and_mana();
}

// Reached only after a failed save. Each case raises its own flag to 2 and sets its turn count to
// 1.
void impose(Condition c) {
  switch (c) {
    case Condition::dodge:
      print(dye_light_red("The taunt hurt so much you are forced to dodge in your next turn!\n"));
      fight_state.forced_dodge = 2;
      fight_state.forced_dodge_turns = 1;
      break;
    case Condition::parry:
      print(dye_light_red("The taunt hurt so much you are forced to parry in your next turn!\n"));
      fight_state.forced_parry = 2;
      fight_state.forced_parry_turns = 1;
      break;
    case Condition::stun:
      print(dye_light_red("The taunt hurt so much you are stunned for your next turn!\n"));
      fight_state.player_stunned = 2;
      fight_state.stun_turns = 1;
      break;
    // Listed instead of a default, so a compiler's switch warning can point out a new Condition
    // that has no case.
    case Condition::none: break;
  }
}

}  // namespace

void cultist_taunt_effect(int strength) {
  // A strength off the ladder takes the nearest end: -1 becomes 0 and 20 becomes 12. The 12 is the
  // last index, so a longer ladder needs it raised.
  const TauntRow& row = ladder[static_cast<std::size_t>(std::clamp(strength, 0, 12))];
  print(dye_light_aqua(row.words));
  fight_state.spell_save_difficulty = row.difficulty;
  // The roll gives 0 to 9. With bonuses of 5 the total is 5 to 14, so difficulty 15 cannot be
  // resisted, while bonuses that reach the difficulty always resist.
  fight_state.spell_save =
      platform::rand() % 10 + player.int_bonus + player.wis_bonus + player.char_bonus + player.spirit_resistance;
  if (fight_state.spell_save < row.difficulty) {
    print(dye_light_red(row.pierce));
    lose(row.failed);
    impose(row.condition);
  } else {
    print(row.resisted_line);
    lose(row.resisted);
  }
}

void cultist_taunts() {
  // A taunt comes one time in three. The rolls are drawn in a fixed order, this one, the band,
  // then the save, and tests that queue rolls depend on it.
  if (platform::rand() % 3 != 1) return;
  const std::string& kind = current_name(F::cultist);
  for (const Announcement& a : announcements) {
    if (a.kind != kind) continue;
    print(a.line);
    cultist_taunt_effect(a.base + platform::rand() % a.die);
    return;
  }
}

int cultist_taunt_step() {
  cultist_taunts();
  // Returned whether or not a taunt came, so the caller cannot tell the two apart.
  return 1;
}

void cultist_ranged_extra_damage() {
  constexpr std::array<std::pair<int, int>, 3> dice{{{organ_collector, 3}, {leader, 4}, {puppet_master, 5}}};
  for (const auto& [kind, die] : dice)
    if (acting_caster(F::cultist, kind)) {
      // Assigned, not added: 1 to 3 for the organ collector, 1 to 4 for the leader, 1 to 5 for the
      // puppet master. If none of them is acting, the old value stays and no roll is drawn.
      fight_state.monster_extra_damage = 1 + platform::rand() % die;
      return;
    }
}

void cultist_ranged_melee_penalty() {
  constexpr std::array<std::pair<int, int>, 3> cuts{{{organ_collector, 3}, {leader, 2}, {puppet_master, 1}}};
  for (const auto& [kind, cut] : cuts)
    if (acting_caster(F::cultist, kind, 0, 1)) {
      // Works on the damage already stored, so that must be set first. The higher the kind, the
      // smaller the cut: 5 damage becomes 2 from an organ collector but 4 from a puppet master.
      combat_rolls.player_damage_taken -= cut;
      return;
    }
}

void enemy_spells() {
  if (world.gm_mode == 1) print(dye_light_aqua("ENEMY SPELLS\n"));
  if (!acting_caster(F::cultist, leader, 0, 1)) return;
  // One chance in seven, drawn only when the check above finds a leader, so other cultists use up
  // no roll here.
  if (platform::rand() % 7 != 0) return;
  for (CreatureRecord& r : kind_pool(F::cultist, leader)) {
    // The charge test keeps the count from falling below zero. The loop has no break, so each
    // engaged leader with a charge left pushes.
    if (r.engaged != "yes" || r.spell_charges <= 0) continue;
    r.distance += 2;
    // The player takes the record's new distance, so the two agree: from 1 both go to 3.
    player.distance = r.distance;
    --r.spell_charges;
    // In the leader's test the turn then passes with no attack roll, and the flag reads 1 when the
    // pass is over.
    fight_state.monster_special_done = 2;
    print(
        dye_light_blue("The leader screams at you: 'How dare you approach a cult leader!' He chants and archaic magic "
                       "pushes you back.\n"));
  }
}
