// The location code table: every place a save keeps, with its code, and its two conversions.
#pragma once

#include <optional>
#include <span>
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

// Reads world.location_code_input and sets save_codes.save_code.
void encode_location();
// Reads save_codes.location_code and sets world.decoded_location ("nowhere" for a code no place has).
void decode_location();
