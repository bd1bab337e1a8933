// The worn slots the inventory file lists, in file order, each with the player record field that holds it.
#include <array>

#include "mapper_link/inventory_slots.h"

namespace {

// Pairs each label of the inventory file with a pointer to the player field behind it, in the
// order the lines are written. A reader applies the pointer to the player record, so an entry
// holds no value of its own.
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

// to_array takes the size from the list, so a row added or lost stops the build here.
static_assert(worn_slot_table.size() == 22);

}  // namespace

// The table has static storage, so the span stays valid.
std::span<const WornSlot> worn_slots() { return worn_slot_table; }
