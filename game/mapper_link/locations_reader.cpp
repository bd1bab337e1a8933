// Finding a room's exit names in the room source text, and writing that text from a room list.
#include "mapper_link/locations_reader.h"

#include <algorithm>
#include <sstream>

#include "mapper_link/room_file.h"
#include "platform/files.h"

namespace {

// Finds a room's exits by searching source text for fixed markers, without parsing the language,
// and writes text of the same shape. A lookup goes from the key assignment to the next "Exits:",
// then takes the first quoted token after each "dye::" until a '>' token, the name limit or the
// window's end. Tokens are split and cleaned on the way, and repeats are dropped last. Reader and
// writer spell the markers separately, so a change to one must be matched in the other.
constexpr size_t scan_window = 1200;
// Tested only between tokens and before repeats are dropped, so repeats use it up, and a token
// with several names can pass it: 11 names and then "a, b" give 13.
constexpr size_t enough_names = 12;

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Bytes from 0x80 up fail this test whether char is signed or not, so a name ending in a non-ASCII
// letter isn't cut.
bool is_trailing_punctuation(char c) { return c > ' ' && c < 0x7f && !is_letter(c) && !is_digit(c); }

std::string clean_name(std::string_view piece) {
  // Trimmed first so that the punctuation is at the very end, and again afterwards because
  // removing it can bare a space: "oak door !" becomes "oak door ", then "oak door".
  std::string name = trim_copy(piece);
  while (!name.empty() && is_trailing_punctuation(name.back())) name.pop_back();
  return trim_copy(name);
}

void add_names_of(std::string_view token, std::vector<std::string>& names) {
  std::string trimmed = trim_copy(token);
  if (trimmed.empty() || trimmed.find("Exits") != std::string::npos) return;
  // Drops the ", " pieces printed between exits, and also tokens such as "123".
  if (std::none_of(trimmed.begin(), trimmed.end(), is_letter)) return;
  size_t start = 0;
  for (;;) {
    size_t comma = trimmed.find(',', start);
    // Without a further comma the count is npos less start, still far too large, and substr cuts
    // it to the rest of the text.
    std::string name = clean_name(std::string_view(trimmed).substr(start, comma - start));
    if (!name.empty()) names.push_back(std::move(name));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
}

std::vector<std::string> without_repeats(const std::vector<std::string>& names) {
  std::vector<std::string> unique;
  // A plain search keeps the names in the order first seen, which a sorted set would lose.
  for (const auto& name : names) {
    if (std::find(unique.begin(), unique.end(), name) == unique.end()) unique.push_back(name);
  }
  return unique;
}

}  // namespace

std::vector<std::string> exits_from_locations_text(std::string_view source, std::string_view room_key) {
  // The closing quote is part of the search, so "hall" doesn't match the assignment of "hall of
  // kings".
  std::string assignment = "location = \"" + std::string(room_key) + "\"";
  size_t room = source.find(assignment);
  if (room == std::string_view::npos) return {};
  size_t exits = source.find("Exits:", room);
  if (exits == std::string_view::npos) return {};
  const size_t window_end = exits + scan_window;
  // Applied to each marker in turn, so a token counts only if its closing quote is also inside the
  // window; the end itself is included.
  auto within = [&](size_t at) { return at != std::string_view::npos && at <= window_end; };

  std::vector<std::string> names;
  size_t scan = exits;
  while (names.size() < enough_names) {
    size_t dye = source.find("dye::", scan);
    if (!within(dye)) break;
    size_t paren = source.find('(', dye);
    if (!within(paren)) break;
    size_t open = source.find('"', paren);
    if (!within(open)) break;
    size_t close = source.find('"', open + 1);
    if (!within(close)) break;
    std::string_view token = source.substr(open + 1, close - open - 1);
    // Moving past the closing quote keeps the next search out of the token just read.
    scan = close + 1;
    if (token.find('>') != std::string_view::npos) break;  // the closing piece of the exits line
    add_names_of(token, names);
  }
  return without_repeats(names);
}

std::vector<std::string> exits_from_locations_header(std::string_view room_key) {
  auto source = platform::read_file(locations_file_name);
  if (!source) return {};
  return exits_from_locations_text(*source, room_key);
}

std::string locations_source_text(std::span<const LocationsEntry> rooms) {
  std::ostringstream text;
  text << "// The rooms of Brisvane and their exits, where the game looks when a room has registered none.\n";
  for (const auto& room : rooms) {
    text << "\nlocation = \"" << room.key << "\";\n";
    // The reader starts at the word "Exits:" inside the second literal, so the first token it
    // meets is the first exit or, in a room without exits, the closing piece.
    text << "print(dye::light_blue(\"<\"), dye::light_purple(\"Exits: \")";
    for (size_t i = 0; i < room.exits.size(); ++i) {
      if (i > 0) text << ", dye::light_purple(\", \")";
      text << ", dye::yellow(\"" << room.exits[i] << "\")";
    }
    text << ", dye::light_blue(\">\\n\"));\n";
  }
  return text.str();
}
