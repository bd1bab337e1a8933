// The location code table: every place a save keeps, with its code, and its two conversions.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct LocationCode {
  std::string_view text;
  int code;
};

std::span<const LocationCode> location_codes();

// The code of the place; a place outside the table is saved as "nowhere".
int location_code_of(std::string_view place);
// The place of a code, or none when no place has it.
std::optional<std::string_view> location_of_code(int code);

// Sets save_codes.save_code to the code of `place`.
void encode_location(std::string_view place);
// The place of save_codes.location_code ("nowhere" for a code no place has).
std::string decode_location();
