// Start values of the world records, the creature pools and reset_world().
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "character/character_state.h"
#include "farming/farm_state.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/creature_families.h"
#include "world/creature_kinds.h"
#include "world/creatures.h"
#include "world/display_names.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"
#include "world/reset.h"

namespace {

// Checks what the world records hold after a fresh start, after reset_world() and after the reset
// of a single creature family, and covers some small functions that work on them. The tests write
// to shared global records and expect start values when they begin, so they lean on the GameTest
// fixture for a fresh world. Many expected numbers and names repeat record defaults or start-up
// values and have to change along with them.
class RecordsTest : public harness::GameTest {};

TEST_F(RecordsTest, CreaturePoolsHoldTheirCountsAndEveryInstanceIsNamed) {
  const int expected[creature_family_count] = {16, 20, 50, 20, 50, 1, 50, 50, 50, 50, 50};
  int total = 0;
  std::set<std::string> ids;
  for (int f = 0; f < creature_family_count; ++f) {
    EXPECT_EQ(creatures.families[f].instance_count, expected[f]) << f;
    total += creatures.families[f].instance_count;
  }
  // 16 + 20 + 50 + 20 + 50 + 1 + 5 x 50 = 407, one more than the lettered ids counted below:
  // corvin slate is found by a bare name without a letter.
  EXPECT_EQ(total, 407);
  for (const CreatureKindRow& row : creature_kinds()) {
    const int letters = row.name == "boss rat" ? 1 : instances_per_kind;
    for (int l = 0; l < letters; ++l) {
      const std::string id = std::string(row.name) + " " + std::string(instance_letters[l]);
      CreatureRecord* c = find_creature(id);
      ASSERT_NE(c, nullptr) << id;
      EXPECT_EQ(c->name, row.name) << id;
      EXPECT_TRUE(ids.insert(id).second) << id;
    }
  }
  EXPECT_EQ(ids.size(), 406u);
  EXPECT_EQ(find_creature("boss rat 1b"), nullptr);
  EXPECT_EQ(find_creature("corvin slate")->name, "corvin slate");
  EXPECT_EQ(*kind_engaged("space rat"), "no");
  EXPECT_EQ(*kind_engaged("boss rat"), "no");
  EXPECT_EQ(corvin_slate_engaged, "");
  // Compares addresses, not texts: kind_engaged has to hand out the family's own slot, here the
  // tenth, so that a write through it reaches the shared state.
  EXPECT_EQ(kind_engaged("huge spider"), &family_records(CreatureFamily::manimal).engaged[9]);
}

TEST_F(RecordsTest, ResetWorldUndoesAChangedState) {
  // The values are first moved away from their start values, across several records, so a record
  // left out of the reset would keep its change and show up below.
  world.location = "armoury";
  world.gm_mode = 1;
  player.satoshi = 500;
  calendar.day_of_month = 12;
  family_records(CreatureFamily::rat).current.health = 1;
  find_creature("feral rat 1c")->room = "western woods";
  mohrt.npc_room = "elsewhere";
  horse2.name = "Daisy";
  reset_world();
  EXPECT_EQ(world.location, "nowhere");
  EXPECT_EQ(world.gm_mode, 0);
  EXPECT_EQ(player.satoshi, 0u);
  EXPECT_EQ(calendar.day_of_month, 1);
  EXPECT_EQ(family_records(CreatureFamily::rat).current.health, 8);
  EXPECT_EQ(find_creature("feral rat 1c")->room, "dead");
  // NpcRecord itself starts with an empty room, so "spaceship" shows that the reset also places
  // people again and does not merely rebuild the defaults.
  EXPECT_EQ(mohrt.npc_room, "spaceship");
  EXPECT_EQ(horse2.name, "basic horse");
}

TEST_F(RecordsTest, FreshRecordsHoldTheirDefaults) {
  EXPECT_EQ(world.location, "nowhere");
  EXPECT_EQ(world.previous_room, "nowhere");
  EXPECT_EQ(world.zone, "");
  EXPECT_EQ(character.race, "angel");
  EXPECT_EQ(world.help_text, 2);
  EXPECT_EQ(farms.wagon_cap_flags[0], 2);
  EXPECT_EQ(farms.wagon_cap_flags[1], 1);
  EXPECT_EQ(player.tattoo, "");
  EXPECT_EQ(player.gender, "Dust");
  EXPECT_EQ(player.age_band, "1");
  EXPECT_EQ(player.level, 1);
  EXPECT_EQ(player.worn_finger3, "nothing");
  EXPECT_EQ(player.worn_finger3_used, 0);
  EXPECT_EQ(player.satoshi, 0u);
  EXPECT_EQ(calendar.weekday_name, "1");
  EXPECT_EQ(calendar.year_number, 3500);
  EXPECT_EQ(calendar.month_names[4], "Leonis");
  ASSERT_EQ(forage_areas.size(), 27u);
  EXPECT_EQ(find_forage_area("erstu hills")->forage_max, 14);
  EXPECT_EQ(find_forage_area("tenate-alysi caravan route")->forage_left, 6);
  EXPECT_EQ(trader_caravans[1].full_name, "reinforced trader caravan");
  EXPECT_EQ(trader_caravans[2].cargo_capacity, 50);
  EXPECT_EQ(trader_caravans[0].stable_fee, 1);
  EXPECT_EQ(trader_caravans[0].days_away, 1);
  EXPECT_EQ(horse3.name, "basic horse");
  EXPECT_EQ(horse1.saddlebag_capacity, 15);
  EXPECT_EQ(farmer_wagon2.full_name, "farmer caravan");
  EXPECT_EQ(dragon.npc_answer, "no idea");
  // Index 5 is the one 0 in the scene_values initialiser; its neighbour at 4 is checked as well,
  // to catch a list shifted by one place.
  EXPECT_EQ(burglary_houses[64].scene_values[5], 0);
  EXPECT_EQ(burglary_houses[64].scene_values[4], 1);
}

// Day and month must both match, and the month is compared by number: Inferni and Leonis both
// count as month 5 and Poppy as month 6, so two names can give the same birthday.
TEST_F(RecordsTest, BirthdayComparesMonthNumbers) {
  player.birth_day = 12;
  calendar.day_of_month = 12;
  calendar.month_number = 5;
  birthday.birth_month = "Inferni";
  EXPECT_TRUE(is_players_birthday());
  birthday.birth_month = "Leonis";
  EXPECT_TRUE(is_players_birthday());
  birthday.birth_month = "Poppy";
  EXPECT_FALSE(is_players_birthday());
  calendar.month_number = 6;
  EXPECT_TRUE(is_players_birthday());
  calendar.day_of_month = 13;
  EXPECT_FALSE(is_players_birthday());
  birthday.birth_month = "";
  // The day goes back to a matching 12, so that only the empty month name can make the answer
  // false.
  calendar.day_of_month = 12;
  EXPECT_FALSE(is_players_birthday());
}

TEST_F(RecordsTest, TheTemplateCopyCarriesStatsButNotTheOneInstanceValues) {
  CreatureRecord from;
  from.attack = from.attack_base = 30;
  from.health = 4;
  from.health_max = from.health_base = 70;
  from.retreat_skill = 9;
  from.level = 22;
  from.family = "ork";
  from.name = "ork thug";
  // The four values of 9 from here on differ from the record defaults, so the checks for 1 and 0
  // below can tell a skipped field from a copied one.
  from.spell_charges = 9;
  from.hide_skill = 9;
  from.kill_experience = 9;
  from.potions = 9;
  from.room = "armoury";
  CreatureRecord to;
  // copy_creature_template takes no arguments and works through these two pointers, so both must
  // be set before the call.
  creature_template = &from;
  current_creature = &to;
  copy_creature_template();
  EXPECT_EQ(to.attack, 30);
  // Current health is copied as it stands, 4 out of 70, and is not refilled to the maximum.
  EXPECT_EQ(to.health, 4);
  EXPECT_EQ(to.health_max, 70);
  EXPECT_EQ(to.retreat_skill, 9);
  EXPECT_EQ(to.level, 22);
  EXPECT_EQ(to.name, "ork thug");
  EXPECT_EQ(to.family, "ork");
  EXPECT_EQ(to.spell_charges, 1);
  EXPECT_EQ(to.hide_skill, 1);
  EXPECT_EQ(to.kill_experience, 1);
  EXPECT_EQ(to.potions, 0);
  EXPECT_EQ(to.room, "dead");
}

TEST_F(RecordsTest, AFamilyResetHealsWithoutMovingAnyone) {
  CreatureRecord& boss = *find_creature("boss rat 1a");
  CreatureRecord& feral = *find_creature("feral rat 1d");
  feral.health = 2;
  feral.attack = 0;
  feral.room = "rat den";
  feral.readiness = 12;
  feral.engaged = "yes";
  boss.active = 0;
  init_rat_family();
  // Health and attack return to their base values while room, readiness, engagement and the active
  // flag stay, so a family reset during play neither moves a creature nor ends its fight.
  EXPECT_EQ(feral.health, 14);
  EXPECT_EQ(feral.attack, 4);
  EXPECT_EQ(feral.room, "rat den");
  EXPECT_EQ(feral.readiness, 12);
  EXPECT_EQ(feral.engaged, "yes");
  EXPECT_EQ(boss.active, 0);
  // The reset leaves current_creature on this rat, so code that needs another creature afterwards
  // must set the pointer again.
  EXPECT_EQ(current_creature, find_creature("feral rat 1e"));
  init_demon_family();
  EXPECT_EQ(find_creature("abyss sorcerer 1c")->health, 95);
}

TEST_F(RecordsTest, BlankRecordsKeepTheConstructorDefaults) {
  for (CreatureFamily family : {CreatureFamily::rat, CreatureFamily::ork, CreatureFamily::manimal}) {
    const CreatureRecord* blank = &family_records(family).blank;
    EXPECT_EQ(blank->health, 8);
    EXPECT_EQ(blank->name, "monster");
    EXPECT_EQ(blank->level, 2);
    EXPECT_EQ(blank->distance, 9);
  }
  EXPECT_EQ(family_records(CreatureFamily::rat).current.room, "dead");
  EXPECT_EQ(family_records(CreatureFamily::humanoid).current_name, "");
}

TEST_F(RecordsTest, DisplayNamesAreOneSegmentInTheirColour) {
  const std::vector<std::pair<const ColouredText*, int>> names = {{&space_rat_display_name, 10},
                                                                  {&boss_rat_display_name, 2},
                                                                  {&btc_troll_display_name, 10},
                                                                  {&glow_orb_display_name, 6}};
  for (const auto& [name, attribute] : names) {
    ASSERT_EQ(name->segments.size(), 1u);
    EXPECT_EQ(name->segments[0].attribute, attribute) << name->segments[0].value;
  }
  print(boss_rat_display_name);
  EXPECT_EQ(console.text_in(2), "boss rat");
  EXPECT_EQ(console.attribute(), 7);
}

TEST_F(RecordsTest, GodZoneMapMarksThePlayersRoom) {
  world.location = "room1";
  print_god_zone_map();
  EXPECT_EQ(screen(),
            "+------------------------------------+\n"
            "|>      This is the God Zone map\t<|\n"
            "+------------------------------------+\n"
            "\t\t\t\t\t\t\t\t\t \n"
            "      O--O ~~~ ferry ~~~~ O\t\t \n"
            "      |  |            (godshore)\t \n"
            "      X--O\t\t\t\t\t\t\t \n"
            "\t\t\t\t\t\t\t\t\t \n");
  world.location = "godshore";
  print_god_zone_map();
  // The first map held an X, so this also relies on screen() giving only the output since its last
  // call. The map has no mark for a player at the godshore.
  EXPECT_EQ(screen().find('X'), std::string::npos);
}

TEST_F(RecordsTest, AnimalStudyDifficultiesComeBack) {
  TownsfolkRecord& kitten = *find_studied_animal("tenate kitten");
  init_townsfolk_traits();
  EXPECT_EQ(kitten.study_difficulty, 4);
  kitten.study_difficulty = 1;
  init_townsfolk_traits();
  EXPECT_EQ(kitten.study_difficulty, 4);
  EXPECT_EQ(find_studied_animal("chicken"), &animal_chicken);
  EXPECT_EQ(animal_chicken.study_difficulty, 5);
  EXPECT_EQ(find_studied_animal("thornwick owl")->study_difficulty, 2);
  // A kitten is known only together with its area, as in "tenate kitten", while the chicken goes
  // by its bare name.
  EXPECT_EQ(find_studied_animal("kitten"), nullptr);
  EXPECT_EQ(townsfolk[13].study_difficulty, 1);
}

}  // namespace
