// Studying a townsperson (how hard to steal from, how aware) and a pet (how hard to pet, whether petted).
#include <algorithm>
#include <string>

#include "combat/study.h"
#include "crime/crime.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Both study functions work on the one record that theft_target.study_target points to, so the
// caller must set that pointer first; it is dereferenced without a null check. Each clears the old
// assessment flags, applies the daily limit, sets a difficulty, rolls and grades the roll, and
// only then prints what was learned and trains the skills.
TownsfolkRecord& target() { return *theft_target.study_target; }

// Four studies in a row, then one more a day: the daily refresh wears the count down.
bool studied_enough(std::string_view name) {
  if (target().times_studied <= 3) return false;
  target().times_studied = 4;
  print("You have already studied the " + std::string(name) + " as much as you can today. \nTry again tomorrow.\n");
  return true;
}

void steal_difficulty_text(std::string_view name) {
  const int s = player.skill_stealing;
  const int w = target().awareness;
  // With a stealing skill of 5, awareness 5 is easy, 6 to 10 somewhat difficult and 11 or more
  // difficult.
  const std::string how = w > 2 * s ? "difficult" : w > s ? "somewhat difficult" : "easy";
  print("You learn that the " + std::string(name) + " would be " + how + " to steal from.\n");
}

void awareness_text(std::string_view name) {
  constexpr std::string_view levels[] = {"not", "somewhat", "very", "extremely"};
  const int a = target().alertness;
  // Guards the index into the four levels; a value outside 0 to 3 prints nothing.
  if (a < 0 || a > 3) return;
  print("You learn that the " + std::string(name) + " is " + std::string(levels[a]) + " aware of your presence.\n");
}

void pet_difficulty_text(std::string_view name) {
  const int l = player.skill_animal_lore;
  const int v = target().skittishness;
  const std::string how = v > 2 * l ? "difficult" : v > l ? "somewhat difficult" : "easy";
  print("You learn that the " + std::string(name) + " would be " + how + " to pet.\n");
}

void petted_text(std::string_view name) {
  // Only 2 counts as petted. Any other value gets the second line and is stored as 1.
  if (target().petted == 2) {
    print("You have already petted the " + std::string(name) + ".\n");
    return;
  }
  print("You have not petted this " + std::string(name) + ".\n");
  target().petted = 1;
}

}  // namespace

void study_npc() {
  TownsfolkRecord& t = target();
  const std::string& kind = t.townsfolk_kind;
  // This test comes before the flags are cleared and the limit is checked, so an absent target
  // leaves the earlier assessment and the count as they were.
  if (t.townsfolk_room != world.location) {
    print("The " + kind + " is not here, you can't study it.\n");
    return;
  }
  clear_assessment_flags();
  if (studied_enough(kind)) return;
  // Worked out afresh from awareness each time, so repeated studies do not add up; the floor of 1
  // keeps a roll of 0 a failure.
  t.study_difficulty = std::max(1, t.awareness - player.level / 4);
  set_lore_reference(LoreSkill::scholarship, t.study_difficulty);
  set_lore_reference(LoreSkill::appraisal, t.study_difficulty);
  // Each skill is divided and truncated on its own: appraisal 3 and scholarship 2 add nothing,
  // while 4 and 3 add 1 each.
  int roll = platform::rand() % 8 + player.skill_appraisal / 4 + player.skill_scholarship / 3;
  if (world.hidden == 2) roll += 1 + player.skill_hiding / 15;
  print("You attempt to study the " + kind + ", you focus and try to learn as much as you can.");
  study_dots(player.skill_appraisal, player.skill_scholarship);
  const int depth = study_grade(roll, t.study_difficulty);
  // Stored before the switch, so a failed study also leaves its depth of 0 behind.
  study_state.study_depth = depth;
  switch (depth) {
    case 0: print("You fail to learn anything useful from your target.\n"); return;
    case 1: print("You learn some things about the " + kind + ", a couple of things that will help you.\n"); break;
    case 2: print("You learn some things about the " + kind + " that could be useful.\n"); break;
    default: print("You learn a lot about the " + kind + ", and you think it could be very useful.\n"); break;
  }
  steal_difficulty_text(kind);
  if (depth == 3) {
    awareness_text(kind);
    train_lore(LoreSkill::scholarship);
    train_lore(LoreSkill::appraisal);
  } else {
    train_lore(LoreSkill::appraisal);
    train_lore(LoreSkill::scholarship);
  }
  // Reached only after a useful study, because depth 0 returns above; failures do not use up the
  // daily limit.
  ++t.times_studied;
}

void study_petable_animal(std::string_view typed) {
  TownsfolkRecord& t = target();
  const std::string name(typed);
  clear_assessment_flags();
  if (studied_enough(name)) return;
  // The record's own difficulty is the starting point, so the drop accumulates: at level 8, 10
  // becomes 8, 6, 4, 2 and then 1. A failed study lowers it too, but one refused by the limit does
  // not.
  t.study_difficulty = std::max(1, t.study_difficulty - player.level / 4);
  set_lore_reference(LoreSkill::scholarship, t.study_difficulty);
  set_lore_reference(LoreSkill::animal_lore, t.study_difficulty);
  const int roll = platform::rand() % 8 + player.skill_animal_lore / 3 + player.skill_scholarship / 3;
  print("You attempt to study the " + name + ", you focus and try to learn as much as you can about it.");
  study_dots(player.skill_animal_lore, player.skill_animal_lore);
  const int depth = study_grade(roll, t.study_difficulty);
  study_state.study_depth = depth;
  if (depth == 0) {
    print("You fail to learn anything useful from the " + name + ".\n");
    return;
  }
  if (depth == 1) {
    print("You learn some things about the " + name + ".\n");
    pet_difficulty_text(name);
  } else {
    print("You learn some things about the " + name + " that could be useful.\n");
    pet_difficulty_text(name);
    petted_text(name);
  }
  train_lore(LoreSkill::animal_lore);
  train_lore(LoreSkill::scholarship);
  ++t.times_studied;
}
