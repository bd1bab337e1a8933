// The study command: the name table, the creature studies of a kind's first instance, the dragon and the help.
#include "combat/study.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "crime/crime.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/creatures.h"
#include "world/people.h"
#include "world/player.h"

// Handles the study command from the typed name to the stored depth. study_command tries the
// dragon, then townsfolk, pets and the creature table, and the first match takes the name. For a
// table creature, study_creature_key points current_creature at an instance and study_creature
// rolls against its difficulty; the resulting depth decides which assessments run. The assessments
// leave their grades in study_state, which the threat verdict then adds up, so the state is
// cleared before each creature study. Training goes through function pointers that must be plugged
// in before the first study.
BRV_STATE(StudyState, study_state)

namespace {

// Plugged in by the character folder at start-up; constant-initialised before any registration runs.
constinit LoreTraining lore_training{};

// Picks the row of rules a creature is studied by. It decides which lore counts and not what the
// creature is: slimes, gargoyles and the sentient tree are listed as animal and so use animal
// lore.
enum class CreatureStudy { animal, monster };
// The kind serves twice: it is compared with the typed name and then used to look up the instance,
// so it must match the spelling in the creature records.
struct StudyKey {
  std::string_view kind;
  CreatureStudy study;
};

// Names match whole and exactly, so "rat" finds nothing while "forest rat" does. A kind added here
// also needs the count in the assertion below raised.
constexpr auto creature_keys = std::to_array<StudyKey>({
    {"space rat", CreatureStudy::animal},
    {"forest rat", CreatureStudy::animal},
    {"feral rat", CreatureStudy::animal},
    {"boss rat", CreatureStudy::animal},
    {"hell hound", CreatureStudy::animal},
    {"slime", CreatureStudy::animal},
    {"greater slime", CreatureStudy::animal},
    {"minotaur", CreatureStudy::animal},
    {"harpy", CreatureStudy::animal},
    {"medusa", CreatureStudy::animal},
    {"gargoyle", CreatureStudy::animal},
    {"werewolf", CreatureStudy::animal},
    {"sentient tree", CreatureStudy::animal},
    {"hill giant", CreatureStudy::animal},
    {"mountain giant", CreatureStudy::animal},
    {"angry boar", CreatureStudy::animal},
    {"raging bear", CreatureStudy::animal},
    {"drop bear", CreatureStudy::animal},
    {"wild tiger", CreatureStudy::animal},
    {"bloodeye wolf", CreatureStudy::animal},
    {"ael crocodile", CreatureStudy::animal},
    {"venom serpent", CreatureStudy::animal},
    {"giant crab", CreatureStudy::animal},
    {"giant toad", CreatureStudy::animal},
    {"huge spider", CreatureStudy::animal},
    {"space goblin", CreatureStudy::monster},
    {"forest goblin", CreatureStudy::monster},
    {"goblin archer", CreatureStudy::monster},
    {"undead goblin", CreatureStudy::monster},
    {"space ork", CreatureStudy::monster},
    {"ork thug", CreatureStudy::monster},
    {"ork scout", CreatureStudy::monster},
    {"black ork", CreatureStudy::monster},
    {"ork berserker", CreatureStudy::monster},
    {"ork raider", CreatureStudy::monster},
    {"ork shaman", CreatureStudy::monster},
    {"ork beastmaster", CreatureStudy::monster},
    {"ork assassin", CreatureStudy::monster},
    {"ork warlock", CreatureStudy::monster},
    {"btc troll", CreatureStudy::monster},
    {"cave troll", CreatureStudy::monster},
    {"swamp troll", CreatureStudy::monster},
    {"mountain troll", CreatureStudy::monster},
    {"zombie", CreatureStudy::monster},
    {"shadow", CreatureStudy::monster},
    {"ghoul", CreatureStudy::monster},
    {"spectre", CreatureStudy::monster},
    {"vampire spawn", CreatureStudy::monster},
    {"skeleton", CreatureStudy::monster},
    {"skeleton archer", CreatureStudy::monster},
    {"skeleton mage", CreatureStudy::monster},
    {"mummy", CreatureStudy::monster},
    {"death knight", CreatureStudy::monster},
    {"corvin slate", CreatureStudy::monster},
    {"initiate", CreatureStudy::monster},
    {"follower", CreatureStudy::monster},
    {"indoctrinated", CreatureStudy::monster},
    {"fanatic", CreatureStudy::monster},
    {"slaver", CreatureStudy::monster},
    {"doomsayer", CreatureStudy::monster},
    {"organ collector", CreatureStudy::monster},
    {"leader", CreatureStudy::monster},
    {"dark prophet", CreatureStudy::monster},
    {"puppet master", CreatureStudy::monster},
    {"imp", CreatureStudy::monster},
    {"flame sprite", CreatureStudy::monster},
    {"fiend", CreatureStudy::monster},
    {"infernal warrior", CreatureStudy::monster},
    {"hell stalker", CreatureStudy::monster},
    {"inferno mage", CreatureStudy::monster},
    {"demon knight", CreatureStudy::monster},
    {"abyss sorcerer", CreatureStudy::monster},
    {"demon noble", CreatureStudy::monster},
    {"bandit", CreatureStudy::monster},
    {"brigand", CreatureStudy::monster},
    {"dark dwarf", CreatureStudy::monster},
    {"dark elf", CreatureStudy::monster},
    {"ogre", CreatureStudy::monster},
    {"ogre brute", CreatureStudy::monster},
    {"ogre warrior", CreatureStudy::monster},
    {"ogre mage", CreatureStudy::monster},
    {"ogre warlord", CreatureStudy::monster},
    {"ogre king", CreatureStudy::monster},
});
static_assert(creature_keys.size() == 83);

// The townsfolk kinds live in records 4 to 39.
constexpr int first_townsperson = 4;
constexpr int townsfolk_kinds = 36;

// Returns the instance at index 0 of the kind's pool, or null when the pool is empty. Corvin slate
// is taken from its own record pool instead of through kind_instances.
CreatureRecord* first_instance(std::string_view kind) {
  if (kind == "corvin slate") {
    auto pool = corvin_slate_records.instances();
    return pool.empty() ? nullptr : &pool[0];
  }
  auto instances = kind_instances(kind);
  return instances.empty() ? nullptr : &instances[0];
}

// Scans records 4 to 39 for an exact kind and returns the first, or null, which sends
// study_command on to the pets.
TownsfolkRecord* townsperson_of_kind(std::string_view kind) {
  for (int i = first_townsperson; i < first_townsperson + townsfolk_kinds; ++i) {
    if (townsfolk[i].townsfolk_kind == kind) return &townsfolk[i];
  }
  return nullptr;
}

// Only the lookup uses the longer owl name; study_command still hands the typed "owl" to
// study_petable_animal.
TownsfolkRecord* pet_of(std::string_view name) { return find_studied_animal(name == "owl" ? "thornwick owl" : name); }

// False means the name is not in the table or its pool is empty, and the player gets the same "not
// here" line for both. True means a study took place, even one whose roll failed.
bool study_creature_key(std::string_view name) {
  for (const StudyKey& key : creature_keys) {
    if (key.kind != name) continue;
    CreatureRecord* creature = first_instance(key.kind);
    if (!creature) return false;
    // Must be set before the study starts, because study_creature and the assessments read the
    // creature from here and receive only its name.
    current_creature = creature;
    key.study == CreatureStudy::animal ? study_animal(name) : study_monster(name);
    return true;
  }
  return false;
}

// The study pattern shared by animals and monsters; the differences are the row's.
struct CreatureStudyRow {
  // Divides the player's level before it is taken off the creature's, so a smaller divisor makes
  // studying easier as the player rises.
  int level_divisor;
  LoreSkill lore;
  int min_gain;
  // A pointer to member, so one function can read either skill from the player. It must name the
  // same skill as `lore`, which is the one that gets trained.
  int PlayerRecord::*lore_skill;
  std::string_view attempt;  // with the name in the middle when `named`
  bool named;
  std::string_view failure;
  // Besides adding the steal assessment at the front, this withholds the verdict at depth 1.
  bool steal_first;
};

// clang-format off
constexpr CreatureStudyRow animal_row{4, LoreSkill::animal_lore, 2, &PlayerRecord::skill_animal_lore,
                                      ", you focus and try to learn as much as you can about it.", true,
                                      "You fail to learn anything useful from the ", false};
constexpr CreatureStudyRow monster_row{3, LoreSkill::appraisal, 3, &PlayerRecord::skill_appraisal,
                                       "You attempt to study your target, you focus and try to learn as much as you can.",
                                       false, "You fail to learn anything useful from studying the ", true};
// clang-format on

void assess_by_depth(int depth, bool steal_first) {
  // Each chance assessment draws its own die, so changing this order changes which draw goes to
  // which assessment.
  if (steal_first) assess_steal_chance();
  assess_retreat_chance();
  assess_hide_chance();
  // Speed and accuracy need depth 2, damage and toughness depth 3. Grades skipped here stay 0, and
  // the verdict fills them with random guesses.
  if (depth >= 2) {
    assess_opponent_speed();
    assess_opponent_accuracy();
  }
  if (depth >= 3) {
    assess_opponent_damage();
    assess_opponent_toughness();
  }
  // An animal gets a verdict from depth 1, where four of the six grades are guesses; a monster
  // gets one only from depth 2.
  if (depth >= 2 || !steal_first) threat_verdict();
}

// Runs one whole study of current_creature, which must already be set. The typed name is used only
// in the printed text.
void study_creature(const CreatureStudyRow& row, std::string_view typed) {
  CreatureRecord& c = *current_creature;
  const std::string name(typed);
  // Clearing first means a failed study leaves every grade and the depth at 0, with nothing
  // carried over from the previous creature.
  clear_assessment_flags();
  // For a level 6 creature and a level 12 player, an animal gives 6 - 12/4 = 3 and a monster 6 -
  // 12/3 = 2. The floor of 1 keeps the grade bands in study_grade from collapsing for a high-level
  // player.
  c.study_difficulty = std::max(1, c.level - player.level / row.level_divisor);
  // Both references are set before the roll, so they change even when the study fails; the
  // training at the end relies on them.
  set_lore_reference(LoreSkill::scholarship, c.study_difficulty);
  set_lore_reference(row.lore, c.study_difficulty);
  // Applied before the roll, so a failed study raises readiness too. A level 20 animal against a
  // level 3 player gains 10 - 3 = 7; when the difference is small or negative, the row's minimum
  // is added instead.
  c.readiness += std::max(row.min_gain, c.level / 2 - player.level);
  // The die gives 0 to 7, and each skill is divided separately, dropping its remainder: a die of 5
  // with skills 10 and 8 makes 5 + 3 + 2 = 10.
  const int roll = platform::rand() % 8 + player.*row.lore_skill / 3 + player.skill_scholarship / 3;
  print(row.named ? "You attempt to study the " + name + std::string(row.attempt) : std::string(row.attempt));
  study_dots(player.*row.lore_skill, player.*row.lore_skill);
  const int depth = study_grade(roll, c.study_difficulty);
  switch (depth) {
    // Failure ends here, without assessments, verdict or training.
    case 0: print(std::string(row.failure) + name + ".\n"); return;
    case 1:
      print("You learn some things about the " + name + ", a couple of things that will help you in combat.\n");
      break;
    case 2: print("You learn some things about the " + name + " that could be useful in combat.\n"); break;
    default: print("You learn a lot about the " + name + ", and you think it could be very useful in combat.\n"); break;
  }
  assess_by_depth(depth, row.steal_first);
  train_lore(row.lore);
  train_lore(LoreSkill::scholarship);
  // Stored last, so the depth stays 0 while the assessments and training run.
  study_state.study_depth = depth;
}

}  // namespace

// Replaces both pointers at once, so a plug that fills in only one leaves the other null.
LoreTrainingPlug::LoreTrainingPlug(LoreTraining training) { lore_training = training; }

void note_unset_lore_plug(UnsetLinks& unset) {
  note_unset("lore_training", {BRV_LINK(lore_training, set_reference), BRV_LINK(lore_training, train)}, unset);
}

// Calls straight through the pointer without a check, so the plug must have been registered by
// then.
void set_lore_reference(LoreSkill skill, int difficulty) { lore_training.set_reference(skill, difficulty); }

void train_lore(LoreSkill skill) { lore_training.train(skill); }

// Resets the depth along with the six grades.
void clear_assessment_flags() { study_state = StudyState{}; }

// The higher the skill, the shorter the wait. With both gates at 20 there are four dots, at 50
// three, at 80 two, and from 105 only the final one.
void study_dots(int first_gate, int later_gate) {
  const auto dot = [] { print("."); };
  if (first_gate < 105) timed_pause(1, dot);
  if (later_gate < 70) timed_pause(1, dot);
  if (later_gate < 35) timed_pause(1, dot);
  timed_pause(1, [] { print(".\n"); });
}

// At difficulty 4, rolls up to 3 give 0, 4 to 7 give 1, 8 to 11 give 2, and 12 or more give 3. The
// difficulty must be at least 1: at 0 any roll from 0 up would give 3.
int study_grade(int roll, int difficulty) {
  if (roll < difficulty) return 0;
  if (roll < 2 * difficulty) return 1;
  if (roll < 3 * difficulty) return 2;
  return 3;
}

// The order matters when a name fits more than one group: a townsperson's kind hides a pet or
// creature with the same name.
void study_command(std::string_view name) {
  if (name == "huge red dragon") {
    study_red_dragon();
    return;
  }
  if (TownsfolkRecord* person = townsperson_of_kind(name)) {
    // study_npc takes no argument, so the person has to be stored here before the call.
    theft_target.study_target = person;
    study_npc();
    return;
  }
  if (TownsfolkRecord* pet = pet_of(name)) {
    theft_target.study_target = pet;
    study_petable_animal(name);
    return;
  }
  if (study_creature_key(name)) return;
  print("That is not here to study.\n");
}

void study_animal(std::string_view name) { study_creature(animal_row, name); }
void study_monster(std::string_view name) { study_creature(monster_row, name); }

// There is no roll and no way to succeed: earlier grades are cleared, and no creature is selected,
// assessed or trained on.
void study_red_dragon() {
  clear_assessment_flags();
  print("You attempt to study the huge red dragon, you focus and try to learn as much as you can.");
  timed_pause(1, [] { print(dye_green(".")); });
  timed_pause(1, [] { print(dye_green(".")); });
  timed_pause(1, [] { print(dye_green(".\n")); });
  print(
      "But the huge red dragon is a huge red dragon, and you are just a puny adventurer. You can't learn anything "
      "useful.\n");
}

// Only prints; the grades of the last study and the current creature stay as they were.
void study_help() {
  print(
      "The study function allows you to learn about the creatures you encounter in the world.\n"
      "You can study animals, humanoids, plants and constructs. When you study a creature, you\n"
      "will attempt to learn as much as you can about it. The more you know about a creature,\n"
      "the better you will be able to strategize, whether to fight it, avoid it, or use it the\n"
      "knowledge gained to your advantage. Studying a foe will raise its aggro.\n",
      dye_grey("If you are unable to fully assess a creature, you will still get some information about it,\n"
               "but your summary information will be less accurate.\n"),
      dye_grey("The relevant skills, including scholarship, for each type of creature are as follows:\n"
               "Animals - Animal Lore\nHumanoids - Appraisal\nPlants - Alchemy\nConstructs - Artificing\n"),
      dye_grey("To study a creature, type "), dye_yellow("study [creature name]"), dye_grey(". For example, "),
      dye_yellow("study forest rat"), dye_grey(".\n"));
}
