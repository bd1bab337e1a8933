// Standard Base64 with padding; decoding accepts only the canonical form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mapper {

std::string base64_encode(std::string_view bytes);
// Nothing for white space, wrong padding, stray characters or non-zero unused bits.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace mapper
