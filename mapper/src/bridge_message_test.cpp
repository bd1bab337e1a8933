// Bridge messages: every message with an id gets an answer, whatever else is wrong with it.
#include "bridge_message.h"

#include <gtest/gtest.h>

#include "file_io.h"

namespace mapper {
namespace {
using nlohmann::json;

// Feeds whole message texts to answer_message and checks both the reply and what reached the
// runner. The fixture's answer() passes a runner that records each call and succeeds with "ran",
// so a test can tell a command that ran from a message refused before it. The tests cover good
// calls, broken messages that still get an error under their id, the two caps on depth and size,
// and messages that get no reply.
struct Call {
  std::string kind;
  std::string command;
  json args;
};

class BridgeMessageTest : public ::testing::Test {
 protected:
  std::vector<Call> calls;

  // The views are copied into strings because they need not outlive the runner call, while calls
  // is read after answer_message has returned.
  std::optional<BridgeReply> answer(std::string_view text) {
    return answer_message(text, [this](std::string_view kind, std::string_view command, const json& args) {
      calls.push_back({std::string(kind), std::string(command), args});
      return Outcome::success("ran");
    });
  }
};

// Builds balanced brackets, so depth 2 gives [[]]. The text is valid JSON, and depth is the one
// thing that can be wrong with it.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(BridgeMessageTest, ACallReachesTheRunnerWithItsArguments) {
  const auto r = answer(R"({"id":1,"kind":"invoke","command":"read_text_file","args":{"path":"brv-map-room.txt"}})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->id, 1);
  EXPECT_EQ(r->outcome.value, "ran");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, "invoke");
  EXPECT_EQ(calls[0].command, "read_text_file");
  EXPECT_EQ(calls[0].args, (json{{"path", "brv-map-room.txt"}}));
  ASSERT_TRUE(answer(R"({"id":2,"kind":"window","command":"minimize"})"));
  // The second message has no args key, yet the runner still gets an object it can look keys up
  // in.
  EXPECT_EQ(calls[1].args, json::object()) << "no arguments read as none";
}

TEST_F(BridgeMessageTest, EveryBadMessageWithAnIdIsAnsweredWithAnError) {
  struct Case {
    std::string text;
    json id;
    std::string error;
  };
  // A million levels would exhaust the stack of a reader that recursed per level without a limit.
  const std::string deep = nested(1'000'000);
  // The first three texts are not valid JSON, yet a comma, a space or a brace after the number
  // shows that the id has ended. The later ones put the deep value before or after the id, and
  // also beside an id of the wrong type, where the depth error wins.
  const Case cases[] = {
      {R"({"id":7,"kind":"invoke","command":"read_te)", 7, "invalid message: not valid JSON"},
      {R"({"id":7 , "kind")", 7, "invalid message: not valid JSON"},
      {" {\n\"id\" :\t12}x", 12, "invalid message: not valid JSON"},
      {R"({"id":"8","kind":"invoke","command":"stop_game"})", "8", "invalid message: the id must be a number"},
      {R"({"id":3,"kind":"invoke","command":"write_game_input","args":)" + deep + "}", 3,
       "invalid message: nested too deeply"},
      {R"({"id":4,"kind":)" + deep + "}", 4, "invalid message: nested too deeply"},
      {R"({"kind":"invoke","id":5,"args":{"a":)" + deep + "}}", 5, "invalid message: nested too deeply"},
      {R"({"id":6,"args":)" + nested(max_message_depth) + "}", 6, "invalid message: nested too deeply"},
      {R"({"id":"x","args":)" + deep + "}", "x", "invalid message: nested too deeply"},
  };
  for (const Case& c : cases) {
    const auto r = answer(c.text);
    ASSERT_TRUE(r) << c.text.substr(0, 60);
    EXPECT_EQ(r->id, c.id) << c.text.substr(0, 60);
    EXPECT_FALSE(r->outcome.ok);
    EXPECT_EQ(r->outcome.error(), c.error) << c.text.substr(0, 60);
  }
  EXPECT_TRUE(calls.empty()) << "no bad message runs a command";
}

TEST_F(BridgeMessageTest, NestingUpToTheCapIsAccepted) {
  // The message object counts as one level, so 31 brackets inside it make exactly 32. The error
  // table's nested(max_message_depth) makes 33 and is refused.
  const auto r = answer(R"({"id":6,"args":)" + nested(max_message_depth - 1) + "}");
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->outcome.ok) << r->outcome.value;
  ASSERT_EQ(calls.size(), 1u);
}

TEST_F(BridgeMessageTest, AMessageOverTheSizeCapIsRefusedUnread) {
  std::string text =
      R"({"id":9,"kind":"invoke","command":"write_text_file","args":{"path":"brv-map-room.txt","content":")";
  // The content alone fills the cap, so the keys around it push the text over. The id stands at
  // the front, and the reply must still carry it.
  text.append(max_message_bytes, 'x');
  text += "\"}}";
  const auto r = answer(text);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->id, 9);
  EXPECT_EQ(r->outcome.error(), "invalid message: too large");
  EXPECT_TRUE(calls.empty());
  static_assert(max_message_bytes >= 2 * max_write_bytes, "room for the largest write with its escapes");
}

// Without an id there is no one to answer; an id is taken from a broken message only when it is surely whole.
TEST_F(BridgeMessageTest, MessagesWithoutACertainIdAreDropped) {
  // In {"id":12 the number may have been cut short, so 12 is not certain. A broken text whose id
  // comes after another key is dropped too, as are fractions, negative numbers, leading zeros and
  // a 17-digit id.
  const std::string dropped[] = {
      "hello",
      "",
      R"([{"id":1,"kind":"invoke","command":"stop_game"}])",
      R"("{\"id\":1}")",
      R"({"kind":"invoke","command":"stop_game"})",
      R"({"id":null,"kind":"invoke","command":"stop_game"})",
      R"({"id":[1],"kind":"invoke","command":"stop_game"})",
      R"({"id":12)",
      R"({"id":1.5,"ki)",
      R"({"id":-2,"ki)",
      R"({"id":012,"ki)",
      R"({"kind":"invoke","id":5,"comm)",
      R"({"id":12345678901234567,"ki)",
      nested(1'000'000),
  };
  for (const std::string& text : dropped) EXPECT_FALSE(answer(text)) << text.substr(0, 60);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace mapper
