// The mapper's files stay plain UTF-8: control codes dropped, broken bytes replaced.
#include "mapper_link/plain_text.h"

#include <gtest/gtest.h>

#include "mapper_link/status_files.h"
#include "platform/files.h"
#include "tests/harness/game_test.h"

namespace {

// Feeds plain_file_text good text, terminal codes and malformed bytes, then checks that a status
// file is cleaned in the same way. The first test needs only the function, while the second uses
// the game fixture because it writes and reads a file.
TEST(PlainFileText, ControlCodesGoAndBrokenBytesAreReplaced) {
  struct Case {
    std::string_view text, plain;
  };
  // Some literals are split because a hex escape takes in every hex digit after it: unsplit,
  // "\x07b" would be one character.
  const Case cases[] = {
      {"Sky info: clear\n\tstars", "Sky info: clear\n\tstars"},
      {"\x1b[0;31mRhaz\x1b[0m\r\n", "[0;31mRhaz[0m\n"},
      {"a\x07"
       "b\x7f"
       "c",
       "abc"},
      {"a\xC2\x9B"
       "31mb",
       "a31mb"},  // the one-character escape introducer
      {"Nael\xE2\x80\x99s \xE2\x80\x94 \xC3\xA9", "Nael\xE2\x80\x99s \xE2\x80\x94 \xC3\xA9"},
      {"Nael\x92s", "Nael\xEF\xBF\xBDs"},  // a Windows-1252 apostrophe
      {"\xC0\xAF|\xED\xA0\x80|\xF4\x90\x80\x80|\xE2\x82",
       "\xEF\xBF\xBD\xEF\xBF\xBD|\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD|"
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD|"
       "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xF0\x9F\x90\x89", "\xF0\x9F\x90\x89"},
  };
  // After a failure the function moves on by one byte, so the three bytes ED A0 80 give three
  // replacement characters.
  for (const auto& c : cases) EXPECT_EQ(plain_file_text(c.text), c.plain) << c.text;
}

class PlainStatusFiles : public harness::GameTest {};

TEST_F(PlainStatusFiles, AStatusFileIsWrittenPlain) {
  write_inventory_file({{"head", "\x1b[31mleather helm"}});
  EXPECT_EQ(platform::read_file(inventory_file_name).value_or(""), "head = [31mleather helm\n");
}

}  // namespace
