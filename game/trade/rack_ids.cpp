// The rack ids: the fixed number a rack stores for each weapon, body armour and farming tools instance.
#include "trade/rack_ids.h"

#include <array>

namespace {

// Pairs item instances with the numbers that racks store for them, and hands the tables out as
// read-only spans over arrays that last as long as the program. A number has meaning only together
// with its rack: 547 is "war axe 1c" in the weapon table and "scale mail armour 1c" in the armour
// table. Within those two tables a compile-time check refuses a repeated number or name, so a
// lookup in either direction finds at most one row. Changing a number changes which item an
// already stored value stands for.
constexpr std::array<RackId, 72> weapon_ids{{
    {"dagger 1a", 1247},
    {"dagger 1b", 131},
    {"dagger 1c", 157},
    {"longsword 1a", 105},
    {"longsword 1b", 428},
    {"longsword 1c", 873},
    {"hand axe 1a", 183},
    {"hand axe 1b", 209},
    {"hand axe 1c", 235},
    {"spear 1a", 261},
    {"spear 1b", 287},
    {"spear 1c", 313},
    {"electrified longsword 1a", 339},
    {"blaster 1a", 365},
    {"heavy blaster 1a", 391},
    {"rusty dagger 1a", 417},
    {"rusty dagger 1b", 443},
    {"rusty dagger 1c", 469},
    {"war axe 1a", 495},
    {"war axe 1b", 521},
    {"war axe 1c", 547},
    {"shortbow 1a", 573},
    {"shortbow 1b", 599},
    {"shortbow 1c", 625},
    {"longbow 1a", 651},
    {"longbow 1b", 677},
    {"longbow 1c", 703},
    {"light crossbow 1a", 729},
    {"light crossbow 1b", 755},
    {"light crossbow 1c", 781},
    {"heavy crossbow 1a", 807},
    {"heavy crossbow 1b", 833},
    {"heavy crossbow 1c", 859},
    {"mithril dagger 1a", 885},
    {"mithril dagger 1b", 911},
    {"mithril dagger 1c", 937},
    {"elven longsword 1a", 963},
    {"elven longsword 1b", 989},
    {"elven longsword 1c", 1015},
    {"dwarven greataxe 1a", 1041},
    {"dwarven greataxe 1b", 1067},
    {"dwarven greataxe 1c", 1093},
    {"adamantine spear 1a", 1119},
    {"adamantine spear 1b", 1145},
    {"adamantine spear 1c", 1171},
    {"quarterstaff 1a", 1197},
    {"quarterstaff 1b", 1223},
    {"quarterstaff 1c", 1249},
    {"mage staff 1a", 1275},
    {"mage staff 1b", 1301},
    {"mage staff 1c", 1327},
    {"farming tools 1a", 492},
    {"farming tools 1b", 1256},
    {"farming tools 1c", 734},
    {"player dagger 1a", 1353},
    {"player dagger 1b", 1379},
    {"player dagger 1c", 1405},
    {"player sword 1a", 1431},
    {"player sword 1b", 1457},
    {"player sword 1c", 1483},
    {"player small axe 1a", 1509},
    {"player small axe 1b", 1535},
    {"player small axe 1c", 1561},
    {"player large axe 1a", 1587},
    {"player large axe 1b", 1613},
    {"player large axe 1c", 1639},
    {"player polearm 1a", 1665},
    {"player polearm 1b", 1691},
    {"player polearm 1c", 1717},
    {"player mace 1a", 1743},
    {"player mace 1b", 1769},
    {"player mace 1c", 1795},
}};

// Many neighbours differ by 47, but the numbers cannot be computed from the position: 876 + 47 is
// 923, which "leather armour 1c" holds, and "dwarven full plate armour 1b" has 924.
constexpr std::array<RackId, 33> armour_ids{{
    {"leather armour 1a", 147},
    {"leather armour 1b", 582},
    {"leather armour 1c", 923},
    {"studded leather armour 1a", 171},
    {"studded leather armour 1b", 218},
    {"studded leather armour 1c", 265},
    {"chainmail armour 1a", 312},
    {"chainmail armour 1b", 359},
    {"chainmail armour 1c", 406},
    {"scale mail armour 1a", 453},
    {"scale mail armour 1b", 500},
    {"scale mail armour 1c", 547},
    {"plate mail armour 1a", 594},
    {"plate mail armour 1b", 641},
    {"plate mail armour 1c", 688},
    {"full plate armour 1a", 735},
    {"full plate armour 1b", 782},
    {"full plate armour 1c", 829},
    {"dwarven full plate armour 1a", 876},
    {"dwarven full plate armour 1b", 924},
    {"dwarven full plate armour 1c", 971},
    {"elven leather armour 1a", 1018},
    {"elven leather armour 1b", 1065},
    {"elven leather armour 1c", 1112},
    {"mithril armour 1a", 1159},
    {"mithril armour 1b", 1206},
    {"mithril armour 1c", 1253},
    {"adamantine armour 1a", 1300},
    {"adamantine armour 1b", 1347},
    {"adamantine armour 1c", 1394},
    {"dragonplate armour 1a", 1441},
    {"dragonplate armour 1b", 1488},
    {"dragonplate armour 1c", 1643},
}};

// The farmers rack shares the weapon table's ids for the three farming tools.
constexpr std::array<RackId, 3> farming_tools_ids{{
    {"farming tools 1a", 492},
    {"farming tools 1b", 1256},
    {"farming tools 1c", 734},
}};

// Compares each pair of rows once, as j starts after i. One shared number or one shared name is
// enough to fail, and being constexpr it costs nothing at run time when used in a static_assert.
template <std::size_t N>
constexpr bool ids_distinct(const std::array<RackId, N>& table) {
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j)
      if (table[i].rack_id == table[j].rack_id || table[i].instance == table[j].instance) return false;
  return true;
}
// A new row that reuses a number stops the build here. The array size must grow with the rows: two
// rows left unfilled would both be empty and fail as duplicates, but a single one would pass.
static_assert(ids_distinct(weapon_ids));
static_assert(ids_distinct(armour_ids));

}  // namespace

std::span<const RackId> weapon_rack_ids() { return weapon_ids; }
std::span<const RackId> armour_stand_ids() { return armour_ids; }
// These three rows repeat rows of the weapon table, and no check ties them together, so a changed
// number has to be changed in both places for the racks to agree.
std::span<const RackId> farmers_rack_ids() { return farming_tools_ids; }
