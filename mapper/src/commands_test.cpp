// The dispatcher: names matched exactly, arguments read by key, errors before any body runs.
#include "commands.h"

#include <gtest/gtest.h>

#include "testing/event_log.h"
#include "testing/file_helpers.h"
#include "testing/temp_folder.h"

namespace mapper {
namespace {
using nlohmann::json;

// Drives dispatch_command with real folders, a real session state and an event log in place of the
// window. One test checks the exact argument error texts, one the lenient cases such as extra keys
// and nulls, and one walks through the file commands in an order where later calls depend on files
// written by earlier ones. TearDown stops the session and waits on the log before the fixture's
// members go away.
class CommandsTest : public ::testing::Test {
 protected:
  testing::TempFolder mapper_folder;
  testing::TempFolder working_folder;
  GameSessionState state;
  testing::EventLog log;
  // Declared last because it holds a reference to state and a sink from log, and members are built
  // in order of declaration. The key text is 40 ASCII characters, the length init_app_file_cipher
  // demands.
  CommandContext context{
      {mapper_folder.path(), working_folder.path()}, "brisvane-mapper:app-data:key-text:2.0.0!", state, log.sink()};

  void TearDown() override {
    stop_session(state);
    EXPECT_TRUE(log.wait_for_every_end());
  }
  Outcome call(std::string_view name, const json& args) { return dispatch_command(context, name, args); }
};

TEST_F(CommandsTest, ArgumentErrorsNameTheKeyAndTheCommand) {
  struct Case {
    std::string command;
    json args;
    std::string error;
  };
  // Numbers written as C++ ints are stored signed, so 70000 and -1 both go through the signed
  // range check in as_number. The json() row passes null instead of an object, which Args treats
  // as having no keys, and Read_Text_File shows that letter case matters.
  const Case cases[] = {
      {"resize_game_terminal",
       {{"cols", 80}},
       "invalid args `rows` for command `resize_game_terminal`: missing required key"},
      {"resize_game_terminal",
       {{"cols", 70000}, {"rows", 20}},
       "invalid args `cols` for command `resize_game_terminal`: expected a whole number from 0 to 65535"},
      {"resize_game_terminal",
       {{"cols", -1}, {"rows", 20}},
       "invalid args `cols` for command `resize_game_terminal`: expected a whole number from 0 to 65535"},
      {"resize_game_terminal",
       {{"cols", 1.5}, {"rows", 20}},
       "invalid args `cols` for command `resize_game_terminal`: expected a whole number from 0 to 65535"},
      {"read_text_file", {{"path", 5}}, "invalid args `path` for command `read_text_file`: expected a string"},
      {"write_app_file",
       {{"path", "brv-journal-backup.json"}},
       "invalid args `content` for command `write_app_file`: missing required key"},
      {"write_game_input", json::object(), "invalid args `input` for command `write_game_input`: missing required key"},
      {"start_game",
       {{"rows", "20"}},
       "invalid args `rows` for command `start_game`: expected a whole number from 0 to 65535"},
      {"start_game", {{"path", 3}}, "invalid args `path` for command `start_game`: expected a string"},
      {"file_signature", json(), "invalid args `path` for command `file_signature`: missing required key"},
      {"Read_Text_File", {{"path", "brv-map-room.txt"}}, "command Read_Text_File not found"},
      {"open_shell", json::object(), "command open_shell not found"},
  };
  for (const Case& c : cases) {
    const Outcome r = call(c.command, c.args);
    EXPECT_FALSE(r.ok) << c.command << " " << c.args;
    EXPECT_EQ(r.error(), c.error) << c.args;
  }
  // Two of the rows name start_game, so an event in the log would show that its body had run.
  EXPECT_TRUE(log.events().empty()) << "no body ran";
}

TEST_F(CommandsTest, ExtraKeysAreIgnoredAndNullMeansAbsent) {
  testing::put_file(working_folder.path() / "brv-map-room.txt", "[area - room]\n");
  EXPECT_EQ(call("read_text_file", {{"path", "brv-map-room.txt"}, {"unused", true}}).value, "[area - room]\n");
  // Puts the fake game in the working folder under the name brv, since start_game is then called
  // without a path.
  std::filesystem::create_symlink(BRV_FAKE_GAME, working_folder.path() / "brv");
  const Outcome started = call("start_game", {{"cols", nullptr}, {"rows", nullptr}, {"path", nullptr}});
  ASSERT_TRUE(started.ok) << started.value;
  // The size expected when cols and rows are null. Waiting for this output also makes sure the
  // game is up before the resize and input calls.
  ASSERT_TRUE(log.wait_for_output("size 120x18"));
  // Zero and 65535 are the two ends of the accepted range, both included.
  EXPECT_TRUE(call("resize_game_terminal", {{"cols", 0}, {"rows", 65535}}).ok);
  // An empty string is still a string, so it counts as given and does not raise "missing required
  // key".
  EXPECT_TRUE(call("write_game_input", {{"input", ""}}).ok);
  EXPECT_TRUE(call("stop_game", json::object()).ok);
}

TEST_F(CommandsTest, EachCommandReachesItsBody) {
  // This must come before the write: the file does not exist yet, and the answer is a null value.
  EXPECT_TRUE(call("read_text_file_tail", {{"path", "brv-map-room.txt"}}).value.is_null());
  EXPECT_TRUE(call("write_text_file", {{"path", "brv-map-room.txt"}, {"content", "x"}}).ok);
  EXPECT_EQ(call("file_signature", {{"path", "brv-map-room.txt"}}).value.get<std::string>().substr(0, 2), "1:");
  const Outcome all = call("status_file_signatures", {{"unused", 1}});
  EXPECT_EQ(all.value["brv-map-room.txt"].get<std::string>().substr(0, 2), "1:");
  // Files that do not exist keep their entry with a null value, which is why the size below is
  // five although one file was written.
  EXPECT_TRUE(all.value["brv-map-skills.txt"].is_null());
  EXPECT_EQ(all.value.size(), 5u);
  EXPECT_TRUE(call("write_app_file", {{"path", "brv-journal-backup.json"}, {"content", "[]"}}).ok);
  EXPECT_EQ(call("read_app_file", {{"path", "brv-journal-backup.json"}}).value, "[]");
  EXPECT_TRUE(call("write_encrypted_app_file", {{"path", "data.dat"}, {"content", "{\"a\":1}"}}).ok);
  EXPECT_EQ(call("read_encrypted_app_file", {{"path", "data.dat"}}).value, "{\"a\":1}");
  // No session was started in this test. The error is the body's own, which shows the argument was
  // accepted and the call got through.
  EXPECT_EQ(call("write_game_input", {{"input", "n\r"}}).error(), "Game session is not running.");
}

}  // namespace
}  // namespace mapper
