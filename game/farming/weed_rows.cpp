// The two kinds of weeds, normal and exoria: how they start, grow, look, and answer the hoe and the spell.
#include "farming/weeds.h"

namespace {

// clang-format off
constexpr std::array<WeedKindRow, 2> rows{{
    {normal_weeds, "normal", 5, 10, 4, "lg",
     {"Tiny green weed shoots barely peek through the soil, scattered and weak.\n",
      "Pale green weeds poke timidly through the soil, scattered thinly across the field.\n",
      "Bright green weeds stretch upward, claiming steady patches throughout the field.\n",
      "Thick, vibrant green weeds surge aggressively, choking large areas of the field.\n", "", ""},
     "You attack the weeds with no remorse.",
     "There is no poison on your farming tools, without this the weeds grow back.\n",
     "You did a lot of damage, there is only a small amount of weeds left.\n", 10, 12, 7, 3, 0, 6, 10, 8},
    {exoria_weeds, "exoria", 7, 15, 6, "g",
     {"Barely visible black-green exoria sprouts emerge from the shadows.\n",
      "Faint, shadowy exoria tendrils creep silently from the dark soil.\n",
      "Dark exoria vines coil menacingly between the crop rows.\n",
      "Sinister exoria weeds sprawl thickly, strangling everything in reach.\n",
      "A near-impenetrable tangle of black-green exoria now dominates the field.\n",
      "The field lies suffocated beneath a writhing, obsidian carpet of exoria.\n"},
     "You attack the exoria weeds with no remorse.",
     "There is no poison on your farming tools, without this the exoria weeds grow back.\n",
     "You did a lot of damage, there is only a small amount of exoria weeds left.\n", 15, 22, 9, 2, 1, 10, 15, 12},
}};
// clang-format on
static_assert(rows[normal_weeds].kind == normal_weeds && rows[exoria_weeds].kind == exoria_weeds);

}  // namespace

// Keeps the constants that set normal and exoria weeds apart, so that the hoe and the spell can
// share one set of steps and take their texts and numbers from a row. The kind's enum value is the
// index, and the static_assert above stops the build if the rows are swapped. Normal weeds have
// four growth texts and leave the last two empty, while exoria uses all six.
const WeedKindRow& weed_kind_row(WeedKind kind) { return rows[static_cast<std::size_t>(kind)]; }

// The comparison is exact, so the answer must already be trimmed and in lower case. Null means the
// word names no kind, as with "back", and callers then do nothing.
const WeedKindRow* weed_kind_for(std::string_view word) {
  for (const WeedKindRow& row : rows)
    if (row.word == word) return &row;
  return nullptr;
}
