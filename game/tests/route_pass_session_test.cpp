// The guard posts' daily passes in whole turns: refused without one, paid once a day, through the tower with one.
#include <string>
#include <vector>

#include "tests/harness/turn_test.h"
#include "time/daily_refresh.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// The line break inside "and \ngo" is part of the tower's wording. The other posts print the
// sentence without it and are matched by their own text further down.
constexpr std::string_view thornwick_pass_line =
    "You can pass through now traveller, keep in mind this is a daily pass, you can come and \ngo until midnight "
    "passes, after which you will have to pay again.\n";
// Stops at "Type " because the command after it is printed in another colour and so forms a
// separate run. Tests on plain text add the command themselves.
constexpr std::string_view fee_notice = "You can not pass this way without paying the guards fee. \nType ";
constexpr std::string_view already_paid = "You have already paid for today, no need to pay again.\n";

// A pass field holds 1 while the player has no pass and 2 once it is paid for. play_turns gives
// back only the text of its own lines, so counts start afresh with each call.
class RoutePassSession : public harness::TurnTest {
 protected:
  // The search resumes one character after a match, so overlapping matches count as well: "aa"
  // occurs twice in "aaa".
  static std::size_t count(const std::string& text, std::string_view piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
  }
};

TEST_F(RoutePassSession, TheTowerGuardsTakeTheFeeOnceAndLetThePlayerEast) {
  world.location = "guard tower thornwick side";
  calendar.clock_hours = 3;  // the tower has no closing time
  std::string text = play_turns({"e"});
  EXPECT_EQ(world.location, "guard tower thornwick side");
  EXPECT_NE(text.find(std::string(fee_notice) + "talk to guards.\n"), std::string::npos) << text;

  // Both payments are played in one run, so their replies share one text and the order of grant
  // and refusal can be checked.
  text = play_turns({"pay guards", "pay guards"});
  EXPECT_EQ(count(text, thornwick_pass_line), 1u) << text;
  EXPECT_EQ(count(text, already_paid), 1u) << text;
  EXPECT_LT(text.find(thornwick_pass_line), text.find(already_paid));
  EXPECT_EQ(route_passes.thornwick_route_pass, 2);
  EXPECT_EQ(route_passes.esu_route_pass, 1) << "a pass opens its own post only";

  play_turns({"e"});
  EXPECT_EQ(world.location, "near guard tower");
  play_turns({"w"});
  EXPECT_EQ(world.location, "guard tower thornwick side");
}

TEST_F(RoutePassSession, TheRefusalIsGreyWithTheCommandInYellow) {
  world.location = "tenate caravan route - outside tenate south gate";
  play_turns({"gate"});
  EXPECT_EQ(world.location, "tenate caravan route - outside tenate south gate");
  // A run is a stretch of text in one colour. The scan below ends at the size of the list when the
  // notice is absent.
  const std::vector<harness::Segment> runs = console.runs();
  std::size_t at = 0;
  while (at < runs.size() && runs[at].text.find(fee_notice) == std::string::npos) ++at;
  // Guards the two runs read after the notice, and fails with the transcript when the notice never
  // came.
  ASSERT_LT(at + 2, runs.size()) << console.transcript();
  // Compares the whole run, so other grey text joined to the notice would fail here. For the run
  // after the command only the first two characters are compared, since more grey text may follow
  // the full stop.
  EXPECT_EQ(runs[at], (harness::Segment{std::string(fee_notice), 8}));
  EXPECT_EQ(runs[at + 1], (harness::Segment{"talk to guards", 6}));
  EXPECT_EQ(runs[at + 2].attribute, 8);
  EXPECT_EQ(runs[at + 2].text.substr(0, 2), ".\n");
}

TEST_F(RoutePassSession, TheDayChangeEndsThePassAndTheGuardsGrantAgain) {
  world.location = "near guard tower";
  calendar.clock_hours = 12;
  std::string text = play_turns({"pay guards"});
  EXPECT_EQ(count(text, thornwick_pass_line), 1u) << text;
  // Called directly, which saves playing the clock round to midnight.
  do_daily_refresh();
  ASSERT_EQ(route_passes.thornwick_route_pass, 1) << "the day change took the pass";
  // The "w" is tried before paying, and the player is still near the tower afterwards, so the
  // expired pass closes the way from the east side too.
  text = play_turns({"w", "pay guards"});
  EXPECT_EQ(world.location, "near guard tower");
  EXPECT_EQ(count(text, thornwick_pass_line), 1u) << text;
  EXPECT_EQ(count(text, already_paid), 0u);
  EXPECT_EQ(route_passes.thornwick_route_pass, 2);
}

TEST_F(RoutePassSession, EachPostGrantsItsOwnPassAndRefusesASecondPayment) {
  struct Case {
    std::string_view room;
    // A pointer to member lets each row name the pass field it expects to change, read back below
    // as route_passes.*c.pass.
    int RoutePasses::*pass;
    std::string_view welcome;
  };
  const Case cases[] = {
      {"thornwick caravan route - esu west gate", &RoutePasses::esu_route_pass, "Welcome to Esu trading post. "},
      {"tenate caravan route - outside tenate south gate", &RoutePasses::tenate_route_pass,
       "Welcome to the town of Tenate. "},
      {"orlan caravan route - outside orlan north gate", &RoutePasses::orlan_route_pass, "Welcome to town of Orlan. "},
  };
  calendar.clock_hours = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room));
    world.location = std::string(c.room);
    const std::string text = play_turns({"pay guards", "pay guards"});
    EXPECT_EQ(count(text, c.welcome), 1u) << text;
    // The posts differ in whether this sentence begins with a small or a capital "you". The search
    // is case-sensitive, so no sentence is counted twice and the sum must be one.
    EXPECT_EQ(count(text, "you can come and go until midnight passes, after which you will have to pay again.\n") +
                  count(text, "You can come and go until midnight passes, after which you will have to pay again.\n"),
              1u);
    EXPECT_EQ(count(text, already_paid), 1u);
    EXPECT_EQ(route_passes.*c.pass, 2);
  }
  // Paying at three other posts must leave the tower's own pass unpaid.
  EXPECT_EQ(route_passes.thornwick_route_pass, 1);
}

}  // namespace
