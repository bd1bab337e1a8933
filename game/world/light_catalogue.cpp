// The lanterns and glow orbs table: all unlit, with no oil; every light keeps the name "lantern" here.
#include <array>
#include <string>
#include <string_view>

#include "world/gear_catalogue.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

// Fills the light pool from two rows, three instances each, starting them all unlit and without
// oil. Slots 0 to 2 become "lantern 1a" to "lantern 1c" and slots 3 to 5 "glow orb 1a" to "glow
// orb 1c". The burn-down after a move relies on that order, since it takes the first three records
// to be the lanterns.
struct LightRow {
  std::string_view id_prefix;
  int size, weight, value;
  std::string_view description, tap_text, hug_text;
};

constexpr std::array<LightRow, 2> light_rows{{
    {"lantern", 2, 4, 100, "It is a pretty lantern.\n", "You tap your lantern and it wobbles like jelly.\n",
     "You hug your lantern, don't burn yourself!\n"},
    {"glow orb", 1, 2, 2000, "It is a shiny glow orb.\n", "You tap your glow orb and it sparkles.\n",
     "You hug your glow orb, it emits a slight warmth.\n"},
}};
// Must agree with lantern_count in the burn-down code, which is a separate constant.
constexpr int lights_per_kind = 3;
static_assert(light_rows.size() * lights_per_kind == std::tuple_size_v<LightSourcePool>);

}  // namespace

void init_light_catalogue() {
  for (std::size_t k = 0; k < light_rows.size(); ++k) {
    const LightRow& row = light_rows[k];
    for (int l = 0; l < lights_per_kind; ++l) {
      LightSourceRecord& light = light_sources[k * lights_per_kind + l];
      light.id = kind_instance_id(row.id_prefix, l);
      light.size = row.size;
      light.weight = row.weight;
      light.value = row.value;
      light.oil = 0;
      light.max_oil = 100;
      // 1 means unlit; the burn-down passes over a lantern unless this is 2.
      light.lit = 1;
      light.description = std::string(row.description);
      light.tap_text = std::string(row.tap_text);
      light.hug_text = std::string(row.hug_text);
    }
  }
}
