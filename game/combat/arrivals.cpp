// Creature arrivals: a creature that was in the room the player left may follow the player in.
#include "combat/combat.h"
#include "combat/spawn_tables.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/creatures.h"
#include "world/globals.h"

// Moves at most one following creature of a kind into the player's room per call. The kind's
// instances are tried in order, the first to win its roll changes room and stops following, and a
// random line from the kind's table announces it. The spawn list macro makes one entry function
// per kind, and the same list and condition fill the array of kinds that have one.
const KindLines* find_kind_lines(std::span<const KindLines> table, std::string_view kind) {
  for (const KindLines& lines : table) {
    if (lines.kind == kind) return &lines;
  }
  return nullptr;
}

int line_count(const KindLines& lines) {
  int n = 0;
  for (const CreatureLine& line : lines.lines) {
    if (!line.prefix.empty()) ++n;
  }
  return n;
}

void creature_kind_arrives(std::string_view kind) {
  CreatureRecord* follower = nullptr;
  int position = 0;
  for (CreatureRecord& c : kind_instances(kind)) {
    // The drop bear 1a drops in one time in two, every other follower one time in three.
    const int sides = (kind == "drop bear" && position == 0) ? 2 : 3;
    // Counted before the follow test, so the better odds stay with the first drop bear record even
    // when it is not following.
    ++position;
    if (c.follow != "yes") continue;
    if (platform::rand() % sides == 1) {
      follower = &c;
      break;
    }
  }
  if (!follower) return;
  follower->room = world.location;
  follower->follow = "no";
  const KindLines* lines = find_kind_lines(arrival_lines(), kind);
  // The pick runs from 0 to the count less one, so the lines with text must stand first in the
  // row.
  const CreatureLine& line = lines->lines[static_cast<std::size_t>(platform::rand() % line_count(*lines))];
  if (line.has_name) {
    print(line.prefix, dye_light_green(kind), line.suffix);
  } else {
    print(line.prefix);
  }
}

#define BRV_DEFINE_ARRIVAL(id, arrives) \
  BRV_WHEN_##arrives(void id##_arrives() { creature_kind_arrives(kind_name<#id>()); })
BRV_SPAWN_KINDS(BRV_DEFINE_ARRIVAL)
#undef BRV_DEFINE_ARRIVAL

#define BRV_ARRIVAL_NAME(id, arrives) BRV_WHEN_##arrives(kind_name<#id>(), )
constexpr std::string_view arrival_members[] = {BRV_SPAWN_KINDS(BRV_ARRIVAL_NAME)};
#undef BRV_ARRIVAL_NAME

std::span<const std::string_view> arrival_member_kinds() { return arrival_members; }
