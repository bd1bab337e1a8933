// Strict UTF-8: the forms a terminal or a file may send that are no character are told apart from those that are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Decodes one byte at a time. Over-long forms, surrogates, code points above U+10FFFF, the old five- and
// six-byte forms and stray bytes give no character. A byte that cannot go on with the character begun drops
// that character and starts afresh, so a valid character straight after a stray lead byte is kept.
class Utf8Decoder {
 public:
  enum class Step { more, character, dropped };
  Step feed(unsigned char byte, char32_t& code);
  bool pending() const { return left_ != 0; }
  // The last byte fed cut short the character begun before it.
  bool cut() const { return cut_; }

 private:
  char32_t code_ = 0;
  int left_ = 0;
  bool cut_ = false;
  unsigned char low_ = 0x80;  // the range the next continuation byte must lie in
  unsigned char high_ = 0xbf;
};

bool valid_utf8(std::string_view text);
// Valid UTF-8 with no control character in it (C0, DEL or C1).
bool plain_text(std::string_view text);
// How many bytes of text to keep for at most max_bytes: a character whose bytes do not all fit goes whole, so
// a cut never leaves part of one behind.
size_t utf8_cut(std::string_view text, size_t max_bytes);
// Appends the UTF-8 form of a code point (one below U+110000 that is no surrogate).
void append_utf8(std::string& out, char32_t code);
// The bytes of the UTF-8 form of a code point.
constexpr size_t utf8_size(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }
// A control character: nothing a line of text holds.
constexpr bool control_character(char32_t code) { return code < 0x20 || (code >= 0x7f && code < 0xa0); }

}  // namespace platform
