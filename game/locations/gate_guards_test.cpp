// The guard posts: talking and paying by the hour, the passes, the guarded passages and the chatter.
#include "locations/gate_guards.h"

#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/trade_state.h"

namespace {

// The fixture adds nothing of its own: each test sets the clock, the location and the passes
// straight in the globals and then reads what was printed. Reading screen() also empties it, so
// each comparison sees only the text printed since the last read.
class GuardTest : public harness::GameTest {};

TEST_F(GuardTest, ThePassageOpensOnlyWithThePass) {
  const GatePassage* tower = find_gate_passage("guard tower thornwick side", "east");
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->to, "near guard tower");
  // At hour 3 the town gates are shut, yet with the pass this same hour gives an open verdict
  // below, so the tower has no closed hours and the refusal here comes from the missing pass
  // alone.
  calendar.clock_hours = 3;
  EXPECT_EQ(check_gate_passage(*tower), GateVerdict::refused);
  EXPECT_EQ(screen(), "You can not pass this way without paying the guards fee. \nType talk to guards.\n");
  route_passes.thornwick_route_pass = 2;
  EXPECT_EQ(check_gate_passage(*tower), GateVerdict::open);
  // The way back is a passage of its own from the other room, found here by the short word "w",
  // and the one Thornwick pass covers it too.
  EXPECT_EQ(check_gate_passage(*find_gate_passage("near guard tower", "w")), GateVerdict::open);
  // The refusal text was already taken by the read above, so an empty screen shows that neither
  // open verdict printed anything.
  EXPECT_EQ(screen(), "");
}

// All three town passes are held, which leaves the clock as the only possible reason for a
// refusal.
TEST_F(GuardTest, ClosedHoursDifferInwardAndOutward) {
  route_passes.orlan_route_pass = 2;
  route_passes.tenate_route_pass = 2;
  route_passes.esu_route_pass = 2;
  struct Case {
    const char* from;
    int hour;
    GateVerdict verdict;
  };
  // The rows probe the edges of the closed hours, which differ by direction. Going into Orlan,
  // hour 3 is refused while 0 and 6 are open; going out by its east gate, 6 is still refused and 7
  // is open. Esu's western wall turns from refused at 5 to open at 6.
  const Case cases[] = {
      {"orlan caravan route - outside orlan north gate", 0, GateVerdict::open},
      {"orlan caravan route - outside orlan north gate", 3, GateVerdict::refused},
      {"orlan caravan route - outside orlan north gate", 6, GateVerdict::open},
      {"town of tenate - west gate", 6, GateVerdict::refused},
      {"town of orlan - east gate", 6, GateVerdict::refused},
      {"town of orlan - east gate", 7, GateVerdict::open},
      {"esu trading post - western wall", 6, GateVerdict::open},
      {"esu trading post - western wall", 5, GateVerdict::refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " at " + std::to_string(c.hour));
    calendar.clock_hours = c.hour;
    const GatePassage* passage = find_gate_passage(c.from, "gate");
    // Stops the test before a misspelt room name would lead to a null dereference on the next
    // line.
    ASSERT_NE(passage, nullptr);
    EXPECT_EQ(check_gate_passage(*passage), c.verdict);
    if (c.verdict == GateVerdict::refused) {
      EXPECT_EQ(screen(), "It is past midnight, the gates are closed, wait until the morning.\n");
    }
  }
}

TEST_F(GuardTest, HiddenPlayersSneakExceptIntoOrlan) {
  // With the passes held and the hour at noon, neither the fee nor the clock can refuse, so the
  // verdicts depend on hiding alone.
  world.hidden = 2;
  route_passes.orlan_route_pass = 2;
  route_passes.tenate_route_pass = 2;
  calendar.clock_hours = 12;
  EXPECT_EQ(check_gate_passage(*find_gate_passage("orlan-yarom caravan route - outside orlan east gate", "go gate")),
            GateVerdict::refused);
  EXPECT_EQ(screen(), "The guards are stationed at the gate, you cannot sneak past them.\n");
  // Tenate lets a hidden player try: the check answers sneak_roll and leaves the roll itself to
  // the mover.
  EXPECT_EQ(check_gate_passage(*find_gate_passage("tenate caravan route - outside tenate south gate", "gate")),
            GateVerdict::sneak_roll);
  // This gate is found by "gate" in the test above but not by "n", so a word that is not one of
  // the passage's two gives null even in the right room.
  EXPECT_EQ(find_gate_passage("orlan caravan route - outside orlan north gate", "n"), nullptr);
}

TEST_F(GuardTest, TalkingByTheHourAndThePost) {
  world.location = "near guard tower";
  calendar.clock_hours = 3;
  gate_guard_info();
  // rfind with position 0 can match only at the start, so this is a prefix test and the guard's
  // remark after it is left open.
  EXPECT_EQ(screen().rfind("The guard nods at you: ", 0), 0u);
  EXPECT_EQ(calendar.clock_seconds, 30);
  world.location = "orlan caravan route - outside orlan north gate";
  calendar.clock_hours = 0;
  gate_guard_info();
  EXPECT_EQ(screen(), "It is past midnight, the town of Orlan is closed! Wait until the morning.\n");
  // Still the 30 seconds of the first talk: being turned away at a closed town costs no time.
  EXPECT_EQ(calendar.clock_seconds, 30);
  calendar.clock_hours = 7;
  gate_guard_info();
  EXPECT_NE(screen().find("Keep in mind the gates lock at midnight and won't open until 7 in the morning.\n"
                          "To pay the guards type pay guards.\n"),
            std::string::npos);
  world.location = "village square";
  gate_guard_info();
  EXPECT_EQ(screen(), "There are no talkative guards here.\n");
}

TEST_F(GuardTest, PayingByTheHourAndThePost) {
  world.location = "guard tower thornwick side";
  pay_guards_dispatch();
  // Paying at the tower leaves the minutes alone, unlike the Orlan payment below, which takes one
  // minute.
  EXPECT_EQ(calendar.clock_minutes, 0);
  EXPECT_EQ(screen(),
            "You can pass through now traveller, keep in mind this is a daily pass, you can come and \ngo until "
            "midnight passes, after which you will have to pay again.\n");
  world.location = "tenate-alysi caravan route - outside tenate west gate";
  calendar.clock_hours = 0;
  pay_guards_dispatch();
  EXPECT_EQ(screen(), "It is past midnight, the town of Tenate is closed, wait until the morning.\n");
  // A payment refused because of the hour must not move the clock either.
  EXPECT_EQ(calendar.clock_minutes, 0);
  world.location = "thornwick caravan route - esu west gate";
  pay_guards_dispatch();
  EXPECT_EQ(screen(), "It is past midnight, the gates of Esu are closed, wait until the morning.\n");
  world.location = "orlan-dengin caravan route - outside orlan west gate";
  calendar.clock_hours = 3;
  pay_guards_dispatch();
  EXPECT_EQ(calendar.clock_minutes, 1);
  EXPECT_EQ(route_passes.orlan_route_pass, 2) << "the Orlan guards take the fee at any hour";
  // Drops the text of the Orlan payment, so that the last comparison sees only the answer from the
  // square.
  screen();
  world.location = "village square";
  pay_guards_dispatch();
  EXPECT_EQ(screen(), "There are no guards to pay here.\n");
}

TEST_F(GuardTest, ChatterComesOnTheOneRollInTwenty) {
  // A first roll of 0 keeps the guards silent; a first roll of 1 makes them speak, and a second
  // roll, here 10, then picks the remark.
  rolls({0});
  guard_chatter();
  EXPECT_EQ(screen(), "");
  rolls({1, 10});
  guard_chatter();
  EXPECT_EQ(screen(),
            "A guard mutters: Saw a wizard in the tavern last eve. Turned his ale into gold\u2014drank it anyway.\n");
  EXPECT_EQ(console.text_in(8),
            "A guard mutters: Saw a wizard in the tavern last eve. Turned his ale into gold\u2014drank it anyway.\n");
}

}  // namespace
