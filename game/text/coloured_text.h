// ColouredText: the unit of all coloured console output, its dye builders and printers, and the game's output stream.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "text/colours.h"

// One run of output in a single colour. The value keeps its own type, so numbers are turned into
// digits by the stream at printing time.
template <class V>
struct ColouredSegment {
  V value;
  // Left at no_colour, the segment prints in the attribute already in force, since the setter
  // ignores values outside 0 to 255.
  int attribute = no_colour;
};

// A sequence of segments printed from first to last. Joining texts appends segments and never
// merges them, even when neighbours share a colour.
template <class V>
struct BasicColouredText {
  std::vector<ColouredSegment<V>> segments;

  // Gives no segments at all: printing it writes nothing and does not reset the attribute to 7.
  BasicColouredText() = default;
  // Makes exactly one segment, even for an empty string. The attribute is stored unchecked; range
  // checking happens when it is set on the console.
  BasicColouredText(V value, int attribute) { segments.push_back({std::move(value), attribute}); }

  // Counts segments, not characters, so a text dyed from "" is not empty, and printing it still
  // sets its colour and then 7.
  bool empty() const { return segments.empty(); }
};

using ColouredText = BasicColouredText<std::string>;
using ColouredInt = BasicColouredText<int>;
using ColouredU64 = BasicColouredText<std::uint64_t>;
using ColouredI64 = BasicColouredText<std::int64_t>;
using ColouredNested = BasicColouredText<ColouredText>;

// The stream every printed line of the game goes to: the console of the platform seam.
extern std::ostream out;

// Segments made from a value and colour code(s), or from the attribute now in force.
ColouredText coloured(std::string_view text, std::string_view code);
// The attribute is foreground plus 16 times background: "r" on "w" is 4 + 16 * 7 = 116. If either
// code is unknown the result is no_colour.
ColouredText coloured(std::string_view text, std::string_view foreground, std::string_view background);
// Records the attribute at the time of the call, so call it after any colour change it should
// reflect.
ColouredText coloured_current(std::string_view text);

// Returns a new text with the plain words first, in the attribute in force at the call.
ColouredText concat_text_coloured(std::string_view plain, const ColouredText& coloured);
ColouredText concat_coloured(const ColouredText& a, const ColouredText& b);
// Same as concat_coloured. Both sides must already be ColouredText, as a bare string does not
// convert to one; use concat_text_coloured for that.
ColouredText operator+(const ColouredText& a, const ColouredText& b);

// The segment printers set the colour, write the value and go back to 7, not to the colour that
// was in force before.
std::ostream& print_segment(std::ostream& os, const ColouredSegment<std::string>& s);
std::ostream& print_int_segment(std::ostream& os, const ColouredSegment<int>& s);
std::ostream& print_u64_segment(std::ostream& os, const ColouredSegment<std::uint64_t>& s);
std::ostream& print_i64_segment(std::ostream& os, const ColouredSegment<std::int64_t>& s);
// The outer colour is set first, but the inner text's own colours and resets override it.
std::ostream& print_nested_segment(std::ostream& os, const ColouredSegment<ColouredText>& s);

std::ostream& print_coloured(std::ostream& os, const ColouredText& t);
std::ostream& print_coloured_int(std::ostream& os, const ColouredInt& t);
std::ostream& print_coloured_u64(std::ostream& os, const ColouredU64& t);
std::ostream& print_coloured_i64(std::ostream& os, const ColouredI64& t);
std::ostream& print_coloured_nested(std::ostream& os, const ColouredNested& t);

// The value goes to os but the colour changes go to the platform console, so writing to a stream
// other than out would still recolour the console.
std::ostream& operator<<(std::ostream& os, const ColouredText& t);
std::ostream& operator<<(std::ostream& os, const ColouredInt& t);
std::ostream& operator<<(std::ostream& os, const ColouredU64& t);
std::ostream& operator<<(std::ostream& os, const ColouredI64& t);
std::ostream& operator<<(std::ostream& os, const ColouredNested& t);

// Prints plain and coloured pieces in order: print("You see a ", dye_light_blue("sign"), " here.\n").
template <class... Pieces>
void print(const Pieces&... pieces) {
  (out << ... << pieces);
}

// The dye builders: one segment in a fixed colour.
#define BRV_DYE_ONE(name, code) \
  inline ColouredText dye_##name(std::string_view text) { \
    return ColouredText(std::string(text), colour_code_to_attribute(code)); \
  } \
  inline ColouredText dye_##name##_string(const std::string& text) { \
    return ColouredText(text, colour_code_to_attribute(code)); \
  } \
  inline ColouredInt dye_##name##_int(int value) { return ColouredInt(value, colour_code_to_attribute(code)); } \
  inline ColouredU64 dye_##name##_u64(std::uint64_t value) { \
    return ColouredU64(value, colour_code_to_attribute(code)); \
  } \
  inline ColouredI64 dye_##name##_i64(std::int64_t value) { \
    return ColouredI64(value, colour_code_to_attribute(code)); \
  } \
  inline ColouredNested dye_##name##_nested(const ColouredText& inner) { \
    return ColouredNested(inner, colour_code_to_attribute(code)); \
  }

// Each line makes six builders; this one gives dye_blue, dye_blue_string, dye_blue_int,
// dye_blue_u64, dye_blue_i64 and dye_blue_nested, all in attribute 1. A code that is missing from
// the table in colours.cpp still compiles and yields no_colour, so a new line here needs a
// matching entry there.
BRV_DYE_ONE(blue, "b")
BRV_DYE_ONE(green, "g")
BRV_DYE_ONE(aqua, "a")
BRV_DYE_ONE(red, "r")
BRV_DYE_ONE(purple, "p")
BRV_DYE_ONE(yellow, "y")
BRV_DYE_ONE(grey, "e")
BRV_DYE_ONE(light_blue, "lb")
BRV_DYE_ONE(light_green, "lg")
BRV_DYE_ONE(light_aqua, "la")
BRV_DYE_ONE(light_red, "lr")
BRV_DYE_ONE(light_purple, "lp")
BRV_DYE_ONE(light_yellow, "ly")
BRV_DYE_ONE(bright_white, "bw")
#undef BRV_DYE_ONE

#define BRV_DYE_PAIR(name, fg, bg) \
  inline ColouredText dye_##name(std::string_view text) { \
    return ColouredText(std::string(text), colour_pair_to_attribute(fg, bg)); \
  } \
  inline ColouredInt dye_##name##_int(int value) { return ColouredInt(value, colour_pair_to_attribute(fg, bg)); }

BRV_DYE_PAIR(red_on_blue, "r", "b")
BRV_DYE_PAIR(aqua_on_red, "a", "r")
BRV_DYE_PAIR(red_on_white, "r", "w")
BRV_DYE_PAIR(red_on_aqua, "r", "a")
BRV_DYE_PAIR(light_yellow_on_purple, "ly", "p")
BRV_DYE_PAIR(blue_on_blue, "b", "b")
BRV_DYE_PAIR(red_on_red, "r", "r")
BRV_DYE_PAIR(yellow_on_yellow, "y", "y")
BRV_DYE_PAIR(green_on_green, "g", "g")
BRV_DYE_PAIR(black_on_white, "k", "w")
#undef BRV_DYE_PAIR

// The attribute in force when called.
inline ColouredText dye_default(std::string_view text) { return coloured_current(text); }
