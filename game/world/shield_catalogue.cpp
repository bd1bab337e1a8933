// The shield kinds table: bucklers and kite shields.
#include <array>

#include "world/armour_catalogue.h"
#include "world/item_pools.h"

namespace {

// Holds one row of figures and texts for each shield kind and hands the rows out as a read-only
// view. The four bucklers come first with the flag false, then the four kite shields with it true.
// Fields are filled by position, so a value put in the wrong place among the neighbouring numbers
// still compiles. The array's length is fixed by shield_kind_count: a row too many does not
// compile, while a row too few leaves a value-initialised one at the end.
constexpr std::array<ShieldKindRow, shield_kind_count> shield_rows{{
    {"wooden buckler", false, 3, 6, 1, 2, 120, 120, 200, 2,
     "A small, round shield made of sturdy oak, perfect for quick blocks.\n",
     "You tap your wooden buckler; it gives a dull, woody thud.\n",
     "You hug your wooden buckler; it smells faintly of pine.\n", "a well made wooden buckler"},
    {"steel buckler", false, 3, 8, 2, 3, 140, 140, 500, 2,
     "A small, round shield of polished steel, quick to raise against a blow.\n",
     "You tap your steel buckler; it rings brightly.\n", "You hug your steel buckler; it is cold against your chest.\n",
     "a polished steel buckler"},
    {"mithril buckler", false, 3, 7, 3, 4, 160, 160, 1200, 2,
     "A small, round shield of silvered mithril, light and very strong.\n",
     "You tap your mithril buckler; it chimes like a bell.\n",
     "You hug your mithril buckler; it weighs almost nothing.\n", "a silvered mithril buckler"},
    {"dwarven buckler", false, 3, 10, 4, 5, 180, 180, 1900, 2,
     "A small, thick shield forged by dwarves, rimmed with iron bands.\n",
     "You tap your dwarven buckler; it answers with a solid clank.\n",
     "You hug your dwarven buckler; it feels as steady as stone.\n", "a sturdy dwarven buckler"},
    {"oak kite shield", true, 3, 9, 2, 3, 135, 135, 400, 4,
     "A tall kite shield of oak planks bound with iron, covering you from shoulder to knee.\n",
     "You tap your oak kite shield; it gives a deep, woody knock.\n",
     "You hug your oak kite shield; it smells of old oak.\n", "an oak kite shield"},
    {"steel kite shield", true, 6, 13, 3, 4, 160, 160, 800, 4,
     "A tall kite shield of polished steel, broad enough to hide behind.\n",
     "You tap your steel kite shield; it rings loudly.\n", "You hug your steel kite shield; it is cold and heavy.\n",
     "a polished steel kite shield"},
    {"adamantine kite shield", true, 6, 18, 5, 6, 190, 190, 2000, 5,
     "A tall kite shield of dark adamantine, almost impossible to dent.\n",
     "You tap your adamantine kite shield; it makes a deep, dull sound.\n",
     "You hug your adamantine kite shield; it does not give at all.\n", "a very sturdy adamantine kite shield"},
    {"dragonscale kite shield", true, 6, 25, 7, 8, 220, 220, 3500, 6,
     "A towering shield forged from shimmering dragon scales, radiating heat.\n",
     "You tap your dragonscale kite shield; it pulses with inner fire.\n",
     "You hug your dragonscale kite shield; warmth spreads through your arms.\n",
     "a blackened dragonscale kite shield"},
}};
// Ties the table to the pool: each kind takes armour_per_kind records, so a new kind needs the
// count, the row and the pool size changed together. The size here is the declared length, so this
// does not notice a row left out.
static_assert(shield_rows.size() * armour_per_kind == std::tuple_size_v<ShieldPool>);

}  // namespace

// The view points into a constant that lives as long as the program, so callers may keep it.
std::span<const ShieldKindRow> shield_kinds() { return shield_rows; }
