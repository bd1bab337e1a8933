// Keeping the mapper's files to plain UTF-8 text, whatever a typed line or a name brought in.
#pragma once

#include <string>
#include <string_view>

// The text with control characters other than line break and tab left out (so no terminal code survives)
// and every byte that is not part of a well-formed UTF-8 character replaced by U+FFFD.
std::string plain_file_text(std::string_view text);
