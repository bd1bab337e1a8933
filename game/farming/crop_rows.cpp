// One row per crop: the words that plant, list, show and sell it, and its price at each village's stall.
#include "farming/crop_texts.h"

namespace {

// clang-format off
constexpr std::array<CropRow, crop_count> rows{{
    {carrot, "carrot", "  - Carrot    seeds  (", "carrot", "  Carrots     x", "Carrots", "    ", "carrots",
     {" to sell me.\n", " carrots to sell me.\n"}, {2, 3}},
    {potato, "potato", "  - Potato   seeds  (", "potato", "  Potatos    x", "potatos", "   ", "potatos",
     {" potatos to sell me.\n", " potatos to sell me.\n"}, {2, 3}},
    {lettuce, "lettuce", "  - Lettuce   seeds  (", "lettuce", "  Lettuce     x", "Lettuce", "    ", "lettuce",
     {" lettuce to sell me.\n", " lettuce to sell me.\n"}, {2, 2}},
    {cabbage, "cabbage", "  - Cabbage   seeds  (", "cabbage", "  Cabbages    x", "Cabbages", "   ", "cabbages",
     {" cabbages to sell me.\n", " cabbages to sell me.\n"}, {2, 2}},
    {tomato, "tomatoe", "  - Tomatoe   seeds  (", "tomato", "  Tomatoes    x", "Tomatoes", "   ", "tomatoes",
     {" tomatoes to sell me.\n", " tomatoes to sell me.\n"}, {4, 4}},
    {onion, "onion", "  - Onion     seeds  (", "onion", "  Onions      x", "Onions", "     ", "onions",
     {" onions to sell me.\n", " onions to sell me.\n"}, {2, 2}},
    {cucumber, "cucumber", "  - Cucumber  seeds  (", "cucumber", "  Cucumbers   x", "Cucumbers", "  ", "cucumbers",
     {" cucumbers to sell me.\n", " cucumbers to sell me.\n"}, {2, 2}},
    {herb, "herb", "  - Herb      seeds  (", "herb", "  Herbs       x", "Herbs", "      ", "herbs",
     {" herbs to sell me.\n", " herbs to sell me.\n"}, {3, 2}},
    {wheat, "wheat", "  - Wheat     seeds  (", "wheat", "  Wheat       x", "Wheat", "      ", "wheat",
     {" wheat to sell me.\n", " wheat to sell me.\n"}, {3, 2}},
}};
// clang-format on

constexpr bool rows_in_crop_order() {
  // Each row has to sit at the index equal to its crop's enum value. Onion is the sixth row, so
  // its value must be 5. A row left out of the table would be zero-filled, carry crop value 0 and
  // fail here at any index but 0.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].crop != static_cast<Crop>(i)) return false;
  return true;
}
// Checked while compiling, so a reordered enum or table stops the build instead of giving a crop
// another crop's words and prices.
static_assert(rows_in_crop_order());

}  // namespace

// The table has static storage, so references to it or its rows stay valid for the whole run.
const std::array<CropRow, crop_count>& crop_rows() { return rows; }
// Indexes directly with no range check: the crop must be a real one, below `crop_count`.
const CropRow& crop_row(Crop crop) { return rows[static_cast<std::size_t>(crop)]; }
