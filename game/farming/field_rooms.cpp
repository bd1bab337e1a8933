// The six farm field rooms: the title with the player's name, the three crop areas in words, the weeds, the gate.
#include <string>
#include <utility>

#include "farming/crop_texts.h"
#include "farming/field_rows.h"
#include "farming/weeds.h"
#include "locations/room_model.h"
#include "text/coloured_text.h"
#include "world/player.h"

namespace {

// Describes the plot's first crop and marks the area used; nothing when the plot is empty.
void plot_description(int farm, int area) {
  // Only the first slot in pool order is described, even when more are planted in the area. An
  // empty plot returns before the area is marked.
  const CropSlot* slot = plot_slot(farm, area);
  if (slot == nullptr) return;
  const CropTexts& texts = crop_texts(slot_crop(*slot));
  farms.current_crop_health = slot->health;
  // Raises the shared copy alone; the slot keeps its health of 0. The copy minus one then indexes
  // the texts, so health 1 to 30 reads entries 0 to 29.
  if (farms.current_crop_health < 1) farms.current_crop_health = 1;
  // Health above 30 has no condition text, so the line goes straight to the growth words.
  if (farms.current_crop_health <= 30)
    print(dye_light_yellow(texts.condition[static_cast<std::size_t>(farms.current_crop_health - 1)]));
  farms.current_crop_days = slot->days_grown;
  // Days 1 to 10 read entries 0 to 9, and day 11 onwards counts as overgrown. Days below 1 print
  // no growth words.
  if (farms.current_crop_days >= 1 && farms.current_crop_days <= 10) {
    print(dye_light_yellow(texts.growth[static_cast<std::size_t>(farms.current_crop_days - 1)]));
  } else if (farms.current_crop_days > 10) {
    print(dye_light_yellow("they are overgrown and starting to wither.\n"));
  }
  // This mark silences the empty-area text, at once for area one and from the next showing for the
  // others.
  farm_field(farm).area_used[static_cast<std::size_t>(area - 1)] = 2;
}

void empty_crop_area_text() {
  print("This part of the field is empty of any crops, it is just waiting for a farmer to ", dye_yellow("plant seeds"),
        ".\n");
}

bool area_unused(int farm, int area) { return farm_field(farm).area_used[static_cast<std::size_t>(area - 1)] == 1; }

// The first area tests its mark after its description, the other two before theirs.
void describe_field(int farm) {
  // The order of these calls decides the text. A crop in area one marks its area before the test,
  // while a newly planted area two or three prints the empty text and then the crop on its first
  // showing.
  plot_description(farm, 1);
  if (area_unused(farm, 1)) empty_crop_area_text();
  print("Further along the field the second area for growing crops resides, along this area there is;\n");
  if (area_unused(farm, 2)) empty_crop_area_text();
  plot_description(farm, 2);
  print("Along the far end of the field is a final area for growing crops, around here you see;\n");
  if (area_unused(farm, 3)) empty_crop_area_text();
  plot_description(farm, 3);
  weed_description(farm);
}

// The farm is a template argument because the room row stores plain functions that have no other
// way to know their farm. The name is read at each call, so a changed name shows.
template <int Farm>
std::string field_title() {
  return std::string(field_rows[Farm].title_prefix) + player.first_name;
}

template <int Farm>
void describe() {
  describe_field(Farm);
}

constexpr std::string_view field_description =
    "You stand in a large field, the edges lined with low bushes and the centre occupied by a\n"
    "large old oak tree, its branches reaching upwards and outwards, an old worn wooden bench\n"
    "rests underneath its branches like its old friend. In the first lines of crop you can see;\n";

template <int Farm>
constexpr RoomRow field_room() {
  const FieldRow& field = field_rows[Farm];
  return {.key = field.key,
          .zone = field.zone,
          .title = field.title_prefix,
          .inside = 1,
          .flags = "ynyy-",
          .exits = "farm gate",
          .registered = field.registered,
          .description = field_description,
          .describe = describe<Farm>,
          .title_for = field_title<Farm>};
}

// Expands the indices 0 to 5 into one row per farm at compile time, so the table grows with
// farm_count.
template <std::size_t... Farms>
constexpr std::array<RoomRow, farm_count> field_rooms(std::index_sequence<Farms...>) {
  return {field_room<static_cast<int>(Farms)>()...};
}

constexpr std::array<RoomRow, farm_count> rows = field_rooms(std::make_index_sequence<farm_count>{});

const RoomRegion region{rows};

}  // namespace
