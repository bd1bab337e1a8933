// The carried containers table (pouches, backpacks, foraging pouches) and the container catalogue's pass.
#include <array>
#include <string>
#include <string_view>

#include "world/gear_catalogue.h"
#include "world/item_pools.h"
#include "world/weapon_catalogue.h"

namespace {

// Writes the carried containers into their pool from a constant table, each row into the record at
// the same index, then runs the other item catalogues that belong to the pass. write_row does the
// copying for both entry points: init_pouch_stats covers the plain pouches and can be called by
// itself, while init_container_catalogue calls it and goes on with the remaining rows.
struct ContainerRow {
  std::string_view id;
  std::string_view name;
  int size, weight, capacity, value;
  std::string_view description, tap_text, hug_text;  // empty: the record default
  std::string_view worn_text;                        // empty: the record default
};

constexpr std::string_view backpack_description = "It looks like a sturdy backpack.\n";
constexpr std::string_view backpack_tap = "You tap your sturdy backpack.\n";
constexpr std::string_view backpack_hug = "You hug your sturdy backpack, did you want a hug back?\n";
constexpr std::string_view backpack_worn = "a sturdy black and brown leather backpack";

// In pool order.
constexpr std::array<ContainerRow, 19> container_rows{{
    {"small pouch 1a", "small pouch", 1, 2, 9, 80, "", "", "", "a small light brown leather pouch"},
    {"small pouch 1b", "small pouch", 1, 2, 9, 80, "", "", "", "a small light brown leather pouch"},
    {"small pouch 1c", "small pouch", 1, 2, 9, 80, "", "", "", "a small light brown leather pouch"},
    {"small pouch 1d", "small pouch", 1, 2, 9, 80, "", "", "", "a small light brown leather pouch"},
    {"small pouch 1e", "small pouch", 1, 2, 9, 80, "", "", "", "a small light brown leather pouch"},
    {"large pouch 1a", "large pouch", 2, 3, 14, 180, "", "", "", "a large light brown leather pouch"},
    {"large pouch 1b", "large pouch", 2, 3, 14, 180, "", "", "", "a large light brown leather pouch"},
    {"large pouch 1c", "large pouch", 2, 3, 14, 180, "", "", "", "a large light brown leather pouch"},
    {"large pouch 1d", "large pouch", 2, 3, 14, 180, "", "", "", "a large light brown leather pouch"},
    {"large pouch 1e", "large pouch", 2, 3, 14, 180, "", "", "", "a large light brown leather pouch"},
    {"foraging pouch 1a", "foraging pouch", 1, 2, 9, 200,
     "It looks like a small foraging pouch, a string of leather is laced into the top for you to pull the pouch "
     "close, a shimmer of magic surrounds it.\n",
     "You tap your foraging container.\n", "You hug your foraging container.\n",
     "a small green dyed leather foraging pouch"},
    {"foraging pouch 1b", "foraging pouch", 1, 2, 9, 200, "", "", "", ""},
    {"foraging pouch 1c", "foraging pouch", 1, 2, 9, 200, "", "", "", ""},
    {"backpack 1a", "backpack", 4, 8, 45, 500, backpack_description, backpack_tap, backpack_hug, backpack_worn},
    {"backpack 1b", "backpack", 4, 8, 45, 500, backpack_description, backpack_tap, backpack_hug, backpack_worn},
    {"backpack 1c", "backpack", 4, 8, 45, 500, backpack_description, backpack_tap, backpack_hug, backpack_worn},
    {"backpack 1d", "backpack", 4, 8, 45, 500, backpack_description, backpack_tap, backpack_hug, backpack_worn},
    {"backpack 1e", "backpack", 4, 8, 45, 500, backpack_description, backpack_tap, backpack_hug, backpack_worn},
    {"backpack 1f", "backpack", 4, 8, 45, 500,
     "It looks like a high quality backpack with extra pouches for mapping tools attached to it.\n",
     "You tap your cartographer's backpack.\n",
     "You hug your cartographer's backpack, it feels like a regular backpack but you can feel the extra pouches "
     "for mapping tools.\n",
     "a high quality black and brown leather backpack with extra pouches for mapping tools attached to it"},
}};
// Rows and records pair up by index, so the sizes must match: a longer table would write past the
// pool, and a shorter one would leave records unwritten.
static_assert(container_rows.size() == std::tuple_size_v<ContainerPool>);

// Counts from the top of the table, so the small and large pouches must stay first; the foraging
// pouches begin at index 10 and are not among them. Adding or removing a plain pouch means
// changing this number too, which the size check above cannot notice.
constexpr int pouch_rows = 10;  // the five small and five large pouches

void write_row(ContainerRecord& c, const ContainerRow& row) {
  c.id = std::string(row.id);
  c.name = std::string(row.name);
  c.size = row.size;
  c.weight = row.weight;
  // The table has no column for the load. Each rewritten container goes back to 0, so calling
  // init_pouch_stats again also clears the load of its ten pouches.
  c.load = 0;
  c.capacity = row.capacity;
  c.value = row.value;
  // These tests keep an empty column from wiping the text a record already holds. On a fresh
  // record that is the default; on a later run it is whatever stood there before.
  if (!row.description.empty()) c.description = std::string(row.description);
  if (!row.tap_text.empty()) c.tap_text = std::string(row.tap_text);
  if (!row.hug_text.empty()) c.hug_text = std::string(row.hug_text);
  if (!row.worn_text.empty()) c.worn_text = std::string(row.worn_text);
}

}  // namespace

void init_pouch_stats() {
  for (int i = 0; i < pouch_rows; ++i) write_row(containers[i], container_rows[i]);
}

void init_container_catalogue() {
  init_pouch_stats();
  // Starts where init_pouch_stats stopped: rows 0 to 9 are done, and 10 to 18 follow here, so each
  // row is written once.
  for (std::size_t i = pouch_rows; i < container_rows.size(); ++i) write_row(containers[i], container_rows[i]);
  init_light_catalogue();
  init_healing_catalogue();
  init_chest_and_lockpick_catalogue();
  init_recipe_catalogue();
  init_junk_catalogue();
  init_thornwick_cloak();
  init_weapon_container_catalogue();
}
