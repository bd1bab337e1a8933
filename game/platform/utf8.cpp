// Strict UTF-8 decoding, the byte ranges of each valid form as Unicode gives them.
#include "platform/utf8.h"

#include <algorithm>

namespace platform {

// A byte is first tried as the continuation of the character under way. If it doesn't fit, that
// character is given up and the same byte is tried as a first byte. code is written only when the
// result is Step::character, so callers must look at the step before using it.
Utf8Decoder::Step Utf8Decoder::feed(unsigned char byte, char32_t& code) {
  // Assumes a cut while a character is under way and takes it back below if the byte fits, so the
  // flag speaks of this one call only.
  cut_ = left_ > 0;
  if (left_ > 0) {
    if (byte >= low_ && byte <= high_) {
      cut_ = false;
      // Each continuation byte adds six bits: e2 82 ac goes 0x2, 0x82, 0x20ac.
      code_ = code_ << 6 | (byte & 0x3fu);
      // Only the first continuation byte can have a narrowed range; the ones after it may be
      // anything from 80 to bf.
      low_ = 0x80;
      high_ = 0xbf;
      if (--left_ > 0) return Step::more;
      code = code_;
      return Step::character;
    }
    // No return here: in e2 c3 a9 the c3 ends the e2 and must still begin its own character.
    left_ = 0;
  }
  if (byte < 0x80) {
    code = byte;
    return Step::character;
  }
  // The narrower first continuation ranges rule out over-long forms, surrogates and anything past U+10FFFF.
  low_ = 0x80;
  high_ = 0xbf;
  if (byte >= 0xc2 && byte <= 0xdf) {
    code_ = byte & 0x1fu;
    left_ = 1;
  } else if (byte >= 0xe0 && byte <= 0xef) {
    code_ = byte & 0x0fu;
    left_ = 2;
    low_ = byte == 0xe0 ? 0xa0 : 0x80;
    high_ = byte == 0xed ? 0x9f : 0xbf;
  } else if (byte >= 0xf0 && byte <= 0xf4) {
    code_ = byte & 0x07u;
    left_ = 3;
    low_ = byte == 0xf0 ? 0x90 : 0x80;
    high_ = byte == 0xf4 ? 0x8f : 0xbf;
  } else {
    return Step::dropped;
  }
  return Step::more;
}

bool valid_utf8(std::string_view text) {
  Utf8Decoder decoder;
  for (char c : text) {
    char32_t code = 0;
    // cut() is needed beside the step: for c3 followed by "a" the second call returns character,
    // though the c3 was lost.
    if (decoder.feed(static_cast<unsigned char>(c), code) == Utf8Decoder::Step::dropped || decoder.cut()) {
      return false;
    }
  }
  // Text that ends inside a character gave neither a drop nor a cut, so only the pending state
  // shows it.
  return !decoder.pending();
}

bool plain_text(std::string_view text) {
  Utf8Decoder decoder;
  for (char c : text) {
    char32_t code = 0;
    const Utf8Decoder::Step step = decoder.feed(static_cast<unsigned char>(c), code);
    if (step == Utf8Decoder::Step::dropped || decoder.cut()) return false;
    if (step == Utf8Decoder::Step::character && control_character(code)) return false;
  }
  return !decoder.pending();
}

void append_utf8(std::string& out, char32_t code) {
  const size_t size = utf8_size(code);
  if (size == 1) {
    out += static_cast<char>(code);
    return;
  }
  constexpr unsigned char leads[] = {0, 0, 0xc0, 0xe0, 0xf0};
  // For 0x20ac the size is 3: the lead is e0 | 2 = e2, then the loop writes 82 (i = 1) and ac (i =
  // 0).
  out += static_cast<char>(leads[size] | code >> (6 * (size - 1)));
  for (size_t i = size - 1; i-- > 0;) out += static_cast<char>(0x80 | (code >> (6 * i) & 0x3f));
}

size_t utf8_cut(std::string_view text, size_t max_bytes) {
  size_t end = std::min(text.size(), max_bytes);
  // The last character begins at most three bytes back; when its bytes do not all fit, it goes whole.
  size_t lead = end;
  for (int back = 0; back < 4 && lead > 0; ++back) {
    unsigned char byte = static_cast<unsigned char>(text[--lead]);
    if ((byte & 0xc0) == 0x80) continue;
    size_t size = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
    // The size is what the lead byte promises, so a character already incomplete at the end of the
    // text goes too.
    return lead + size > end ? lead : end;
  }
  // Reached when there is nothing to look at, or when four continuation bytes in a row show no
  // lead; the plain byte limit then stands.
  return end;
}

}  // namespace platform
