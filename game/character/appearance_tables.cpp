// The hair style and hair colour codes with their texts and menu labels.
#include "character/appearance.h"

// Holds the texts behind the hair style and hair colour codes, which the decoders read by
// position: code n is row n - 1. The check at the end makes the compiler refuse a table whose
// codes do not run 1, 2, 3 and so on. Including the header matters, since its extern declarations
// give these constexpr tables external linkage.
constexpr std::array<LookRow, 15> hair_style_rows = {{
    {1, "long and flowing", ". Long and flowing\n"},
    {2, "long and straight", ". Long and straight\n"},
    {3, "long and curly", ". Long and curly\n"},
    {4, "long and wavy", ". Long and wavy\n"},
    {5, "short and straight", ". Short and straight\n"},
    {6, "short and curly", ". Short and curly\n"},
    {7, "short and wavy", ". Short and wavy\n"},
    {8, "short with shaved sides", ". Short with shaved sides\n"},
    {9, "long hair tied in a ponytail", ". Long hair tied in a ponytail\n"},
    {10, "short hair tied in a ponytail", ". Short hair tied in a ponytail\n"},
    {11, "bald", ". Bald\n"},
    {12, "long braided hair", ". Braided long hair\n"},
    {13, "messy bedhead", ". Messy bedhead style\n"},
    {14, "slicked back medium hair", ". Slicked back medium hair\n"},
    {15, "mohawk style", ". Mohawk style\n"},
}};

// Character creation stores its menu number, 1 to 11, as the colour code, so the first eleven rows
// must keep that menu's order or a later decode would change the colour.
constexpr std::array<LookRow, 14> hair_colour_rows = {{
    {1, "black", ". Black\n"},
    {2, "dark brown", ". Dark Brown\n"},
    {3, "brown", ". Brown\n"},
    {4, "light brown", ". Light Brown\n"},
    {5, "auburn", ". Auburn\n"},
    {6, "red", ". Red\n"},
    {7, "strawberry blonde", ". Strawberry Blonde\n"},
    {8, "blonde", ". Blonde\n"},
    {9, "greying", ". Greying\n"},
    {10, "grey", ". Grey\n"},
    {11, "white", ". White\n"},
    {12, "platinum blonde", ". Platinum Blonde\n"},
    {13, "chestnut", ". Chestnut\n"},
    {14, "raven black", ". Raven Black\n"},
}};

namespace {
template <size_t N>
constexpr bool codes_in_order(const std::array<LookRow, N>& rows) {
  for (size_t i = 0; i < N; ++i) {
    if (rows[i].code != static_cast<int>(i) + 1) return false;
  }
  return true;
}
// Swapping two rows or skipping a code stops the build instead of giving players the wrong hair.
static_assert(codes_in_order(hair_style_rows) && codes_in_order(hair_colour_rows));
}  // namespace
