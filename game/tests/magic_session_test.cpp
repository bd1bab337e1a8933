// Scripted games of magic and religion: the book in the chapel, devotion, prayers, preaching, casting and the priests.
#include <gmock/gmock.h>

#include <string>

#include "character/character.h"
#include "locations/locations_state.h"
#include "magic/casting.h"
#include "magic/magic.h"
#include "magic/religion.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

// Magic and religion are played through the turn loop with typed lines, and judged by the
// transcript, the clock and the gods' records. The set-up gives a new character's values at noon,
// and the turns helper places the player, queues the lines and runs the loop until they are used
// up. Tests change class, devotion, money or known words before calling it, and script the draws
// where chance matters. Nothing is reset between two calls in one test, so clock and devotion add
// up. The first test alone goes through character creation instead.
class MagicSession : public harness::GameTest {
 protected:
  // The vitals are worked out from the base values, so they come second. Noon is set last and
  // gives the clock checks a fixed start of 12:00:00.
  void SetUp() override {
    GameTest::SetUp();
    new_game_base_values();
    recompute_vitals();
    calendar.clock_hours = 12;
  }

  std::string turns(std::string_view room, std::string_view zone, std::initializer_list<std::string_view> lines) {
    world.location = std::string(room);
    // The location is written directly, not walked to, so the holy mark has to be set by hand: 2
    // in the chapel and 1 elsewhere. Without it the chapel's prayers and priests would refuse.
    locations_state.holy_place = room == "inside thornwick chapel" ? 2 : 1;
    world.zone = std::string(zone);
    // Drops what was printed earlier, so that the returned text belongs to these lines alone.
    screen();
    type(lines);
    // True means that the loop stopped because the typed lines ran out, the expected end of a
    // scripted play.
    EXPECT_TRUE(run_until_input_ends([] { run_turn_loop(); }));
    return screen();
  }
};

TEST_F(MagicSession, ANewGameThatSkipsReadsKydralsChapterInTheChapelAndLearnsLardyk) {
  // These answers are queued ahead of the commands given to play, so creation uses them up first.
  // One answer too many or too few would shift all the lines after it.
  type({"1", "Rhaz", "Ember", "1", "6", "41", "28", "10", "7", "1", "12", "7"});
  for (int i = 0; i < 12; ++i) type("3");
  const auto game =
      play({"skip", "continue", "w", "path", "door", "read book of gods", "2", "n", "?power", "end", "yes"});
  const std::string& t = game.transcript;
  // Stops the test at once if the chapel was not reached or the book not opened, since the checks
  // below would then fail for the same reason.
  ASSERT_THAT(t, HasSubstr("Which chapter do you want to read? (1-11)\n"));
  EXPECT_THAT(t, HasSubstr("2. Kydral (healing, restoration)\n"));
  EXPECT_THAT(t, HasSubstr("Kydral is the god of healing and restoration. He is opposed by Eloj, the god of death, "
                           "entropy, and\n"));
  EXPECT_THAT(t, HasSubstr("You have learned the word of power lardyk.\n"));
  EXPECT_THAT(t, HasSubstr("You close the book and put it back on the shelf.\n"));
  // lardyk is listed between two other words, so the list follows the game's order and not the
  // order of learning.
  EXPECT_THAT(t, HasSubstr("ignis learned\nlardyk learned\nelent learned\n"));
}

TEST_F(MagicSession, AfterTheSkipDevotionPrayerAndPreachingOfANewcomer) {
  const std::string t = turns("village square", "thornwick village", {"?devotion", "pray", "preach"});
  std::string gods;
  for (auto label : {"Naej Cul: ", "Kydral: ", "Ori: ", "Opulentus: ", "Fenimyr: ", "Eliyent: ", "Baelog: ", "Laros: ",
                     "Ele: ", "Eloj: ", "Sacri: "})
    gods += std::string(label) + "1\n";
  EXPECT_THAT(t, HasSubstr("Your current devotion power is:\n" + gods));
  EXPECT_THAT(t, HasSubstr("You pray unto the heavens with no idea whether or not you were heard.\n"));
  EXPECT_THAT(t, HasSubstr("Only clerics can preach.\n"));
  EXPECT_EQ(religion.prayed_today, 1);
  // Three commands in the square cost 15 seconds in all.
  EXPECT_EQ(calendar.clock_seconds, 15);
}

TEST_F(MagicSession, KneelingAnyoneMayPrayToTheGodsOnceADayAndKydralHeals) {
  player.health = 20;
  // The high maximum leaves room for the whole healing, 20 + 15 = 35, so no cap can hide its size.
  player.health_max = 100;
  const std::string t = turns("inside thornwick chapel", "thornwick village",
                              {"pray to gods", "kneel", "pray to gods", " Kydral ", "pray to gods"});
  EXPECT_THAT(t, HasSubstr("You need to be kneeling to pray to the Gods here.\n"));
  EXPECT_THAT(t, HasSubstr("Which god do you pray to?\n>......\nYour prayer has been heard.\nYou feel a warmth within "
                           "your soul, some wounds have been healed.\n"));
  // The last attempt comes after the prayer that was heard, so the refusal must close the
  // transcript.
  EXPECT_THAT(t, EndsWith("You have already prayed this day.\n>"));
  EXPECT_EQ(player.health, 35);
  // Kydral rises from 1 to 3, while the opponent Eloj stays at 1. The name was typed with a
  // capital and with spaces around it, which the prayer accepts.
  EXPECT_EQ(god_kydral.devotion, 3);
  EXPECT_EQ(god_eloj.devotion, 1);
  // Six dots are printed and 6000 milliseconds waited.
  EXPECT_EQ(waited_ms(), 6000);
}

TEST_F(MagicSession, CastingEchoesTheWordsAndMatchesPhrasesExactly) {
  // "Ignis" with a capital is no word of power, although ignis in small letters is one. The two
  // phrases take effect with no words learned, while capimao alone is refused as unknown.
  const std::string t = turns("village square", "thornwick village",
                              {"cast spell", "Ignis", "cast spell", "ator phio", "use magic", "esor halos epoh",
                               "cast spell", "capimao", "?power", "cancel shield"});
  EXPECT_THAT(t, HasSubstr("What do you want to say?\n>You intone: Ignis\nThat is not a word of power or magic "
                           "spell.\n"));
  EXPECT_THAT(t, HasSubstr("You intone: ator phio\nYou utter the words of power and wave your hand over the crops in "
                           "your farm and they grow a little bit.\n"));
  EXPECT_THAT(t, HasSubstr("You intone: esor halos epoh\nYou utter the words of power and wave your hand over a nearby "
                           "animal and it transforms into a different animal.\n>"));
  EXPECT_THAT(t, HasSubstr("You intone: capimao\nYou do not know one or all of these words of power.\n"));
  EXPECT_THAT(t, HasSubstr("You do not have an active shield.\n"));
  EXPECT_THAT(t, Not(HasSubstr(" learned\n")));
  // Four casts at 4 + 6 seconds and the shield's 15.
  EXPECT_EQ(calendar.clock_minutes * 60 + calendar.clock_seconds, 55);
}

TEST_F(MagicSession, CapimaoTellsTheTimeAndPowerListsTheWordsInOrder) {
  // The value 2 marks a word as known. The three are set in a different order from the one ?power
  // must print, so the list cannot merely echo the order of setting.
  magic_words.word_capimao_known = 2;
  magic_words.word_vexar_known = 2;
  magic_words.word_ignis_known = 2;
  player.mana = 5;
  rolls({7});
  const std::string t = turns("village square", "thornwick village", {"cast spell", "capimao", "?power"});
  // The time read out is already 10 seconds past noon, so the 4 + 6 seconds of the cast are
  // charged before the clock is shown.
  EXPECT_THAT(t, HasSubstr("You focus your mind whilst chanting the power word..The air swirls before you and "
                           "solidifies. \nInto numbers that you can read - Time = 12:00:10\n"));
  EXPECT_THAT(t, HasSubstr("ignis learned\ncapimao learned\nvexar learned\n"));
  // The mana must come out as it went in.
  EXPECT_EQ(player.mana, 5);
}

TEST_F(MagicSession, ThePriestsServeOnlyInAHolyPlace) {
  const std::string t = turns("village square", "thornwick village",
                              {"remove curse", "heal wounds", "donate", "?donate", "read book of gods"});
  EXPECT_THAT(t, HasSubstr("You are not in a holy location.\n"));
  EXPECT_THAT(t, HasSubstr("You are not in a holy location, there are no priests here.\n"));
  EXPECT_THAT(t, HasSubstr("You are not in a holy location, you can not donate here.\n"));
  // The question form gives its explanation in the square as well; only the act of donating is
  // tied to a holy place.
  EXPECT_THAT(t, HasSubstr("Your devotion to a god or goddess can not exceed 105.\n"));
  // Reading has no refusal text checked here, so the test makes sure that the book was not picked
  // up.
  EXPECT_THAT(t, Not(HasSubstr("You pick up the book")));
}

TEST_F(MagicSession, ARankThreeClericDonatesAHundredToLarosInTheThornwickChapel) {
  player.class_name = "Cleric";
  guilds.cleric_rank = 3;
  player.satoshi = 150;
  const std::string t = turns("inside thornwick chapel", "thornwick village", {"donate", "laros", "100"});
  EXPECT_THAT(t, HasSubstr("You donate 100 satoshi to the temple.\nYour devotion to Laros has increased by 13.\n"));
  // The starting devotion of 1 plus the 13 announced gives 14.
  EXPECT_EQ(god_laros.devotion, 14);
  EXPECT_EQ(player.shields, 16);
  EXPECT_EQ(player.satoshi, 50u);
  // Laros gains 5 in the chapel's place, 1 + 5 = 6. The same 5 is taken from the opponents, whose
  // power stops at 1.
  EXPECT_EQ(god_laros.place_power[0], 6);
  EXPECT_EQ(god_naej_cul.place_power[0], 1);  // 1 - 5, clamped back to 1
  EXPECT_EQ(god_ori.place_power[0], 1);
}

TEST_F(MagicSession, AHealingAtFullHealthCostsNothing) {
  // Nothing is missing from the health, so the price is 0. The question is still asked and the
  // ritual still runs, and the few satoshi would show any charge.
  player.health = player.health_max = 60;
  player.satoshi = 5;
  const std::string t = turns("inside thornwick chapel", "thornwick village", {"heal my wounds", "all", "yes"});
  EXPECT_THAT(t, HasSubstr("Healing your wounds will cost 0 satoshi. Do you wish to proceed? (yes/no)\n"));
  EXPECT_THAT(t, HasSubstr("The healing ritual is complete, my child."));
  EXPECT_EQ(player.health, 60);
  EXPECT_EQ(player.satoshi, 5u);
}

// The hour's sky, the opening, middle and closing passages, the check roll 19, then the devotion roll 1 + 1.
TEST_F(MagicSession, APreachingTakesSixtyNineMinutesAndFiftyTwoSecondsOfPauses) {
  player.class_name = "Cleric";
  god_ele.devotion = 1;
  // Naej Cul starts high enough to show the whole loss, 5 - 2 = 3. Fenimyr starts at 1, where the
  // same loss must stop at the floor.
  god_naej_cul.devotion = 5;
  god_fenimyr.devotion = 1;
  // The order of the draws matters: sky first, then one passage from each of the three stages, the
  // check and the gain. A new draw in between would shift those after it.
  rolls({0, 0, 1, 2, 19, 1});
  const std::string t = turns("inside thornwick chapel", "thornwick village", {"preach", "ele"});
  EXPECT_THAT(t, HasSubstr("To which god will you preach?\n>You say: ele\nYou preach of Ele, the God of fear.\n"));
  EXPECT_THAT(
      t, HasSubstr("Draw near... slowly... quietly. Ele, God of Fear, Terror, and Paralysis, beckons those who\n"));
  EXPECT_THAT(t, HasSubstr("The crowd grows quiet and uneasy;"));
  EXPECT_THAT(t, HasSubstr("Your preaching has a moderate effect on the crowd, and you gain 2 devotion.\n"));
  EXPECT_THAT(t, HasSubstr("You've gained a temporary boost to your hiding and sneak skills.\n"));
  // 12:00 plus 69 minutes is 13:09, compared in minutes because the hour rolls over.
  EXPECT_EQ(calendar.clock_hours * 60 + calendar.clock_minutes, 12 * 60 + 69);
  // The pauses are counted by the harness apart from the game clock, 52 seconds of them.
  EXPECT_EQ(waited_ms(), 52000);
  EXPECT_EQ(god_ele.devotion, 3);
  EXPECT_EQ(god_naej_cul.devotion, 3);
  EXPECT_EQ(god_fenimyr.devotion, 1);  // pushed below 1 and clamped
  // The first preaching of a game moves one point: Ele up, its place opponents Fenimyr and Eliyent down.
  EXPECT_EQ(god_ele.place_power[0], 2);
  EXPECT_EQ(god_eliyent.place_power[0], 0);  // a place opponent only: not raised back
  // Naej Cul loses devotion but is no opponent of Ele in this place, so his power here does not
  // move.
  EXPECT_EQ(god_naej_cul.place_power[0], 1);
  // 2 marks the day's preaching as used; a refused preaching leaves it at 1.
  EXPECT_EQ(religion.preached_today, 2);
  EXPECT_EQ(god_ele.preached_now, 1);
}

// The sky, three passages, a check roll of 0 against the difficulty 1, then the loss roll 1 + 1.
TEST_F(MagicSession, AFailedPreachingToLarosCostsOnlyLaros) {
  player.class_name = "Cleric";
  god_laros.devotion = 10;
  // Both opponents start well above the floor, so that a loss would be visible and could not be
  // hidden by clamping.
  god_naej_cul.devotion = god_ori.devotion = 10;
  rolls({0, 0, 0, 0, 0, 1});
  const std::string t = turns("inside thornwick chapel", "thornwick village", {"preach", "laros"});
  EXPECT_THAT(t, HasSubstr("Your preaching fails to inspire the crowd, and you feel no increase in devotion.\nYour "
                           "preaching has a moderate effect on the crowd, and you lose 2 devotion.\n"));
  // The loss roll 1 + 1 = 2 falls on the god preached to, 10 - 2 = 8.
  EXPECT_EQ(god_laros.devotion, 8);
  EXPECT_EQ(god_naej_cul.devotion, 10);
  // Even a failed preaching raises the god's power in the place, from 1 to 2.
  EXPECT_EQ(god_laros.place_power[0], 2);
  EXPECT_EQ(god_ori.place_power[0], 1);
  EXPECT_EQ(religion.preaching_failed, 1);  // spent by its own place effect
}

TEST_F(MagicSession, APreachingRefusedOrToNoGodLeavesTheDay) {
  player.class_name = "Cleric";
  const std::string outside = turns("village square", "thornwick village", {"preach"});
  EXPECT_THAT(outside, HasSubstr("You preach to the heavens with no idea whether or not you were heard.\n"));
  // The preacher has to type the god's name in small letters: "ele" and "laros" are taken in the
  // tests above, while "Kydral" with its capital is refused. Prayer is more lenient.
  const std::string wrong = turns("inside thornwick chapel", "thornwick village", {"preach", "Kydral"});
  EXPECT_THAT(wrong, HasSubstr("You have not chosen a valid god to preach to.\n"));
  // The clock runs on from the first play to the second, so the six minutes cover both refusals.
  EXPECT_EQ(calendar.clock_minutes, 6);
  EXPECT_EQ(religion.preached_today, 1);
}

TEST_F(MagicSession, TheDeveloperWordTeachesAtor) {
  const std::string t = turns("village square", "thornwick village", {"hndf2", "?power"});
  // The prompt stands directly before the list, so ator is the first word shown and must count as
  // known in the same way as a learned one.
  EXPECT_THAT(t, HasSubstr("Word of Power: Ator unlocked.\n>ator learned\n"));
}

}  // namespace
