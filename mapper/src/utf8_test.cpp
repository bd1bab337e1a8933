// Lossy decoding by maximal subparts, and a stream that never cuts a character between chunks.
#include "utf8.h"

#include <gtest/gtest.h>

namespace mapper {
namespace {

const std::string fffd = "\xEF\xBF\xBD";

TEST(Utf8, DecodesWithOneReplacementPerMaximalSubpart) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\xE2\x82", fffd},  // a cut three-byte character
      {"\xE2\x82"
       "A",
       fffd + "A"},
      {"\xF0\x80\x80", fffd + fffd + fffd},  // overlong lead: each byte alone
      {"\xED\xA0\x80", fffd + fffd + fffd},  // a surrogate
      {"\x80\xBF", fffd + fffd},             // stray continuation bytes
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
      {"\xC0\xAF", fffd + fffd},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode_utf8_lossy(c.in), c.out) << c.in;
    EXPECT_EQ(is_valid_utf8(c.in), c.in == c.out) << c.in;
  }
}

TEST(Utf8, StreamCarriesACutCharacterIntoTheNextChunk) {
  Utf8Stream stream;
  EXPECT_EQ(stream.feed("caf\xC3"), "caf");
  EXPECT_EQ(stream.feed("\xA9!"), "\xC3\xA9!");
  EXPECT_EQ(stream.feed("\xF0\x9F"), "");
  EXPECT_EQ(stream.feed("\x97"), "");
  EXPECT_EQ(stream.feed("\xBA end"), "\xF0\x9F\x97\xBA end");
  EXPECT_EQ(stream.feed("\xE2\x82"), "");
  EXPECT_EQ(stream.finish(), fffd);  // the stream ended inside a character
}

TEST(Utf8, StreamDoesNotHoldBackBytesThatCanNeverComplete) {
  Utf8Stream stream;
  EXPECT_EQ(stream.feed("a\xE0\x80"), "a" + fffd + fffd);
  EXPECT_EQ(stream.feed("\xFF"), fffd);
  EXPECT_EQ(stream.finish(), "");
}

}  // namespace
}  // namespace mapper
