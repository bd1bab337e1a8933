// The junk table: the cabinet key, the paper wallet and the junk loot kinds, in pool order.
#include <array>
#include <string>
#include <string_view>

#include "world/gear_catalogue.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

// Expands a table of junk kinds into single records, one after another in pool order. A row gives
// the number of instances, the size and weight they share, and a separate value for each. Because
// the counts differ, a running index picks the slot: the key takes 0, the wallet 1, the wiring 2
// to 4, and the last pelt 25. The counts must add up to the pool size, which is checked at compile
// time.
struct JunkRow {
  std::string_view name;
  int instances;
  int size, weight;
  // Indexed by instance letter, so a row can have at most three instances. Entries past the
  // instance count are never read, as with the two zeros of the cabinet key.
  std::array<int, 3> values;
  std::string_view description, tap_text, hug_text;  // empty: the record default
};

// clang-format off
constexpr std::array<JunkRow, 10> junk_rows{{
    {"cabinet key", 1, 1, 1, {50, 0, 0},
     "It looks like a small black metal key, it has a tag on it that says 'station utility cabinet'.\n",
     "You tap your station utility cabinet key.\n",
     "You hug your station utility cabinet key, it feels cold against your skin.\n"},
    {"bitcoin paper wallet", 1, 1, 1, {50, 0, 0},
     "It looks like a piece of paper with a QR code on it, it has a tag that says 'bitcoin paper wallet'.\n",
     "You tap your bitcoin paper wallet.\n", "You hug your bitcoin paper wallet, it feels like a regular piece of paper.\n"},
    {"broken wiring", 3, 1, 1, {20, 20, 20}, "It looks like a piece of broken wiring, it's frayed and damaged.\n",
     "You tap your broken wiring, it sparks and crackles.\n",
     "You hug your broken wiring, it feels rough and damaged against your skin.\n"},
    {"broken pipes", 3, 1, 1, {25, 25, 25}, "It looks like a piece of broken pipes, it's rusted and damaged.\n",
     "You tap your broken pipes, it clangs and echoes.\n",
     "You hug your broken pipes, it feels cold and rough against your skin.\n"},
    {"bent tin cup", 3, 1, 1, {10, 11, 12}, "", "", ""},
    {"worn out boot", 3, 2, 2, {14, 15, 16}, "", "", ""},
    {"rusty spoon", 3, 1, 1, {5, 7, 9}, "", "", ""},
    {"animal teeth", 3, 1, 1, {10, 9, 8}, "", "", ""},
    {"human skull", 3, 2, 2, {7, 10, 13}, "", "", ""},
    {"ruined animal pelt", 3, 2, 2, {9, 11, 6}, "", "", ""},
}};
// clang-format on

static_assert(total_instances(junk_rows) == std::tuple_size_v<JunkPool>);

}  // namespace

void init_junk_catalogue() {
  // Runs on across rows and is never reset; inserting a row or changing a count shifts the slots
  // of the kinds after it.
  std::size_t i = 0;
  for (const JunkRow& row : junk_rows) {
    for (int l = 0; l < row.instances; ++l) {
      JunkRecord& junk = junk_items[i++];
      junk.name = std::string(row.name);
      junk.id = kind_instance_id(row.name, l);
      junk.size = row.size;
      junk.weight = row.weight;
      junk.value = row.values[l];
      // An empty text leaves the record's present one alone, so the bent tin cup keeps the
      // description it had before this call.
      if (!row.description.empty()) junk.description = std::string(row.description);
      if (!row.tap_text.empty()) junk.tap_text = std::string(row.tap_text);
      if (!row.hug_text.empty()) junk.hug_text = std::string(row.hug_text);
    }
  }
}
