// The stat transfers: first match in pool order, the old value kept with none, and what developer mode says.
#include "combat/stat_transfers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "combat/fight.h"
#include "combat/fight_state.h"
#include "tests/harness/game_test.h"
#include "world/creatures.h"
#include "world/globals.h"

namespace {

constexpr int red = 4;

class StatTransfers : public harness::GameTest {};

struct FamilyWords {
  CreatureFamily family;
  std::string_view word;         // the family's word in its transfer lines
  std::string_view damage_lead;  // its damage transfer's line of the value before, empty for none
};

constexpr FamilyWords families[] = {
    {CreatureFamily::rat, "rat", "enemy damage before = "},
    {CreatureFamily::goblin, "goblin", "enemy damage before = "},
    {CreatureFamily::ork, "ork", ""},
    {CreatureFamily::troll, "troll", "enemy damage before = "},
    {CreatureFamily::undead, "undead", "enemy damage before = "},
    {CreatureFamily::corvin_slate, "corvin_slate", "corvin_slate damage before = "},
    {CreatureFamily::cultist, "cultist", "enemy damage before = "},
    {CreatureFamily::mbeast, "mbeast", "enemy damage before = "},
    {CreatureFamily::demon, "demon", "enemy damage before = "},
    {CreatureFamily::humanoid, "humanoid", "enemy damage before = "},
    {CreatureFamily::manimal, "manimal", "enemy damage before = "},
};

// With no creature acting, engaged or searching, each transfer keeps the old value and developer mode says so in red.
TEST_F(StatTransfers, ATransferThatFindsNoInstanceKeepsTheValueAndSaysSoInDeveloperMode) {
  world.gm_mode = 1;
  for (const FamilyWords& f : families) {
    SCOPED_TRACE(f.word);
    CreatureRecord& record = enemy_record(f.family);
    record.damage = 7;
    record.health = 8;
    record.defense = 9;
    record.armour = 3;
    fight_state.enemy_perception = 5;
    const std::string word(f.word);
    const std::string damage_before = f.damage_lead.empty() ? "" : std::string(f.damage_lead) + "7\n";
    const std::string expected = damage_before + word + " damage transfer done\n" + word + " health transfer done\n" +
                                 word + " defense transfer done\n" + "enemy perception before = 5\n" + word +
                                 " perception transfer done\n";
    transfer_damage(f.family);
    transfer_health(f.family);
    transfer_defense_and_armour(f.family);
    transfer_perception(f.family);
    EXPECT_EQ(screen(), expected);
    EXPECT_EQ(record.damage, 7);
    EXPECT_EQ(record.health, 8);
    EXPECT_EQ(record.defense, 9);
    EXPECT_EQ(record.armour, 3);
    EXPECT_EQ(fight_state.enemy_perception, 5);
  }
  const std::string all_red = console.text_in(red);
  EXPECT_NE(all_red.find("corvin_slate damage before = 7\ncorvin_slate damage transfer done\n"), std::string::npos);
  EXPECT_EQ(console.transcript().size(), all_red.size());
}

// A transfer that finds its instance copies the first one in pool order and says only the value before.
TEST_F(StatTransfers, TheFirstMatchingInstanceInPoolOrderGivesItsValue) {
  world.gm_mode = 1;
  auto goblins = family_records(CreatureFamily::goblin).instances();
  CreatureRecord& later = goblins[15];   // an undead goblin
  CreatureRecord& earlier = goblins[2];  // a space goblin
  later.turn_state = earlier.turn_state = 5;
  later.damage = 30;
  earlier.damage = 11;
  later.engaged = earlier.engaged = "yes";
  earlier.health = 21;
  earlier.defense = 6;
  earlier.armour = 2;
  CreatureRecord& searching = goblins[7];  // a forest goblin
  searching.turn_state = 4;
  searching.perception = 40;
  enemy_record(CreatureFamily::goblin).damage = 4;
  transfer_damage(CreatureFamily::goblin);
  transfer_health(CreatureFamily::goblin);
  transfer_defense_and_armour(CreatureFamily::goblin);
  transfer_perception(CreatureFamily::goblin);
  EXPECT_EQ(screen(), "enemy damage before = 4\nenemy perception before = 0\n");
  const CreatureRecord& record = enemy_record(CreatureFamily::goblin);
  EXPECT_EQ(record.damage, 11);
  EXPECT_EQ(record.health, 21);
  EXPECT_EQ(record.defense, 6);
  EXPECT_EQ(record.armour, 2);
  EXPECT_EQ(fight_state.enemy_perception, 40);
}

// Out of developer mode the transfers print nothing.
TEST_F(StatTransfers, OutOfDeveloperModeNothingIsPrinted) {
  for (const FamilyWords& f : families) {
    transfer_damage(f.family);
    transfer_health(f.family);
    transfer_defense_and_armour(f.family);
    transfer_perception(f.family);
  }
  EXPECT_EQ(screen(), "");
}

}  // namespace
