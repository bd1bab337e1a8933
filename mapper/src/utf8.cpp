// UTF-8 validation and decoding with replacement by maximal subparts.
#include "utf8.h"

namespace mapper {
namespace {

// Validates, decodes and streams UTF-8 on top of next_step, which reads one character or one
// ill-formed piece at an offset and reports its length. The validator stops at the first bad
// piece, the decoder puts U+FFFD in its place and goes on, and the stream holds back a cut
// character until the next feed. A step takes at least one byte, so the loops always end.
constexpr std::string_view replacement = "\xEF\xBF\xBD";

struct Step {
  std::size_t length;  // bytes consumed
  bool valid;          // a whole, well-formed character
};

// The second byte's allowed range depends on the lead byte; the rest are 0x80..0xBF.
bool second_byte_ok(unsigned char lead, unsigned char b) {
  // The narrowed ranges shut out overlong forms after E0 and F0, surrogates after ED, and values
  // above U+10FFFF after F4.
  if (lead == 0xE0) return b >= 0xA0 && b <= 0xBF;
  if (lead == 0xED) return b >= 0x80 && b <= 0x9F;
  if (lead == 0xF0) return b >= 0x90 && b <= 0xBF;
  if (lead == 0xF4) return b >= 0x80 && b <= 0x8F;
  return b >= 0x80 && b <= 0xBF;
}

std::size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  // Zero marks bytes that cannot start a character: continuation bytes, C0 and C1, which would
  // only begin overlong forms, and F5 upwards.
  return 0;
}

// One character or one maximal subpart of an ill-formed one.
Step next_step(std::string_view s, std::size_t at) {
  const auto lead = static_cast<unsigned char>(s[at]);
  const std::size_t need = sequence_length(lead);
  if (need == 1) return {1, true};
  if (need == 0) return {1, false};
  std::size_t got = 1;
  while (got < need && at + got < s.size()) {
    const auto b = static_cast<unsigned char>(s[at + got]);
    const bool ok = got == 1 ? second_byte_ok(lead, b) : (b >= 0x80 && b <= 0xBF);
    // The offending byte is not consumed, so the next step reads it as a possible lead: E2 82 41
    // gives one replacement and then "A".
    if (!ok) break;
    ++got;
  }
  return {got, got == need};
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const Step step = next_step(bytes, i);
    if (!step.valid) return false;
    i += step.length;
  }
  return true;
}

std::string decode_utf8_lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const Step step = next_step(bytes, i);
    if (step.valid) {
      out.append(bytes.substr(i, step.length));
    } else {
      out.append(replacement);
    }
    i += step.length;
  }
  return out;
}

std::size_t incomplete_utf8_tail(std::string_view bytes) {
  // A character has at most four bytes, so an unfinished one has at most three.
  const std::size_t look = bytes.size() < 3 ? bytes.size() : 3;
  for (std::size_t back = 1; back <= look; ++back) {
    const std::size_t at = bytes.size() - back;
    const auto b = static_cast<unsigned char>(bytes[at]);
    if (b >= 0x80 && b <= 0xBF) continue;  // a continuation byte: look further back
    const Step step = next_step(bytes, at);
    // F0 9F at the end counts as cut, and 2 is returned. E0 80 does not: its step stops after E0,
    // short of the end, so no later byte could complete it.
    const bool cut = !step.valid && at + step.length == bytes.size() && sequence_length(b) > back;
    return cut ? back : 0;
  }
  return 0;
}

std::string Utf8Stream::feed(std::string_view bytes) {
  carry_.append(bytes);
  // Measured on the carried bytes and the new chunk together, so a character may be spread over
  // several feeds.
  const std::size_t keep = incomplete_utf8_tail(carry_);
  std::string out = decode_utf8_lossy(std::string_view(carry_).substr(0, carry_.size() - keep));
  carry_.erase(0, carry_.size() - keep);
  return out;
}

std::string Utf8Stream::finish() {
  std::string out = decode_utf8_lossy(carry_);
  // Emptied so that the stream can start afresh.
  carry_.clear();
  return out;
}

}  // namespace mapper
