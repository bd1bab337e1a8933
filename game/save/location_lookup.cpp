// The two conversions of the location table, over indexes built once from the constant table.
#include <string>
#include <unordered_map>

#include "save/code_tables.h"
#include "save/location_codes.h"
#include "world/globals.h"

namespace {

struct Indexes {
  std::unordered_map<std::string_view, int> by_text;
  std::unordered_map<int, std::string_view> by_code;
  Indexes() {
    for (const LocationCode& place : location_codes()) {
      by_text.emplace(place.text, place.code);
      by_code.emplace(place.code, place.text);
    }
  }
};

// Built from constant data on first use; it holds no game state.
const Indexes& indexes() {
  static const Indexes built;
  return built;
}

}  // namespace

int location_code_of(std::string_view place) {
  const auto& by_text = indexes().by_text;
  auto found = by_text.find(place);
  return found != by_text.end() ? found->second : by_text.at("nowhere");
}

std::optional<std::string_view> location_of_code(int code) {
  const auto& by_code = indexes().by_code;
  auto found = by_code.find(code);
  if (found == by_code.end()) return std::nullopt;
  return found->second;
}

void encode_location(std::string_view place) { save_codes.save_code = location_code_of(place); }

std::string decode_location() { return std::string(location_of_code(save_codes.location_code).value_or("nowhere")); }
