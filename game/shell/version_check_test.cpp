/*
 * Checks the parsing of published versions, the notices built on it, and how the title menu
 * behaves when the network fails or never answers. Most tests replace the page fetcher with one
 * that returns a prepared page, so the real path from fetch through parse to printed line runs
 * without a network. Reading the screen also empties it, so each comparison covers only what was
 * printed since the last one. Tests that look at the error stream swap its buffer for a local one
 * and must put the old one back before the local one goes.
 */
#include "shell/version_check.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>

#include "platform/net.h"
#include "shell/shell_state.h"
#include "shell/title_menu.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"

namespace {

class VersionCheck : public harness::GameTest {
 protected:
  void serve(std::optional<std::string> page) {
    // The lambda holds its own copy of the page, because it is called after serve has returned. It
    // answers with that page whatever the address, and with nothing when given nullopt, which
    // stands for a failed fetch.
    platform::set_fetcher([page](const std::string& url) {
      EXPECT_TRUE(url.starts_with("https://"));
      return page;
    });
  }
};

// The marker division and the text after it share one parent, as the parser looks for the number
// among the marker's later siblings.
std::string page_with(std::string_view marker, std::string_view after) {
  return "<html><body><div><div>" + std::string(marker) + "</div>" + std::string(after) + "</div></body></html>";
}

TEST_F(VersionCheck, ParsesTheNumberThatFollowsTheMarkerDivision) {
  struct Case {
    std::string page;
    int version;
  };
  // The failing rows each break one step: a number nested too deep, a number inside the marker's
  // own division, a word, a number too large for an int, and pages with no marker.
  const Case cases[] = {
      {page_with("Game Version = ", "<div>1004</div>"), 1004},
      {page_with("Game Version = ", "\n  <!-- x --> <div>\n1004 beta </div>"), 1004},
      {page_with("Game Version = ", "1005"), 1005},
      {page_with("Game Version = ", "<div><b>1004</b></div>"), -1},
      {"<div>Game Version = 1004</div>", -1},
      {page_with("Game Version = ", "<div>soon</div>"), -1},
      {page_with("Game Version = ", "<div>99999999999</div>"), -1},
      {"", -1},
      {"<<<not html at all", -1},
  };
  for (const Case& c : cases) {
    std::string found;
    EXPECT_EQ(parse_game_version(c.page, found), c.version) << c.page;
  }
  std::string found;
  EXPECT_EQ(parse_game_version(page_with("Game Version = ", "<div> 1004 beta </div>"), found), 1004);
  // The text comes back with its blanks, though the number was read from a trimmed copy.
  EXPECT_EQ(found, " 1004 beta ");
  EXPECT_EQ(parse_save_version(page_with("Save Version = ", "<div>1001</div>"), found), 1001);
  // The save parser does not settle for the game's marker, even with a valid number behind it.
  EXPECT_EQ(parse_save_version(page_with("Game Version = ", "<div>1001</div>"), found), -1);
}

TEST_F(VersionCheck, GameNoticeOnlyForANewerVersionAndNeverWithThePageText) {
  // The script element splits the division's content, so its first text child is "1004 " and only
  // the number reaches the notice.
  serve(page_with("Game Version = ", "<div>1004 <script>evil</script></div>"));
  EXPECT_EQ(check_game_version(1003), 1);
  EXPECT_EQ(screen(), "Updated version available:1004\nDownload via: https://brisvane.example/\n");
  for (std::string_view published : {"1003", "1002"}) {
    serve(page_with("Game Version = ", "<div>" + std::string(published) + "</div>"));
    EXPECT_EQ(check_game_version(1003), 0);
  }
  serve(std::nullopt);
  EXPECT_EQ(check_game_version(1003), 0);
  serve("<html>garbage");
  EXPECT_EQ(check_game_version(1003), 0);
  // Covers the four checks since the notice was read: an equal version, an older one, a failed
  // fetch and a page without a marker.
  EXPECT_EQ(screen(), "");
}

TEST_F(VersionCheck, SaveNoticeForNewerAndUpToDateLineForEqual) {
  serve(page_with("Save Version = ", "<div>1002</div>"));
  EXPECT_TRUE(check_save_version(1001));
  EXPECT_EQ(
      screen(),
      "Update your save game.\nSee the following url for more information: https://brisvane.example/save-update.html\n");
  serve(page_with("Save Version = ", "<div>1001</div>"));
  EXPECT_FALSE(check_save_version(1001));
  EXPECT_EQ(screen(), "Your save game is up to date with the latest version.\n");
  // An older number and a failed fetch, which counts as -1, both miss the two messages and print
  // nothing.
  serve(page_with("Save Version = ", "<div>1000</div>"));
  EXPECT_FALSE(check_save_version(1001));
  serve(std::nullopt);
  EXPECT_FALSE(check_save_version(1001));
  EXPECT_EQ(screen(), "");
}

// The developer lines name what the page held, but never pass a terminal code on from it.
TEST_F(VersionCheck, GameMasterModeShowsTheFoundDivisionAndTheTextThatIsNoNumber) {
  struct Case {
    std::string_view id;
    int mode;
    bool game;  // the game-version parse, else the save-version one
    std::string page;
    std::string shown, errors;
  };
  // The "Found" line comes from the search that both parsers share, while the conversion error is
  // reported for the game version only, so save_no_number expects no error text. In game_no_number
  // the escape and bell characters are dropped and the printable rest of the sequence stays, which
  // leaves "soon]0;x".
  const Case cases[] = {
      {"game_number", 1, true, page_with("Game Version = ", "<div>1004</div>"),
       "Found <div> with 'Game Version = ': Game Version = \n", ""},
      {"save_number", 1, false, page_with("Save Version = ", "<div>1001</div>"),
       "Found <div> with 'Save Version = ': Save Version = \n", ""},
      {"game_no_number", 1, true, page_with("Game Version = ", "<div> soon\x1b]0;x\x07 </div>"),
       "Found <div> with 'Game Version = ': Game Version = \n", "Error converting game version to int: soon]0;x\n"},
      {"save_no_number", 1, false, page_with("Save Version = ", "<div>soon</div>"),
       "Found <div> with 'Save Version = ': Save Version = \n", ""},
      {"marker_with_codes", 1, true, page_with("\x1b[2JGame Version = \x1b[31m", "<div>7</div>"),
       "Found <div> with 'Game Version = ': [2JGame Version = [31m\n", ""},
      {"player_mode", 0, true, page_with("Game Version = ", "<div>soon</div>"), "", ""},
  };
  for (const Case& c : cases) {
    world.gm_mode = c.mode;
    std::ostringstream errors;
    std::streambuf* saved = std::cerr.rdbuf(errors.rdbuf());
    std::string found;
    if (c.game) parse_game_version(c.page, found);
    else parse_save_version(c.page, found);
    // Put back before errors goes out of scope at the end of each pass; std::cerr would otherwise
    // write into a destroyed buffer.
    std::cerr.rdbuf(saved);
    EXPECT_EQ(screen(), c.shown) << c.id;
    EXPECT_EQ(errors.str(), c.errors) << c.id;
  }
  world.gm_mode = 0;
}

// Stands for a name lookup that never answers: holds every fetch until the test opens it.
class Gate {
 public:
  // Waits on the flag, not on the signal alone, so a fetch that arrives after the gate was opened
  // passes at once.
  void hold() {
    std::unique_lock lock(mutex_);
    // Capped, so that a fetch that is not left behind ends the test as a failure instead of hanging it.
    opened_.wait_for(lock, std::chrono::seconds(2), [this] { return open_; });
  }
  void open() {
    // The flag changes under the lock, so a waiter cannot check it, miss the signal and then sleep
    // on.
    std::lock_guard lock(mutex_);
    open_ = true;
    opened_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

TEST_F(VersionCheck, ALookupThatNeverAnswersHoldsTheTitleNoLongerThanTheLimitForBothChecks) {
  using namespace std::chrono_literals;
  constexpr auto limit = 400ms;
  // Shared ownership, copied into the fetcher: the abandoned fetch may still be using the gate and
  // the counter after this test has returned.
  auto gate = std::make_shared<Gate>();
  auto fetches = std::make_shared<std::atomic<int>>(0);
  // Its late answer would announce both updates: it must never reach the screen.
  const std::string late = page_with("Save Version = ", "<div>9999</div>") + page_with("Game Version = ", "9999");
  platform::set_fetcher(
      [gate, fetches, late](const std::string&) {
        ++*fetches;
        gate->hold();
        return std::optional<std::string>(late);
      },
      limit);
  type("3");
  std::ostringstream errors;
  std::streambuf* saved = std::cerr.rdbuf(errors.rdbuf());
  const auto start = std::chrono::steady_clock::now();
  title_menu();
  const auto waited = std::chrono::steady_clock::now() - start;
  std::cerr.rdbuf(saved);
  gate->open();
  EXPECT_GE(waited, limit);
  // Both checks together stay under 800 ms, so the second cannot have waited out a full limit of
  // its own; the single fetch counted below agrees.
  EXPECT_LT(waited, 2 * limit);
  EXPECT_EQ(fetches->load(), 1);
  EXPECT_EQ(shell_state.quit_flag, 2);
  EXPECT_EQ(screen().find("Update"), std::string::npos);
  // Each check leaves its own failure line, although only one fetch was made.
  EXPECT_EQ(errors.str(),
            "curl_easy_perform() failed: Timeout was reached\n"
            "curl_easy_perform() failed: Timeout was reached\n");
}

// A plain-http address is refused by the library itself, before any name is looked up.
TEST_F(VersionCheck, AFailedFetchLeavesTheLibrarysOwnLineOnTheErrorStream) {
  platform::set_fetcher(nullptr);
  std::ostringstream errors;
  std::streambuf* saved = std::cerr.rdbuf(errors.rdbuf());
  const std::string page = http_get("http://brisvane.example/version.html");
  std::cerr.rdbuf(saved);
  EXPECT_EQ(page, "");
  // Only the start of the line is compared, because the reason after it is worded by the library.
  EXPECT_TRUE(errors.str().starts_with("curl_easy_perform() failed: ")) << errors.str();
  EXPECT_TRUE(errors.str().ends_with("\n"));
  EXPECT_EQ(screen(), "");
}

}  // namespace
