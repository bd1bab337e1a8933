// The belt holder kinds the inventory file looks into and the weapon kinds each is searched for, in order.
#include <array>

#include "mapper_link/inventory_slots.h"

namespace {

// Pairs each belt holder with the weapon kinds looked for in it and hands the table out as a span.
// The order within a list is the search order, so moving a name changes which weapon is tried
// first. A war axe is listed for both axe harnesses.
constexpr std::string_view dagger_kinds[] = {"rusty dagger", "dagger", "mithril dagger", "player dagger"};
constexpr std::string_view longsword_kinds[] = {
    "electrified longsword", "longsword", "elven longsword", "player sword", "broadsword", "scimitar", "katana"};
constexpr std::string_view holster_kinds[] = {"blaster", "heavy blaster"};
constexpr std::string_view small_axe_kinds[] = {"hand axe", "player small axe", "war axe"};
constexpr std::string_view large_axe_kinds[] = {"war axe", "player large axe", "dwarven greataxe"};
constexpr std::string_view polearm_kinds[] = {"spear", "adamantine spear", "quarterstaff", "mage staff",
                                              "player polearm"};

constexpr std::array belt_holder_table = std::to_array<BeltHolderKind>({
    {"dagger sheath", dagger_kinds},
    {"longsword sheath", longsword_kinds},
    {"holster", holster_kinds},
    {"small axe harness", small_axe_kinds},
    {"large axe harness", large_axe_kinds},
    {"polearm harness", polearm_kinds},
});

// Adding or removing a row stops the build until this count is changed too.
static_assert(belt_holder_table.size() == 6);

}  // namespace

std::span<const BeltHolderKind> belt_holder_kinds() { return belt_holder_table; }
