// UTF-8 checks and lossy decoding for text that comes from files and the game's terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mapper {

bool is_valid_utf8(std::string_view bytes);

// Every invalid or cut sequence becomes U+FFFD, one per maximal subpart.
std::string decode_utf8_lossy(std::string_view bytes);

// How many bytes at the end start a character that is still incomplete (0 to 3).
std::size_t incomplete_utf8_tail(std::string_view bytes);

// Decodes a byte stream chunk by chunk without cutting a character between two chunks.
class Utf8Stream {
 public:
  std::string feed(std::string_view bytes);
  // What is left at the end of the stream, as replacement characters.
  std::string finish();

 private:
  std::string carry_;
};

}  // namespace mapper
