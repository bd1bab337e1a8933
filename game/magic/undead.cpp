// The three undead abilities as rows over one preparing and one resolving routine, with their effects and daily uses.
#include "magic/undead.h"

#include "combat/fight.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "magic/magic.h"
#include "magic/religion.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

// Runs the undead abilities in two steps: a command marks an ability as prepared, and a later call
// to resolve_prepared_undead_abilities rolls for it and applies the effect. The mark is
// prayer_used in the ability's prayer record, where 2 means prepared and 1 means resolved.
// Resolving finds the engaged undead, rolls against its health, hands over to the routine for that
// ability and then takes one use. Failure also costs the use. The daily refresh sets the use
// counts again from the guild ranks. The roll, the difficulty and the half-damage mark live in
// shared state, so each attempt overwrites the last one's values.
BRV_STATE(UndeadState, undead_state)

namespace {

CreatureFamilyRecords& undead_family() { return family_records(CreatureFamily::undead); }
// Looks at the family's current record, not at the individual creatures; find_engaged_undead looks
// at those. The two can disagree, which is why resolve still has to handle an empty result after
// this has answered true.
bool facing_undead() { return undead_family().current.engaged == "yes"; }
const std::string& undead_name() { return undead_family().current_name; }
// Both ranks are taken as int, so the divisions further down drop their remainder: rank 7 divided
// by 4 counts as 1.
int cleric() { return static_cast<int>(guilds.cleric_rank); }
int paladin() { return static_cast<int>(guilds.paladin_rank); }

// The first engaged undead in pool order, or none: an attempt never acts on anything else.
CreatureRecord* find_engaged_undead() {
  for (CreatureRecord& undead : undead_family().instances())
    if (undead.engaged == "yes") {
      // Finding the creature also selects it: current_creature is set for the whole game, not just
      // for this attempt. Don't call this as a mere query.
      current_creature = &undead;
      return &undead;
    }
  return nullptr;
}

// The class share of an effect: Cleric, Preacher and Holy Sentinel by the clerics rank, Paladin by the paladin rank.
struct ClassDivisors {
  // Callers fill these by position, as in {4, 3, 2, 5}, so the order of the fields matters. A
  // smaller divisor means a stronger class, and none may be zero because class_share divides by
  // them.
  int cleric, preacher, sentinel, paladin;
};

// Gives a whole number of extra points, and 0 for a class not named here. With the divisors {4, 3,
// 2, 5}, a Cleric of rank 10 gets 10 / 4 = 2, while a Holy Sentinel of the same rank gets 5.
int class_share(const ClassDivisors& d) {
  const std::string& c = player.class_name;
  if (c == "Cleric") return cleric() / d.cleric;
  if (c == "Preacher") return cleric() / d.preacher;
  if (c == "Holy Sentinel") return cleric() / d.sentinel;
  if (c == "Paladin") return paladin() / d.paladin;
  return 0;
}

// The name is the family's current one, not that of a creature passed in. The surrounding texts
// must bring their own spaces.
void print_name_line(std::string_view before, std::string_view after) {
  print(before, dye_light_green_string(undead_name()), after);
}

// Works out how far the undead is driven back, with a ceiling of 5 for one attempt. Holy skill 60
// gives 1 + 3 = 4, Ele devotion 30 adds 2, and a Cleric of rank 8 adds 2 more, which makes 8 and
// is cut to 5. The devotion is still spent when the ceiling swallows its share.
void turn_undead_push(CreatureRecord& undead) {
  int push = 1 + player.skill_holy / 20;
  if (god_ele.devotion > 15) {
    // The bonus is read before the 9 points are taken. The test for more than 15 means it is worth
    // at least 1 and that the devotion cannot fall below zero.
    push += god_ele.devotion / 15;
    god_ele.devotion -= 9;
    print(dye_light_yellow("Your devotion to Ele empowers your turn undead ability.\n"));
  }
  push += class_share({4, 3, 2, 5});
  undead.distance += std::min(push, 5);
}

// Decides by distance whether the push was enough to end the fight, so it must run after
// turn_undead_push. An undead at 2 pushed by 3 stands at 5 and stays engaged; one at 3 pushed by 3
// reaches 6 and is let go.
void undead_turned_retreat() {
  for (CreatureRecord& undead : undead_family().instances()) {
    if (undead.engaged != "yes") continue;
    if (undead.distance < 6) {
      print_name_line("The ", " successfully retreats from you.\n");
      return;
    }
    // Letting go clears the whole meeting together: engagement, presence and readiness, with the
    // distance set to 9 whatever the push had made it. The engaged field is compared with the
    // exact text "yes", so any other text would count as not engaged.
    undead.engaged = "no";
    undead.present = 0;
    undead.readiness = 0;
    undead.distance = 9;
    print_name_line("A ", " has successfully disengaged from you.\n");
  }
}

// Computes a number of turns and stores it on the creature. Without any devotion to Ori, a Holy
// Sentinel with holy skill 60 and clerics rank 12 gets 1 + 2, one more for the class, and 12 / 4 =
// 3 from the rank, so 7.
void banish_undead_effect(CreatureRecord& undead) {
  int rounds = 1 + player.skill_holy / 30;
  if (player.class_name == "Holy Sentinel") rounds += 1;
  if (god_ori.devotion > 25) {
    rounds += god_ori.devotion / 25;
    god_ori.devotion -= 10;
    print(dye_light_yellow("Your devotion to Ori empowers your banish undead ability.\n"));
  }
  rounds += god_ori.devotion / 25;
  rounds += class_share({6, 5, 4, 7});
  // Assigned, not added: banishing an undead again replaces what was left of the earlier count.
  undead.banished_turns = rounds;
}

// Rates the damage as a share of the health the undead had before the blow, so it has to be called
// before the health is lowered. The limits are strict and tried from the largest down: 8 damage
// against 10 health is massive, 6 is a lot, and 1 or less falls through to the last line. Working
// in double keeps the fractions that integer arithmetic would drop.
const char* damage_size(int damage, int health) {
  const double d = damage, h = health;
  if (d > 0.7 * h) return "You did a massive amount of damage!\n";
  if (d > 0.5 * h) return "You did a lot of damage!\n";
  if (d > 0.3 * h) return "You did a good amount of damage!\n";
  if (d > 0.1 * h) return "You did a small amount of damage!\n";
  return "You did a miniscule amount of damage!\n";
}

// Rolls the damage, adds the bonuses, halves the sum if the attempt failed, reports it and takes
// it from the health. A die of 4 with holy skill 50 and a Cleric of rank 8 gives 4 + 10 + 2 = 16;
// Eloj devotion 30 adds 5 for 21, and a failed attempt halves that to 10.
void destroy_undead_effect(CreatureRecord& undead) {
  int damage = platform::rand() % 6 + 1 + player.skill_holy / 5 + class_share({4, 3, 2, 4});
  if (god_eloj.devotion > 9) {
    // Read before the 8 points are spent, as with the other gods. Devotion of at least 10 is
    // needed here, so the bonus is at least 1 and at least 2 points remain.
    damage += god_eloj.devotion / 6;
    god_eloj.devotion -= 8;
    print(dye_light_yellow("Your devotion to Eloj empowers your destroy undead ability.\n"));
  }
  // The value 2 is left by destroy_attempt just before the call. It is put back to 1 once used, or
  // the next successful attempt would be halved too. Halving comes after all the bonuses, so it
  // covers them as well.
  if (undead_state.destroy_undead_resist == 2) {
    damage /= 2;
    undead_state.destroy_undead_resist = 1;
    print(dye_light_yellow("The "), dye_light_green_string(undead_name()),
          dye_light_yellow(" resists your destroy undead spell, taking only half damage.\n"));
  } else {
    print(dye_yellow(damage_size(damage, undead.health)));
  }
  print(dye_light_yellow("You did "), dye_light_red_int(damage), dye_light_yellow(" damage to the "),
        dye_light_green_string(undead_name()), ".\n");
  // The health is not held at zero; resolve looks for zero or less to tell that the undead was
  // destroyed.
  undead.health -= damage;
}

enum class Ability { turn, banish, destroy };

// Holds what differs between the abilities in the shared preparing and resolving code. The record
// is a pointer to a global prayer record that the row does not own, and the texts are views of
// literals.
struct AbilityRow {
  Ability ability;
  PrayerRecord* record;
  std::string_view gm_label;
  std::string_view prepare;
  std::string_view used_up;
};

// The commands pick their row by index, 0 for turn, 1 for banish and 2 for destroy, so the order
// here must match theirs. It is also the order in which abilities prepared together are resolved.
const std::array<AbilityRow, 3> ability_rows{{
    {Ability::turn, &prayer_turn_undead, "GM MODE: Turn Undead roll is ", "You prepare to turn undead.\n",
     "You prepare to turn undead, but you have already used this ability as much as you can today.\nYou will need to "
     "rest before you can use it again.\n"},
    {Ability::banish, &prayer_banish_undead, "GM MODE: Banish Undead roll is ", "You prepare to banish undead.\n",
     "You prepare to banish undead, but you have already used this ability as much as you can today. \nYou will need "
     "to rest before you can use it again.\n"},
    {Ability::destroy, &prayer_destroy_undead, "GM MODE: Destroy Undead roll is ", "You prepare to destroy undead.\n",
     "You prepare to destroy undead, but you have already used this ability as much as you can today. \nYou will "
     "need to rest before you can use it again.\n"},
}};

// Only sets the mark; the use is taken when the attempt is resolved. Preparing the same ability
// twice before then therefore costs one use, not two. The check for an undead comes first, so
// without one the player hears nothing about the uses.
void prepare(const AbilityRow& row) {
  if (!facing_undead()) {
    print(dye_grey("You need to be facing an undead to use this ability.\n"));
  } else if (row.record->prayer_uses > 1) {
    print(dye_light_yellow(row.prepare));
    row.record->prayer_used = 2;
  } else {
    print(row.used_up);
  }
}

// The attempt roll against the undead's health (half of it for destroy); true when it succeeds.
bool attempt_succeeds(const AbilityRow& row, CreatureRecord& undead) {
  // A reference, so every bonus added below also lands in the shared religion state and stays
  // there after the attempt.
  int& roll = religion.rolln;
  roll = platform::rand() % 8;
  undead_state.undead_difficulty = undead.health;
  // Printed before the bonuses and before the halving for destroy, so game masters see the bare
  // die and the full health, not the two numbers that are compared.
  if (world.gm_mode == 1)
    print(dye_red(row.gm_label), roll, dye_red(". Undead difficulty is "), undead_state.undead_difficulty,
          dye_red(".\n"));
  roll += player.wis_bonus + player.skill_holy / 4;
  // Only these two classes add their rank to the roll. Preacher and Holy Sentinel gain from theirs
  // through class_share, once the attempt has succeeded or, for destroy, in either case.
  if (player.class_name == "Cleric") roll += cleric() / 2;
  if (player.class_name == "Paladin") roll += paladin() / 2;
  // An amulet in both hands still adds 3 just once.
  if (player.main_hand == "amulet of naej-cul" || player.off_hand == "amulet of naej-cul") roll += 3;
  if (row.ability == Ability::destroy) undead_state.undead_difficulty /= 2;
  return roll > undead_state.undead_difficulty;
}

// On success the push comes first, because the retreat judges the new distance, and the next
// target is chosen last, when it is settled who is still engaged. A failure changes nothing on the
// creature.
void turn_attempt(CreatureRecord& undead, bool success) {
  if (!success) {
    print(dye_light_red("Your turn undead attempt fails. The undead is unaffected and continues to attack you.\n"));
    return;
  }
  print(dye_light_yellow("Your turn undead attempt is successful! The undead is repelled away.\n"));
  turn_undead_push(undead);
  undead_turned_retreat();
  auto_face_next_target();
}

// Unlike turning, this leaves the distance and the engagement as they were; the count of banished
// turns is all it writes to the creature. A failure leaves even that alone.
void banish_attempt(CreatureRecord& undead, bool success) {
  if (!success) {
    print(dye_light_red("Your banish undead attempt fails. The undead is unaffected and continues to attack you.\n"));
    return;
  }
  print(dye_light_yellow("Your banish undead attempt is successful! The undead is banished.\n"));
  banish_undead_effect(undead);
  auto_face_next_target();
}

// This ability does damage even when the roll fails. The failure mark has to be set before the
// effect runs, since that is where it is read and cleared.
void destroy_attempt(CreatureRecord& undead, bool success) {
  if (success) {
    print(dye_light_yellow("Your destroy undead attempt is successful!\n"));
  } else {
    print(dye_light_red("Your destroy undead partially fails and only does half damage.\n"));
    undead_state.destroy_undead_resist = 2;
  }
  destroy_undead_effect(undead);
  auto_face_next_target();
}

// Carries out one prepared ability from roll to payment. The undead is looked up once and the same
// creature is used throughout, even though the attempt may turn the player to another target
// before the final health check.
void resolve(const AbilityRow& row) {
  CreatureRecord* undead = find_engaged_undead();
  // An opponent record engaged with no engaged instance: the attempt has nothing to act on.
  if (undead == nullptr) return;
  const bool success = attempt_succeeds(row, *undead);
  switch (row.ability) {
    case Ability::turn: turn_attempt(*undead, success); break;
    case Ability::banish: banish_attempt(*undead, success); break;
    case Ability::destroy: destroy_attempt(*undead, success); break;
  }
  // Paid after success and failure alike. Setting the mark to 1 stops the next call from resolving
  // the same preparation again.
  row.record->prayer_uses -= 1;
  row.record->prayer_used = 1;
  if (row.ability == Ability::destroy && undead->health <= 0) {
    print(dye_light_green_string(undead_name()),
          dye_light_yellow(" has been destroyed by your destroy undead ability.\n"));
    // Reached when the damage has brought the health to zero or below. The creature is not removed
    // here; the tag is left in the shared state.
    undead_state.undead_destroy_tag = 2;
  }
}

// The day's uses: a base, one more per threshold of either rank, one more for a Holy Sentinel.
struct UsesRow {
  PrayerRecord* record;
  int base;
  // Rank limits for the extra uses, paired by position with those of the paladins below: the first
  // of each list earns the same extra use, and so on.
  std::array<int, 3> cleric_ranks;
  std::array<int, 3> paladin_ranks;
};

// The ranks do not add up: a step counts once even if both reach it. For turning, clerics rank 5
// and paladins rank 12 pass the first step together and the second through the paladin rank,
// giving 5 + 2 = 7. A Holy Sentinel past all three steps has 5 + 3 + 1 = 9.
int uses_for(const UsesRow& row) {
  int uses = row.base;
  for (std::size_t i = 0; i < 3; ++i)
    if (cleric() >= row.cleric_ranks[i] || paladin() >= row.paladin_ranks[i]) uses += 1;
  if (player.class_name == "Holy Sentinel") uses += 1;
  return uses;
}

}  // namespace

void turn_undead_command() { prepare(ability_rows[0]); }
void banish_undead_command() { prepare(ability_rows[1]); }
void destroy_undead_command() { prepare(ability_rows[2]); }

// Goes through the rows in table order and skips those not marked as prepared. Whether an undead
// is faced is asked again for each row, because an earlier ability in the same call may have
// changed the target.
void resolve_prepared_undead_abilities() {
  for (const AbilityRow& row : ability_rows) {
    if (row.record->prayer_used != 2) continue;
    if (facing_undead()) resolve(row);
    else print(dye_grey("There are no undead to turn at the moment.\n"));
  }
}

// Overwrites the counts, so unused ones do not carry over, and a change of rank takes effect here
// and not before. The marks of prepared abilities are left alone. In each row the limits for the
// clerics rank come first and those for the paladin rank second.
void refresh_undead_uses() {
  const std::array<UsesRow, 3> rows{{
      {&prayer_turn_undead, 5, {5, 15, 20}, {6, 12, 18}},
      {&prayer_banish_undead, 3, {6, 12, 18}, {6, 12, 18}},
      {&prayer_destroy_undead, 2, {7, 14, 21}, {6, 12, 18}},
  }};
  for (const UsesRow& row : rows) row.record->prayer_uses = uses_for(row);
}
