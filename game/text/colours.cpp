// The sixteen console colours by long name and short code, and the console's text attribute.
#include "text/colours.h"

#include <array>
#include <string>

#include "platform/console.h"

namespace {

// A name in normalised form and its number. Keys must be lower case with single blanks, or no
// lookup can match them.
struct ColourCode {
  std::string_view key;
  int number;
};

// Long names and short codes, normalised (lower case, blanks between words).
constexpr std::array<ColourCode, 32> colour_codes{{
    {"black", 0},         {"k", 0},   {"blue", 1},          {"b", 1},   {"green", 2},         {"g", 2},
    {"aqua", 3},          {"a", 3},   {"red", 4},           {"r", 4},   {"purple", 5},        {"p", 5},
    {"yellow", 6},        {"y", 6},   {"white", 7},         {"w", 7},   {"grey", 8},          {"e", 8},
    {"light blue", 9},    {"lb", 9},  {"light green", 10},  {"lg", 10}, {"light aqua", 11},   {"la", 11},
    {"light red", 12},    {"lr", 12}, {"light purple", 13}, {"lp", 13}, {"light yellow", 14}, {"ly", 14},
    {"bright white", 15}, {"bw", 15},
}};

}  // namespace

bool is_valid_attribute(int attribute) { return attribute >= 0 && attribute <= 255; }

// Turns every value outside 0 to 255 into no_colour, so callers have a single invalid value to
// test for.
int checked_attribute(int attribute) { return is_valid_attribute(attribute) ? attribute : no_colour; }

// Light yellow on purple is 14 + 16 * 5 = 94. A no_colour on either side pulls the sum below zero,
// because the other side adds 240 at most, and so the result is no_colour again.
int compose_attribute(int foreground, int background) { return checked_attribute(foreground + 16 * background); }

// Replaces one character by one and drops none, so doubled or leading blanks stay in the key and
// the lookup fails.
char normalise_colour_char(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  if (c == '_' || c == '-') return ' ';
  return c;
}

// Works on a normalised copy, so "Light-Blue" and "light_blue" both find 9. The match must be
// whole.
int colour_code_to_attribute(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = normalise_colour_char(c);
  for (const auto& code : colour_codes)
    if (code.key == key) return code.number;
  return no_colour;
}

int colour_pair_to_attribute(std::string_view foreground, std::string_view background) {
  return compose_attribute(colour_code_to_attribute(foreground), colour_code_to_attribute(background));
}

int current_attribute() { return platform::console().attribute(); }

// An invalid attribute is skipped without an error and the previous colour stays in force.
void set_text_attribute(int attribute) {
  if (!is_valid_attribute(attribute)) return;
  platform::console().set_attribute(attribute);
}

void reset_text_attribute() { set_text_attribute(7); }
