// What the inventory file lists: the worn slots in file order and the belt holders with the weapons each can hold.
#include "mapper_link/inventory_slots.h"

#include <array>

namespace {

// Holds two constant tables and hands them out as read-only spans, so callers walk them without a
// copy. A worn slot pairs a label with a pointer to a string member of PlayerRecord, which lets
// one loop read each slot through record.*item. A belt holder pairs its label with a span over a
// list of weapon kinds. Callers get the rows in the order written here.
constexpr std::array worn_slot_table = std::to_array<WornSlot>({
    {"head", &PlayerRecord::worn_head},
    {"ears", &PlayerRecord::worn_ears},
    {"neck", &PlayerRecord::worn_neck},
    {"shoulder 1", &PlayerRecord::worn_shoulder1},
    {"shoulder 2", &PlayerRecord::worn_shoulder2},
    {"back", &PlayerRecord::worn_back},
    {"cloak", &PlayerRecord::worn_cloak},
    {"top", &PlayerRecord::worn_top},
    {"body 1", &PlayerRecord::worn_body1},
    {"body 2", &PlayerRecord::worn_body2},
    {"hands", &PlayerRecord::worn_hands},
    {"main hand", &PlayerRecord::main_hand},
    {"off hand", &PlayerRecord::off_hand},
    {"waist 1", &PlayerRecord::worn_waist1},
    {"waist 2", &PlayerRecord::worn_waist2},
    {"waist 3", &PlayerRecord::worn_waist3},
    {"legs 1", &PlayerRecord::worn_legs},
    {"thighs", &PlayerRecord::worn_thighs},
    {"feet", &PlayerRecord::worn_feet},
    {"finger 1", &PlayerRecord::worn_finger1},
    {"finger 2", &PlayerRecord::worn_finger2},
    {"finger 3", &PlayerRecord::worn_finger3},
});

// The array takes its size from the rows, so a row lost or added by accident stops the build; a
// wanted change must alter this number too.
static_assert(worn_slot_table.size() == 22);

// The holder table keeps only spans into these lists, so they must live as long as it does; at
// namespace scope they last for the whole run.
constexpr std::string_view dagger_kinds[] = {"rusty dagger", "dagger", "mithril dagger", "player dagger"};
constexpr std::string_view longsword_kinds[] = {"electrified longsword", "longsword", "elven longsword", "player sword",
                                                "broadsword", "scimitar", "katana"};
constexpr std::string_view holster_kinds[] = {"blaster", "heavy blaster"};
constexpr std::string_view small_axe_kinds[] = {"hand axe", "player small axe", "war axe"};
// A weapon kind can stand in two lists, as "war axe" does here and among the small axes, so the
// kind alone doesn't tell the holder.
constexpr std::string_view large_axe_kinds[] = {"war axe", "player large axe", "dwarven greataxe"};
constexpr std::string_view polearm_kinds[] = {"spear", "adamantine spear", "quarterstaff", "mage staff", "player polearm"};

// Each span carries its own length, so lists of different sizes share one table: two kinds for the
// holster, seven for the longsword sheath.
constexpr std::array belt_holder_table = std::to_array<BeltHolderKind>({
    {"dagger sheath", dagger_kinds},
    {"longsword sheath", longsword_kinds},
    {"holster", holster_kinds},
    {"small axe harness", small_axe_kinds},
    {"large axe harness", large_axe_kinds},
    {"polearm harness", polearm_kinds},
});

static_assert(belt_holder_table.size() == 6);

}  // namespace

std::span<const WornSlot> worn_slots() { return worn_slot_table; }
std::span<const BeltHolderKind> belt_holder_kinds() { return belt_holder_table; }
