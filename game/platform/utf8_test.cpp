// Strict UTF-8: which byte strings are characters.
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character the decoder gives for the bytes.
std::u32string decoded(std::string_view bytes) {
  // One decoder is kept for the whole string, since a character's state has to last from byte to
  // byte.
  platform::Utf8Decoder decoder;
  std::u32string out;
  for (char c : bytes) {
    char32_t code = 0;
    // Dropped bytes and cuts leave no trace in the result, so a broken string can still give
    // characters; the validity check has to be made apart from this.
    if (decoder.feed(static_cast<unsigned char>(c), code) == platform::Utf8Decoder::Step::character) out += code;
  }
  return out;
}

TEST(Utf8, OnlyTheValidFormsAreCharacters) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string characters;
    bool valid;
  };
  // In f4 90 80 80 the lead allows only 80 to 8f next, so 90 cuts it and is then dropped as a
  // stray byte itself, as are both 80s: no character comes out. The literals with a stray byte
  // before "a" are split in two because a hex escape would otherwise take the letter as another
  // digit.
  const std::vector<Case> cases = {
      {"ascii", "ab", U"ab", true},
      {"edges of the two-byte form", "\xc2\x80\xdf\xbf", U"\u0080\u07ff", true},
      {"edges of the three-byte form", "\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf", U"\u0800\ud7ff\ue000\uffff",
       true},
      {"edges of the four-byte form", "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", U"\U00010000\U0010ffff", true},
      {"old six-byte form", "\xfc\xb4\xa2\x8f\x81\xa2", U"", false},
      {"old five-byte form", "\xf8\x88\x80\x80\x80", U"", false},
      {"above U+10FFFF", "\xf4\x90\x80\x80", U"", false},
      {"over-long two bytes", "\xc0\xaf\xc1\xbf", U"", false},
      {"over-long three bytes", "\xe0\x9f\xbf", U"", false},
      {"over-long four bytes", "\xf0\x8f\xbf\xbf", U"", false},
      {"surrogates", "\xed\xa0\x80\xed\xbf\xbf", U"", false},
      {"stray continuation",
       "\x80"
       "a",
       U"a", false},
      {"stray lead then a letter",
       "\xc3"
       "a",
       U"a", false},
      {"stray lead then a character", "\xe2\xc3\xa9", U"\u00e9", false},
      {"cut at the end", "a\xf0\x9f\x98", U"a", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both checks are needed: a stray lead before a letter still gives the letter, yet the string
    // as a whole is not valid.
    EXPECT_EQ(decoded(c.bytes), c.characters);
    EXPECT_EQ(platform::valid_utf8(c.bytes), c.valid);
  }
}

TEST(Utf8, PlainTextIsValidAndHoldsNoControlCharacter) {
  struct Case {
    const char* name;
    std::string bytes;
    bool plain;
  };
  // The pairs around the limits matter most: c2 9f decodes to 0x9f, the last control character,
  // and c2 a0 to 0xa0, the first code allowed after them. Empty text passes because no byte fails
  // and nothing is left pending.
  const std::vector<Case> cases = {
      {"words", "look north", true},
      {"accents and beyond", "caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x98\x80", true},
      {"no-break space, the first after the controls", "\xc2\xa0", true},
      {"nothing", "", true},
      {"tab", "a\tb", false},
      {"escape", "\x1b[5~", false},
      {"delete", "a\x7f", false},
      {"C1 control", "\xc2\x80", false},
      {"last C1 control", "\xc2\x9f", false},
      {"invalid", "\xf4\x90\x80\x80", false},
      {"cut at the end", "a\xc3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::plain_text(c.bytes), c.plain);
  }
}

TEST(Utf8, ACutKeepsWholeCharactersOnly) {
  struct Case {
    const char* name;
    std::string bytes;
    size_t max_bytes;
    size_t kept;
  };
  // With two euro signs and a limit of 4, the byte at index 3 is the lead e2; 3 + 3 is past 4, so
  // 3 bytes stay. With a limit of 5 the search first steps over the continuation byte at index 4
  // and ends at the same lead. Five bytes of "a" and four stray 80s stay whole, because the search
  // gives up after four bytes without reaching the "a".
  const std::vector<Case> cases = {
      {"short text", "look", 10, 4},
      {"ascii cut", "look", 2, 2},
      {"a cut between characters", "\xe2\x82\xac\xe2\x82\xac", 3, 3},
      {"a cut after the lead byte", "\xe2\x82\xac\xe2\x82\xac", 4, 3},
      {"a cut before the last byte", "\xe2\x82\xac\xe2\x82\xac", 5, 3},
      {"a four-byte character cut", "a\xf0\x9f\x98\x80", 4, 1},
      {"a four-byte character whole", "a\xf0\x9f\x98\x80", 5, 5},
      {"a two-byte character cut", "ab\xc3\xa9", 3, 2},
      {"cut to nothing", "\xe2\x82\xac", 2, 0},
      {"a character cut short already", "ab\xe2\x82", 10, 2},
      {"stray continuation bytes stay", "a\x80\x80\x80\x80", 5, 5},
      {"an ascii letter before stray bytes stays", "abc\x80", 3, 3},
      {"nothing to cut", "", 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t kept = platform::utf8_cut(c.bytes, c.max_bytes);
    EXPECT_EQ(kept, c.kept);
  }
  // The name the cap once broke: 25,000 euro signs keep as many whole ones as fit.
  std::string euros;
  for (int i = 0; i < 25000; ++i) euros += "\xe2\x82\xac";
  // The text is 75,000 bytes long. 65,536 is 3 * 21,845 + 1, so the limit falls one byte into a
  // character and 65,535 bytes are kept.
  const size_t kept = platform::utf8_cut(euros, 65536);
  EXPECT_EQ(kept, 65535u);
  // The length alone would not show a broken end; decoding the kept part does.
  EXPECT_TRUE(platform::valid_utf8(std::string_view(euros).substr(0, kept)));
}

// Each form at the edges of its range is written as the decoder reads it back.
TEST(Utf8, ACodePointIsWrittenInTheFormItIsReadIn) {
  struct Case {
    char32_t code;
    std::string_view bytes;
  };
  // The codes sit on both sides of each step in length: 0x7f and 0x80, 0x7ff and 0x800, 0xffff and
  // 0x10000. 0xd7ff and 0xe000 are the neighbours of the surrogates, which have no valid form.
  const Case cases[] = {
      {0x41, "A"},
      {0x7f, "\x7f"},
      {0x80, "\xc2\x80"},
      {0x7ff, "\xdf\xbf"},
      {0x800, "\xe0\xa0\x80"},
      {0xd7ff, "\xed\x9f\xbf"},
      {0xe000, "\xee\x80\x80"},
      {0xffff, "\xef\xbf\xbf"},
      {0x10000, "\xf0\x90\x80\x80"},
      {0x10ffff, "\xf4\x8f\xbf\xbf"},
  };
  for (const Case& c : cases) {
    // The cast makes the trace print a number; a char32_t is not meant for a narrow character
    // stream.
    SCOPED_TRACE(static_cast<unsigned>(c.code));
    // The text starts non-empty so that the check also shows that append_utf8 adds to it and does
    // not replace it.
    std::string written = "x";
    platform::append_utf8(written, c.code);
    EXPECT_EQ(written, "x" + std::string(c.bytes));
    platform::Utf8Decoder decoder;
    // feed writes read only when the last byte completes the character. Had the bytes given none,
    // it would stay 0, which matches no case here.
    char32_t read = 0;
    for (char byte : c.bytes) decoder.feed(static_cast<unsigned char>(byte), read);
    EXPECT_EQ(read, c.code);
  }
}

}  // namespace
