// The hairdresser, the tattooist, titles with their bonuses, leaving a class and the in-game stat point screen.
#include <gmock/gmock.h>

#include "character/character.h"
#include "character/character_state.h"
#include "shell/shell_state.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Checks the paid services, the titles, leaving a guild and spending stat points by their effects
// on player, looks, guilds, character and the calendar. The fixture gives each test a male
// character with new-game values and full vitals, 40 health among them. Answers are queued with
// type() and dice with rolls(), and commands take them in order, so a queue must match the
// sequence of calls. Many tests run several commands in a row and rely on the money, title or
// tattoo the earlier ones left behind.
class ServicesTest : public harness::GameTest {
 protected:
  void SetUp() override {
    harness::GameTest::SetUp();
    new_game_base_values();
    recompute_vitals();
    player.gender = "male";
  }
};

// Without the chair flag at 2 the command only prints where to sit; no answer is queued because
// none is read.
TEST_F(ServicesTest, HairdresserWantsYouSeated) {
  new_hairstyle_command();
  EXPECT_EQ(screen(),
            "The hairdresser smiles at you: Please take a seat on the chair and I will be right with you.\n"
            "Use the command sit on chair then new hairstyle.\n");
}

// Beard styles are offered from a growth of 21; at 20 the list goes from the hair styles straight
// to the clean shave, which is there in both cases. Looking at the list and going back works with
// no money at all.
TEST_F(ServicesTest, BeardBlocksFollowGrowth) {
  character.in_hairdresser_chair = 2;
  looks.beard_growth = 20;
  type("back");
  new_hairstyle_command();
  std::string t = screen();
  EXPECT_THAT(t,
              HasSubstr("Beard styling is a separate session and requires sufficient growth.\n1. Long and flowing\n"));
  EXPECT_THAT(t, HasSubstr("15. Mohawk style\n20. clean shaven\n"));
  EXPECT_THAT(t, Not(HasSubstr("goatee")));
  looks.beard_growth = 21;
  type("back");
  new_hairstyle_command();
  t = screen();
  EXPECT_THAT(
      t,
      HasSubstr(
          "\nWe can also style your beard:\n16. Perfectly styled goatee\n17. Neatly styled goatee\n20. clean shaven\n"));
  EXPECT_EQ(player.satoshi, 0u);
}

TEST_F(ServicesTest, StylingTakesMoneyTimeAndMayNick) {
  character.in_hairdresser_chair = 2;
  player.satoshi = 100;
  // The scripted roll of 1 brings the cut on the ear, which takes health from 40 to 39.
  rolls({1});
  type("15");
  new_hairstyle_command();
  const std::string t = screen();
  EXPECT_THAT(t,
              HasSubstr("The hairdresser takes 100 satoshi from you and starts to cut and chop your hair....\n"
                        "Chop chop goes the scissors by your head....\n"
                        "She takes a brush from a side table and brushes hair off your shoulders...\n"
                        "A chop chop we will go, she half sings to herself as she styles your hair....\n"
                        "And we are done! She says as she takes a step back and looks at you with a big smile.\n"
                        "Ouch, you feel some blood on your ear, the hairdresser must have caught you by accident.\n"));
  EXPECT_EQ(player.satoshi, 0u);
  // One styling moves the game clock by 30 minutes, while the player really waits 15 seconds in
  // pauses.
  EXPECT_EQ(calendar.clock_minutes, 30);
  EXPECT_EQ(waited_ms(), 15000);
  EXPECT_EQ(looks.hair_style_code, 15);
  EXPECT_EQ(player.hair_style, "mohawk style");
  EXPECT_EQ(player.health, 39);

  // The first styling used up all 100 satoshi, so this one is refused after the choice and the old
  // style code stays.
  type("1");
  new_hairstyle_command();
  EXPECT_THAT(screen(), HasSubstr("You do not have enough money, it costs 100 satoshi to get your hair styled.\n"));
  EXPECT_EQ(looks.hair_style_code, 15);
}

TEST_F(ServicesTest, BeardStylesAndTheCleanShave) {
  character.in_hairdresser_chair = 2;
  player.satoshi = 300;
  // A goatee is already set before the long beard is styled. The styling writes the long beard's
  // text at once, but beard_decode() works from the stored codes and lets the goatee win.
  looks.goaty_hair = 15;
  rolls({0, 0, 0});
  type({"18", "20", "x"});
  new_hairstyle_command();
  EXPECT_EQ(looks.long_beard_style, 27);
  EXPECT_EQ(character.beard_text, "with a long, impeccably styled beard");
  beard_decode();
  EXPECT_EQ(character.beard_text, "with a tidy goatee beard");  // the goatee hides the long beard
  new_hairstyle_command();
  // The clean shave puts both beard styles and the growth back to 1, the value that decodes as
  // clean shaven.
  EXPECT_EQ(looks.goaty_hair, 1);
  EXPECT_EQ(looks.long_beard_style, 1);
  EXPECT_EQ(looks.beard_growth, 1);
  beard_decode();
  EXPECT_EQ(character.beard_text, "and is clean shaven");
  screen();
  new_hairstyle_command();
  EXPECT_THAT(screen(), testing::EndsWith("Invalid choice.\n"));
  // Two paid sessions take 300 down to 100; the invalid "x" costs nothing.
  EXPECT_EQ(player.satoshi, 100u);
}

// Choice 13 costs 100 satoshi and an hour on the clock. The second visit, with 50 left, still
// shows the whole list, and 15 is turned down because the colours end at 14.
TEST_F(ServicesTest, DyeingHair) {
  character.in_hairdresser_chair = 2;
  player.satoshi = 150;
  type({"13", "15"});
  dye_hair_command();
  EXPECT_THAT(screen(), HasSubstr("\nPlease pick the colour you would like for your hair.\n1. Black\n"));
  EXPECT_EQ(player.hair_colour, "chestnut");
  EXPECT_EQ(calendar.clock_minutes, 60);
  EXPECT_EQ(player.satoshi, 50u);
  dye_hair_command();
  EXPECT_THAT(screen(), testing::EndsWith("14. Raven Black\n>You say: 15\nInvalid choice.\n"));
}

TEST_F(ServicesTest, TattooDesignsByRoom) {
  world.location = "alysi village - inside tattooist";
  // A tattoo costs 500, and one satoshi less is refused before the list is printed.
  player.satoshi = 499;
  choose_tattoo_command();
  EXPECT_EQ(screen(), "You do not have enough money.\n");
  player.satoshi = 1000;
  type("6");
  choose_tattoo_command();
  const std::string t = screen();
  EXPECT_THAT(t, HasSubstr("What tattoo would you like?\n1. A large golden dragon"));
  EXPECT_THAT(t, Not(HasSubstr("6. ")));
  EXPECT_THAT(t, testing::EndsWith("Tattoos can be replaced because magic.\n>You say: 6\nInvalid choice.\n"));
  EXPECT_EQ(player.satoshi, 1000u);

  // The same answer is valid or not depending on the room: 6 is past the end of the list in Alysi,
  // but in Dengin it picks a design stored as code 16. The stored code is therefore not the number
  // typed.
  world.location = "dengin village - inside tattooist";
  type("6");
  choose_tattoo_command();
  EXPECT_EQ(looks.tattoo_code, 16);
  EXPECT_EQ(player.satoshi, 500u);
  EXPECT_EQ(calendar.clock_minutes, 90);
  EXPECT_EQ(console.key_waits, 1);
  EXPECT_THAT(screen(), HasSubstr("tools—bone needles, charcoal ink,\nand a small hammer—while"));
}

TEST_F(ServicesTest, TheDragonsArmourPoint) {
  player.satoshi = 2000;
  type({"1", "2", "yes"});
  choose_tattoo_command();
  EXPECT_EQ(player.armour, 1);
  choose_tattoo_command();
  EXPECT_EQ(player.armour, 1);  // the cheetah replaces the dragon and keeps its point
  remove_tattoo();
  EXPECT_EQ(player.armour, 1);
  EXPECT_EQ(looks.tattoo_code, 1);
  // Two tattoos at 500 and one removal at 200 take 2000 down to 800.
  EXPECT_EQ(player.satoshi, 800u);

  type("no");
  remove_tattoo();
  EXPECT_EQ(player.satoshi, 800u);
  type("yes");
  remove_tattoo();  // charged even with no tattoo
  EXPECT_EQ(player.satoshi, 600u);
  EXPECT_THAT(
      screen(),
      HasSubstr(
          "It costs 200 satoshi to remove a tattoo.\nDo you want your tattoo removed?\nRespond with yes or no.\n"));
}

TEST_F(ServicesTest, TitlesAndTheirBonuses) {
  // A title flag of 2 means the title has been earned. Warrior also depends on the fighter rank,
  // as the end of this test shows.
  guilds.title_warrior = 2;
  guilds.fighter_rank = 5;
  guilds.title_adventurer = 2;
  player.title = "Warrior";
  // These levels stand for skills that already contain the Warrior bonus, since the title is set
  // directly and not through the command.
  player.skill_parry = 10;
  player.skill_evasion = 10;
  type("exit");
  title_command();
  EXPECT_EQ(screen(),
            "Choose from your available titles or type exit.\nAny title bonuses do not apply when trying to rank up.\n"
            "Adventurer\nWarrior\n"
            "Type in the exact name of the title you wish to use, or type none to clear your title.\n>");
  EXPECT_EQ(player.skill_parry, 10);

  // Choosing the title already worn, in whatever case or spacing, must not stack its bonus, so
  // parry stays at 10. The change to Adventurer then takes Warrior's 3 from parry and adds 2 to
  // forage.
  type({"Warrior", " warrior", "adventurer"});
  title_command();
  title_command();
  EXPECT_EQ(player.skill_parry, 10);
  title_command();
  EXPECT_THAT(screen(), testing::EndsWith(">You have changed your title to Adventurer.\n"));
  EXPECT_EQ(player.title, "Adventurer");
  EXPECT_EQ(player.skill_parry, 7);
  EXPECT_EQ(player.skill_forage, 2);

  type("none");
  title_command();
  // A backspace character is the stored form of having no title.
  EXPECT_EQ(player.title, "\b");
  EXPECT_EQ(player.skill_forage, 0);

  // The title flag is still 2, but at rank 4 Warrior can no longer be chosen.
  guilds.fighter_rank = 4;
  type("warrior");
  title_command();
  EXPECT_EQ(player.title, "\b");
}

// The death penalty leaves 2 points of parry, fewer than the 3 the title would take back, so the
// removal stops at 0 and not at -1.
TEST_F(ServicesTest, ALossUnderATitleLeavesNoNegativeSkill) {
  guilds.title_warrior = 2;
  guilds.fighter_rank = 5;
  player.title = "Warrior";
  player.skill_parry = 3;
  death_penalties();
  EXPECT_EQ(player.skill_parry, 2);
  remove_title_bonus();
  EXPECT_EQ(player.skill_parry, 0);
}

TEST_F(ServicesTest, LeavingTheRoguesAtRankTwelve) {
  player.class_name = "Rogue";
  guilds.rogue_rank = 12;
  guilds.title_sneak = 2;
  guilds.title_footpad = 2;
  guilds.title_novice_trader = 2;
  player.title = "Sneak";
  player.skill_hiding = 12;
  player.skill_sneak = 14;
  player.skill_parry = 10;
  player.health_max = 100;
  player.health = 100;
  player.stamina_max = 200;
  player.stamina = 150;
  player.mana_max = 100;
  player.mana = 100;
  leave_current_guild();
  // Parry has no part in the Sneak bonus and shows the plain loss: 10 * 8 / 10 = 8.
  EXPECT_EQ(player.skill_parry, 8);
  EXPECT_EQ(player.skill_hiding, 7);  // 12 * 8 / 10 = 9, then the Sneak bonus of 2 taken away
  // The maxima fall by 60, 84 and 36, which comes to 5, 7 and 3 for each of the twelve ranks.
  EXPECT_EQ(player.health_max, 40);
  EXPECT_EQ(player.stamina_max, 116);
  EXPECT_EQ(player.mana_max, 64);
  // Current values are cut down to the new maxima: health from 100 to 40, stamina from 150 to 116.
  EXPECT_EQ(player.health, 40);
  EXPECT_EQ(player.stamina, 116);
  EXPECT_EQ(guilds.rogue_rank, 0u);
  EXPECT_EQ(guilds.fighter_rank, 0u);
  // The rogue titles go back to 1, while the trader title was not earned in this guild and stays
  // at 2.
  EXPECT_EQ(guilds.title_sneak, 1);
  EXPECT_EQ(guilds.title_footpad, 1);
  EXPECT_EQ(guilds.title_novice_trader, 2);
  EXPECT_EQ(player.title, "\b");
}

TEST_F(ServicesTest, FighterBoostsAndStartOfFightBonuses) {
  player.class_name = "Fighter";
  guilds.fighter_rank = 17;
  fighter_resistance_boost();
  EXPECT_EQ(screen(), "Your fighter training has given you a resistance boost!\n");
  // The bonus is written through the reference: rank 17 turns 20 into 24, and once the guild is
  // left the same call changes nothing.
  int balance = 20;
  fighter_balance_bonus(balance);
  EXPECT_EQ(balance, 24);
  leave_current_guild();
  EXPECT_EQ(player.fire_resistance, 0);
  EXPECT_EQ(player.holy_resistance, -1);
  balance = 20;
  fighter_balance_bonus(balance);
  EXPECT_EQ(balance, 20);

  guilds.mage_rank = 17;
  mage_shield_bonus();
  EXPECT_EQ(player.shields, 28);
  // A second call at the start of a fight must not add the shield again.
  mage_shield_bonus();
  EXPECT_EQ(player.shields, 28);
}

TEST_F(ServicesTest, InGameStatPointScreen) {
  player.stat_points = 3;
  player.strength = 18;
  character.stat_screen_from_game = 1;
  // The 7 is out of range and only repeats the prompt. Strength from 18 to 19 costs 2 of the 3
  // points and dexterity the last one, so the screen closes by itself.
  type({"7", "1", "2", "exit"});
  stat_points_screen();
  std::string t = screen();
  EXPECT_THAT(t, HasSubstr("|  1. Strength     =    18|\n"));
  EXPECT_THAT(
      t,
      HasSubstr(
          "Over 20 points will cost you 4 stat points!\nPlease choose a number from 1 to 6 to boost the corresponding stat.\n"
          "Or type exit to leave.\n>Please choose stats correctly.\n>"));
  EXPECT_THAT(t, HasSubstr("Or type exit to leave.\nYou boosted Strength\n>"));
  EXPECT_EQ(player.strength, 19);
  EXPECT_EQ(player.stat_points, 0);
  EXPECT_THAT(t, HasSubstr("You boosted Dexterity\nYou have used up your stat points.\n"));
  // The screen clears its own flag on the way out, so the next caller must set it again.
  EXPECT_EQ(character.stat_screen_from_game, 0);
  // The queued "exit" is left over, which proves that the screen ended without asking again.
  EXPECT_EQ(console.lines_left(), 1);
  EXPECT_EQ(player.health, 40);  // current values stay
  EXPECT_EQ(player.str_bonus, 4);
}

// With strength at 18 the next step costs 2 points. Having one, the player gets the message and a
// key wait, keeps the point and must still leave with "exit".
TEST_F(ServicesTest, InGameScreenNeedsTwoPointsAbove18) {
  player.stat_points = 1;
  player.strength = 18;
  type({"1", "exit"});
  stat_points_screen();
  EXPECT_THAT(screen(), HasSubstr(">You need 2 stat points to boost this stat.\n"));
  EXPECT_EQ(console.key_waits, 1);
  EXPECT_EQ(player.stat_points, 1);
}

}  // namespace
