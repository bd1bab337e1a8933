// The recipes table: three alchemy recipes, three occult tomes and the thornwick spellbook.
#include <array>
#include <string>
#include <string_view>

#include "world/gear_catalogue.h"
#include "world/item_pools.h"

namespace {

// Fills the recipe pool from a constant table, one row to the record at the same index. Ids,
// sizes, weights and values are copied for each row, while an empty name or text leaves the
// record's own value in place. The texts are copied into strings, so later changes to a record do
// not touch the table.
struct RecipeRow {
  std::string_view id;
  std::string_view name;  // empty: the record keeps the name "recipe"
  int size, weight, value;
  std::string_view description, tap_text, hug_text;  // empty: the record default
};

constexpr std::string_view tome_description =
    "It looks like a dusty old tome, it's leather bound and has strange symbols on the cover.\n";
constexpr std::string_view tome_tap = "You tap your occult tome, it feels old and fragile.\n";
constexpr std::string_view tome_hug =
    "You hug your occult tome, a hundred tiny little fingers emerge from the cover and hug you back.\n";

constexpr std::array<RecipeRow, 7> recipe_rows{{
    {"old alchemy recipe 1a", "old alchemy recipe", 2, 2, 80, "", "", ""},
    {"worn alchemy recipe 1a", "worn alchemy recipe", 2, 2, 100, "", "", ""},
    {"dusty alchemy recipe 1a", "dusty alchemy recipe", 2, 2, 120, "", "", ""},
    {"occult tome 1a", "", 2, 2, 500, tome_description, tome_tap, tome_hug},
    {"occult tome 1b", "", 2, 2, 500, tome_description, tome_tap, tome_hug},
    {"occult tome 1c", "", 2, 2, 500, tome_description, tome_tap, tome_hug},
    {"thornwick spellbook 1a", "thornwick spellbook", 3, 4, 2000,
     "It looks like a thick leather bound spellbook, it has a tag on it that says 'thornwick spellbook'.\n",
     "You tap your thornwick spellbook, it feels solid and well made.\n", ""},
}};
// A row too many would write past the pool and one too few would leave a record unfilled, so
// either stops the build.
static_assert(recipe_rows.size() == std::tuple_size_v<RecipePool>);

}  // namespace

void init_recipe_catalogue() {
  for (std::size_t i = 0; i < recipe_rows.size(); ++i) {
    const RecipeRow& row = recipe_rows[i];
    RecipeRecord& recipe = recipes[i];
    recipe.id = std::string(row.id);
    // The tomes give no name, so "occult tome 1a" is told apart by its id and still bears the name
    // "recipe".
    if (!row.name.empty()) recipe.name = std::string(row.name);
    recipe.size = row.size;
    recipe.weight = row.weight;
    recipe.value = row.value;
    if (!row.description.empty()) recipe.description = std::string(row.description);
    if (!row.tap_text.empty()) recipe.tap_text = std::string(row.tap_text);
    // Empty for the spellbook, which keeps the default; a second run would not undo a change made
    // to such a field.
    if (!row.hug_text.empty()) recipe.hug_text = std::string(row.hug_text);
  }
}
