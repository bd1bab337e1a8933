// "inv": one line per worn slot in use, the hands, the waist with the weapons in each worn holder, and the rings.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "items/item_instances.h"
#include "items/things.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Prints the player's equipment roughly from head to feet by walking tables that pair PlayerRecord
// members with a label, so one routine serves the plain slots and both hands. The slot and waist
// routines report whether they printed, and show_inventory joins the answers to decide on the
// "Nothing is equipped" line. The waist is built apart: below its line, each worn holder lists the
// weapons whose location equals that holder's id. Showing it also moves the shared
// weapon_containers1 pointer.
struct SlotLine {
  std::string PlayerRecord::*name;
  int PlayerRecord::*used;
  std::string_view label;
};

// The holders listed under the waist line, with the weapon kinds each may hold in the order they are shown.
struct HolderBlock {
  std::string_view kind;
  // Shorter lists leave empty entries at the end, which list_holder skips.
  std::array<std::string_view, 5> weapons;
};

// Every weapon name here must be a word in the item kind table, because list_holder uses the row
// it looks up without a null test. The war axe may stand in two blocks, as its location ties it to
// one holder.
constexpr std::array<HolderBlock, 6> holder_blocks{{
    {"holster", {"blaster", "heavy blaster"}},
    {"dagger sheath", {"rusty dagger", "dagger", "mithril dagger", "player crafted dagger"}},
    {"longsword sheath", {"electrified longsword", "longsword", "elven longsword", "player crafted sword"}},
    {"small axe harness", {"hand axe", "player crafted small axe", "war axe"}},
    {"large axe harness", {"war axe", "player crafted large axe", "dwarven greataxe"}},
    {"polearm harness", {"spear", "adamantine spear", "quarterstaff", "mage staff", "player crafted polearm"}},
}};

using P = PlayerRecord;

// Order is print order, and show_inventory splits the table after the sixth row, so a row added
// above the cloak moves that split.
constexpr std::array<SlotLine, 12> upper_slots{{
    {&P::worn_head, &P::worn_head_used, "On your head you are wearing - "},
    {&P::worn_ears, &P::worn_ears_used, "On your ears you are wearing - "},
    {&P::worn_neck, &P::worn_neck_used, "On your neck you are wearing - "},
    {&P::worn_shoulder1, &P::worn_shoulder1_used, "On your left shoulder you are wearing - "},
    {&P::worn_shoulder2, &P::worn_shoulder2_used, "On your right shoulder you are wearing - "},
    {&P::worn_back, &P::worn_back_used, "On your back you are wearing - "},
    {&P::worn_cloak, &P::worn_cloak_used, "For a cloak you are wearing - "},
    {&P::worn_body2, &P::worn_body2_used, "On your body you are wearing - "},
    {&P::worn_top, &P::worn_top_used, "On your top you are wearing - "},
    {&P::worn_legs, &P::worn_legs_used, "On your legs you are wearing - "},
    {&P::worn_body1, &P::worn_body1_used, "On your body you are wearing - "},
    {&P::worn_hands, &P::worn_hands_used, "On your hands you are wearing - "},
}};

constexpr std::array<SlotLine, 2> hands{{
    {&P::main_hand, &P::main_hand_used, "In your main hand you have - "},
    {&P::off_hand, &P::off_hand_used, "In your off hand you have - "},
}};

constexpr std::array<SlotLine, 5> lower_slots{{
    {&P::worn_thighs, &P::worn_thighs_used, "On your thighs you are wearing - "},
    {&P::worn_finger1, &P::worn_finger1_used, "On your first finger you are wearing - "},
    {&P::worn_finger2, &P::worn_finger2_used, "On your second finger you are wearing - "},
    {&P::worn_finger3, &P::worn_finger3_used, "On your third finger you are wearing - "},
    {&P::worn_feet, &P::worn_feet_used, "On your feet you are wearing - "},
}};

// Both signs must agree: a slot marked used but named "nothing" stays hidden, and so does a named
// slot whose flag is not 1.
int worn_slot_shown(int used, const std::string& name) { return used == 1 && name != "nothing" ? 1 : 0; }

bool show_slot(const SlotLine& slot) {
  const std::string& name = player.*slot.name;
  if (worn_slot_shown(player.*slot.used, name) == 0) return false;
  print(dye_grey(slot.label), name, "\n");
  return true;
}

bool show_slots(std::span<const SlotLine> slots) {
  bool shown = false;
  // show_slot stands on the left of || so that it runs for each slot; the other way round,
  // printing would stop after the first slot shown.
  for (const SlotLine& slot : slots) shown = show_slot(slot) || shown;
  return shown;
}

// The load picks the heading and line end, while the weapons are found by location, so the two
// must be kept in step by whatever moves a weapon.
void list_holder(const HolderBlock& block, const WeaponContainerRecord& holder) {
  const std::string kind(block.kind);
  if (holder.load > 0) print(dye_grey("  - Your " + kind + " contains:"));
  for (std::string_view weapon : block.weapons) {
    if (weapon.empty()) continue;
    const ItemKindRow& kind_row = *find_kind(weapon);
    for (int letter = 0; letter < 3; ++letter) {
      with_instance(kind_row, letter, [&](const auto& w) {
        // Comparing with the id of this one holder keeps out weapons lying in another instance of
        // the same kind.
        if (w.location == holder.id) print(dye_grey(" - "), w.name);
      });
    }
  }
  if (holder.load > 0) print("\n");
  if (holder.load == 0) print(dye_grey("  - Your " + kind + " is empty.\n"));
}

// Lists the first instance found at the waist and stops, so a second worn holder of the same kind
// gets no block.
void show_worn_holder(const HolderBlock& block) {
  // Cleared for each block, so after the waist is shown the pointer reflects the last block alone:
  // a worn polearm harness, or null.
  weapon_containers1 = nullptr;
  for (int letter = 0; letter < 3; ++letter) {
    WeaponContainerRecord* holder = find_by_id(weapon_containers, kind_instance_id(block.kind, letter));
    if (holder != nullptr && holder->location == "waist") {
      weapon_containers1 = holder;
      list_holder(block, *holder);
      return;
    }
  }
}

bool show_waist() {
  std::string names;
  for (const std::string* slot : {&player.worn_waist1, &player.worn_waist2, &player.worn_waist3}) {
    // The waist slots are judged by name alone. Slots holding "holster", "nothing" and "quiver"
    // print as "holster, quiver".
    if (*slot == "nothing") continue;
    if (!names.empty()) names += ", ";
    names += *slot;
  }
  if (names.empty()) return false;
  print(dye_grey("On your waist you are wearing - "), names, "\n");
  for (const HolderBlock& block : holder_blocks) show_worn_holder(block);
  return true;
}

}  // namespace

int show_inventory() {
  bool shown = show_slots(std::span<const SlotLine>(upper_slots).first(6));
  // This line leaves shown untouched, so "Nothing is equipped." can still follow it.
  if (world.gm_mode == 1) print("on back fullname - ", player.worn_back_container, "\n");
  // The call comes before || here and below, so that each group prints even when an earlier one
  // already has.
  shown = show_slots(std::span<const SlotLine>(upper_slots).subspan(6)) || shown;
  shown = show_slots(hands) || shown;
  shown = show_waist() || shown;
  shown = show_slots(lower_slots) || shown;
  if (!shown) print(dye_grey("Nothing is equipped.\n"));
  return 0;
}
