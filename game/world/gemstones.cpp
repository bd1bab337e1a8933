// The gemstone pool and its catalogue, and picking up and dropping the six small kinds.
#include "world/gemstones.h"

#include <string_view>

#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/kind_instances.h"
#include "world/player.h"

namespace {

// Fills the gemstone pool and moves small gems between the rooms and the player's hands.
// Construction gives every record the same defaults; the catalogue pass then writes names, values,
// weights and ids by position. Picking up and dropping both search one kind's five slots, leave
// the match in the shared gemstone1, and let get_gemstone or drop_gemstone update the record and
// the hand together.
struct GemRow {
  std::string_view gem;
  int small, medium, large, huge;
};

constexpr std::array<GemRow, 6> gem_rows{{
    {"sapphire", 80, 150, 230, 330},
    {"emerald", 100, 170, 250, 350},
    {"ruby", 120, 200, 300, 400},
    {"amethyst", 140, 215, 320, 420},
    {"topaz", 160, 230, 340, 450},
    {"diamond", 180, 250, 360, 500},
}};

void build_gemstones(GemstonePool& pool) {
  for (GemstoneRecord& gem : pool) construct_gemstone(gem);
}

// Locations are not written, so running the catalogue again leaves placed or held gems where they
// are.
void write_kind(int kind, std::string_view name, int value, int weight) {
  for (int l = 0; l < gemstones_per_kind; ++l) {
    GemstoneRecord& gem = gemstones[kind * gemstones_per_kind + l];
    gem.name = std::string(name);
    gem.value = value;
    gem.weight = weight;
    gem.id = kind_instance_id(name, l);
  }
}

int pick_up_kind(int kind, std::string_view typed) {
  // Cleared first so that a gem left from an earlier call cannot pass for a match.
  gemstone1 = nullptr;
  for (int l = 0; l < gemstones_per_kind; ++l) {
    GemstoneRecord& gem = gemstones[kind * gemstones_per_kind + l];
    if (gem.location == world.location) {
      gemstone1 = &gem;
      break;
    }
  }
  if (gemstone1 == nullptr) {
    print("There is no ", typed, " here.\n");
    return 1;
  }
  get_gemstone();
  return 2;
}

void drop_kind(int kind) {
  gemstone1 = nullptr;
  for (int l = 0; l < gemstones_per_kind; ++l) {
    GemstoneRecord& gem = gemstones[kind * gemstones_per_kind + l];
    // Slot order decides, not the hand: with 1a in the off hand and 1c in the main hand, 1a is
    // dropped.
    if (gem.location == "in main hand" || gem.location == "in off hand") {
      gemstone1 = &gem;
      break;
    }
  }
  if (gemstone1 == nullptr) {
    // Indexing gem_rows by kind works for kinds 0 to 5 only, where the small gems follow the row
    // order.
    print("You do not have a small ", gem_rows[kind].gem, " in your hand to drop.\n");
    return;
  }
  drop_gemstone();
}

}  // namespace

BRV_STATE_INIT(GemstonePool, gemstones, build_gemstones)
BRV_STATE(CurrentGemstones, current_gemstones)

void construct_gemstone(GemstoneRecord& r) { r = GemstoneRecord{}; }

void init_gemstone_catalogue() {
  // Small gems take kinds 0 to 5, then each gem takes three in a row: medium ruby is 6 + 2 * 3 =
  // 12, large 13, huge 14, and huge diamond ends at 23. Reordering the rows would break the fixed
  // kind numbers 2 and 5 used below.
  int kind = 0;
  for (const GemRow& row : gem_rows) write_kind(kind++, "small " + std::string(row.gem), row.small, 1);
  for (const GemRow& row : gem_rows) {
    write_kind(kind++, "medium " + std::string(row.gem), row.medium, 1);
    write_kind(kind++, "large " + std::string(row.gem), row.large, 1);
    write_kind(kind++, "huge " + std::string(row.gem), row.huge, 2);
  }
}

int pick_up_small_ruby(std::string_view typed) { return pick_up_kind(2, typed); }

// Reads gemstone1 unchecked; pick_up_kind returns before this call when it found nothing.
void get_gemstone() {
  GemstoneRecord& gem = *gemstone1;
  print("You pick up the ", gem.name, ".\n");
  if (player.main_hand_used == 0) {
    gem.location = gem.second_location = "in main hand";
    player.main_hand = gem.name;
    player.main_hand_used = 1;
  } else {
    gem.location = gem.second_location = "in off hand";
    player.off_hand = gem.name;
    player.off_hand_used = 1;
  }
}

void drop_small_ruby() { drop_kind(2); }
void drop_small_diamond() { drop_kind(5); }

void drop_gemstone() {
  GemstoneRecord& gem = *gemstone1;
  print("You drop your ", gem.name, ".\n");
  // The location still names the hand here, so both tests must run before the room's name
  // overwrites it.
  if (gem.location == "in main hand") clear_main_hand();
  if (gem.location == "in off hand") clear_off_hand();
  gem.location = gem.second_location = world.location;
}
