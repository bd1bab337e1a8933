// Peering into a neighbouring room: the peer groups, the row lookup and the announcement.
#include "locations/peering.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "locations/peer_rows.h"
#include "locations/room_model.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/listing.h"
#include "world/player.h"

namespace {

// Turns a typed peer line into a look at another room. The line is matched to a group, the group
// and world.location pick a row, and the row's room is announced, shown and listed before the
// location is put back. The main list is tried first, then the interior one, and a refusal prints
// nothing until both have failed. The words, the direction text and the lookup all come from one
// table of groups.
struct PeerGroupRow {
  PeerGroup group;
  std::string_view direction;
  std::string_view long_word;
  std::string_view short_word;  // the other word; empty: the group has one word
};

using enum PeerGroup;

// Keep the size equal to the number of rows: a spare entry would have an empty long word, which an
// empty line would match.
constexpr std::array<PeerGroupRow, 14> peer_groups{{
    {north, "north", "peer north", "peer n"},
    {northeast, "northeast", "peer northeast", "peer ne"},
    {east, "east", "peer east", "peer e"},
    {southeast, "southeast", "peer southeast", "peer se"},
    {south, "south", "peer south", "peer s"},
    {southwest, "southwest", "peer southwest", "peer sw"},
    {west, "west", "peer west", "peer w"},
    {northwest, "northwest", "peer northwest", "peer nw"},
    {up, "up", "peer up", "peer u"},
    {down, "down", "peer down", "peer d"},
    {outside, "outside", "peer outside", "peer out"},
    {door, "door", "peer door", ""},
    {farm, "farm", "peer farm", "peer go farm"},
    {farm_gate, "farm gate", "peer farm gate", "peer go farm gate"},
}};

}  // namespace

std::vector<std::string_view> peer_group_words() {
  std::vector<std::string_view> words;
  for (const PeerGroupRow& g : peer_groups) {
    words.push_back(g.long_word);
    // The door group has no second word, so 14 groups give 27 words.
    if (!g.short_word.empty()) words.push_back(g.short_word);
  }
  return words;
}

namespace {

struct TypedGroup {
  const PeerGroupRow* group = nullptr;
  bool short_word = false;
};

TypedGroup typed_group(std::string_view line) {
  for (const PeerGroupRow& g : peer_groups) {
    if (line == g.long_word) return {&g, false};
    // Without the check for empty, an empty line would equal the door group's missing short word
    // and count as "peer door".
    if (!g.short_word.empty() && line == g.short_word) return {&g, true};
  }
  return {};
}

// A row whose room is not built yet is refused like a missing row.
const PeerRow* matching_row(std::span<const PeerRow> rows, const TypedGroup& typed) {
  for (const PeerRow& row : rows) {
    if (row.group != typed.group->group || row.room != world.location) continue;
    // The search can stop here, because a list holds at most one row for a group and room.
    if (typed.short_word && row.words == PeerWords::long_only) return nullptr;
    // This check lets peer_from dereference find_room for the same key without testing it again.
    return find_room(row.shows) ? &row : nullptr;
  }
  return nullptr;
}

bool peer_from(std::span<const PeerRow> rows, std::string_view line) {
  const TypedGroup typed = typed_group(line);
  if (!typed.group) return false;
  const PeerRow* row = matching_row(rows, typed);
  if (!row) return false;
  // Every refusal comes before this line, so the caller can try the other list with nothing
  // printed yet.
  peer_announce(typed.group->direction);
  show_room(*find_room(row->shows));
  list_room_contents();
  // Showing a room can change the location; row->room is the key that matched it at the start, so
  // the player stays where they were.
  world.location = std::string(row->room);
  return true;
}

}  // namespace

void peer_command(std::string_view line) {
  if (peer_from(peer_rows(), line)) return;
  if (peer_outside(line)) return;
  print("You can not peer in that direction.\n");
}

bool peer_outside(std::string_view line) { return peer_from(interior_peer_rows(), line); }

void peer_announce(std::string_view direction) {
  print("You peer " + std::string(direction) + " and see.");
  // Each threshold above the skill adds a dot to the two fixed ones: a perception of 60 is below
  // 125, 100 and 75 and gives five dots, 125 or more gives two, and below 25 gives seven.
  for (int threshold : {125, 100, 75, 50, 25}) {
    if (player.skill_perception < threshold) timed_pause(1, [] { print("."); });
  }
  timed_pause(1, [] { print("."); });
  timed_pause(1, [] { print(".\n"); });
}

void peer_around(std::string_view line) {
  if (line != "peer around" || world.location != "thornwick inn") return;
  print(
      "You peer around the inn and see a few patrons sitting at tables, a barmaid cleaning glasses \n"
      "and a few lumberjacks chatting near the entrance. And an old man playing dice by himself at one table.\n");
}
