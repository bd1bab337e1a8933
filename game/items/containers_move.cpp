// Moving a held record into a container: the scan list of what a hand can hold for storing, in its order.
#include "items/container_lists.h"

#include <array>

#include "items/containers.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// Holds the ordered list of item kinds that can go from a hand into a container, and carries out
// the move. The put routines set containers_state.target_container, then call the mover for one
// hand, which walks the list until a record's location names that hand. That record's location
// becomes the target, its size goes to moved_item_size, and add_to_container_load runs. A row's
// with_load flag makes the size include what the item itself holds, and stored_amount applies the
// same flag to give the amount for a given item. A kind without a row here, such as a backpack,
// cannot be moved this way.
constexpr std::array scan_rows{
    ScanRow{{"blaster", 1}},
    ScanRow{{"heavy blaster", 1}},
    ScanRow{{"dagger"}},
    ScanRow{{"rusty dagger"}},
    ScanRow{{"longsword"}},
    ScanRow{{"hand axe"}},
    ScanRow{{"war axe"}},
    ScanRow{{"spear"}},
    ScanRow{{"mithril dagger"}},
    ScanRow{{"elven longsword"}},
    ScanRow{{"dwarven greataxe"}},
    ScanRow{{"adamantine spear"}},
    ScanRow{{"quarterstaff"}},
    ScanRow{{"mage staff"}},
    ScanRow{{"player crafted dagger"}},
    ScanRow{{"player crafted sword"}},
    ScanRow{{"player crafted small axe"}},
    ScanRow{{"player crafted large axe"}},
    ScanRow{{"player crafted polearm"}},
    ScanRow{{"player crafted mace"}},
    ScanRow{{"wooden buckler"}},
    ScanRow{{"steel buckler"}},
    ScanRow{{"mithril buckler"}},
    ScanRow{{"dwarven buckler"}},
    ScanRow{{"oak kite shield"}},
    ScanRow{{"steel kite shield"}},
    ScanRow{{"adamantine kite shield"}},
    ScanRow{{"dragonscale kite shield"}},
    ScanRow{{"light body suit", 1}},
    ScanRow{{"heavy body suit", 1}},
    ScanRow{{"light phase helm", 1}},
    ScanRow{{"heavy phase helm", 1}},
    ScanRow{{"leather armour"}},
    ScanRow{{"leather helm"}},
    ScanRow{{"leather gloves"}},
    ScanRow{{"studded leather armour"}},
    ScanRow{{"studded leather helm"}},
    ScanRow{{"studded leather gloves"}},
    ScanRow{{"chainmail armour"}},
    ScanRow{{"chainmail coif"}},
    ScanRow{{"chainmail gloves"}},
    ScanRow{{"scale mail armour"}},
    ScanRow{{"scale mail helm"}},
    ScanRow{{"scale mail gloves"}},
    ScanRow{{"plate mail armour"}},
    ScanRow{{"plate mail helm"}},
    ScanRow{{"plate mail gauntlets"}},
    ScanRow{{"full plate armour"}},
    ScanRow{{"full plate helm"}},
    ScanRow{{"full plate gauntlets"}},
    ScanRow{{"dwarven full plate armour"}},
    ScanRow{{"dwarven full plate helm"}},
    ScanRow{{"dwarven full plate gauntlets"}},
    ScanRow{{"elven leather armour"}},
    ScanRow{{"elven leather helm"}},
    ScanRow{{"elven leather gloves"}},
    ScanRow{{"mithril armour"}},
    ScanRow{{"mithril helm"}},
    ScanRow{{"mithril gloves"}},
    ScanRow{{"adamantine armour"}},
    ScanRow{{"adamantine helm"}},
    ScanRow{{"adamantine gauntlets"}},
    ScanRow{{"dragonplate armour"}},
    ScanRow{{"dragonplate helm"}},
    ScanRow{{"dragonplate gauntlets"}},
    ScanRow{{"small pouch"}, true},
    ScanRow{{"large pouch"}, true},
    ScanRow{{"dagger sheath"}, true},
    ScanRow{{"small axe harness"}, true},
    ScanRow{{"longsword sheath"}, true},
    ScanRow{{"holster", 1}},
    ScanRow{{"quiver"}, true},
    ScanRow{{"foraging pouch"}, true},
    ScanRow{{"lantern", 1}},
    ScanRow{{"glow orb", 1}},
    ScanRow{{"cabinet key", 1}},
    ScanRow{{"broken wiring", 1}},
    ScanRow{{"broken pipes", 1}},
    ScanRow{{"broken wiring", 1, 1}},
    ScanRow{{"broken pipes", 1, 1}},
    ScanRow{{"paper wallet", 1}},
    ScanRow{{"thornwick cloak", 1}},
    ScanRow{{"medipack"}},
    ScanRow{{"healing salve"}},
    ScanRow{{"common bandages"}},
    ScanRow{{"expert bandages"}},
    ScanRow{{"elven bandages"}},
    ScanRow{{"small sapphire", 5}},
    ScanRow{{"small emerald", 5}},
    ScanRow{{"small ruby", 5}},
    ScanRow{{"small amethyst", 5}},
    ScanRow{{"small topaz", 5}},
    ScanRow{{"small diamond", 5}},
    ScanRow{{"bent tin cup"}},
    ScanRow{{"worn out boot"}},
    ScanRow{{"rusty spoon"}},
    ScanRow{{"animal teeth"}},
    ScanRow{{"human skull"}},
    ScanRow{{"ruined animal pelt"}},
    ScanRow{{"farming tools"}},
    ScanRow{{"thornwick spellbook", 1}},
    ScanRow{{"old alchemy recipe", 1}},
    ScanRow{{"worn alchemy recipe", 1}},
    ScanRow{{"dusty alchemy recipe", 1}},
    ScanRow{{"simple lockpick"}},
    ScanRow{{"apprentice lockpick"}},
    ScanRow{{"master lockpick"}},
    ScanRow{{"old oak chest"}},
    ScanRow{{"worn chest"}},
    ScanRow{{"rusty chest"}},
    ScanRow{{"tarnished chest"}},
    ScanRow{{"dented chest"}},
    ScanRow{{"iron banded chest"}},
    ScanRow{{"silver leaf earrings"}},
    ScanRow{{"golden leaf earrings"}},
    ScanRow{{"small silver hoop earrings"}},
    ScanRow{{"small golden hoop earrings"}},
    ScanRow{{"small silver stud earrings"}},
    ScanRow{{"small golden stud earrings"}},
    ScanRow{{"ivory tooth earrings"}},
    ScanRow{{"bone hoop earrings"}},
    ScanRow{{"gem stud earrings"}},
    ScanRow{{"silver leaf necklace"}},
    ScanRow{{"golden leaf necklace"}},
    ScanRow{{"thin silver necklace"}},
    ScanRow{{"thin golden necklace"}},
    ScanRow{{"ivory tooth necklace"}},
    ScanRow{{"gem pendant necklace"}},
    ScanRow{{"plain silver ring"}},
    ScanRow{{"plain golden ring"}},
    ScanRow{{"silver amethyst solitaire ring"}},
    ScanRow{{"silver sapphire solitaire ring"}},
    ScanRow{{"silver emerald solitaire ring"}},
    ScanRow{{"silver ruby solitaire ring"}},
    ScanRow{{"silver diamond solitaire ring"}},
    ScanRow{{"plain iron ring"}},
    ScanRow{{"simple wooden ring"}},
    ScanRow{{"silver topaz solitaire ring"}},
    ScanRow{{"gold amethyst solitaire ring"}},
    ScanRow{{"gold sapphire solitaire ring"}},
    ScanRow{{"gold emerald solitaire ring"}},
    ScanRow{{"gold ruby solitaire ring"}},
    ScanRow{{"gold diamond solitaire ring"}},
    ScanRow{{"gold topaz solitaire ring"}},
    ScanRow{{"brown leather vest"}},
    ScanRow{{"brown leather jacket"}},
    ScanRow{{"black leather vest"}},
    ScanRow{{"black leather jacket"}},
    ScanRow{{"white cotton shirt"}},
    ScanRow{{"blue cotton shirt"}},
    ScanRow{{"yellow cotton shirt"}},
    ScanRow{{"black cotton shirt"}},
    ScanRow{{"brown leather skirt"}},
    ScanRow{{"brown leather trousers"}},
    ScanRow{{"black leather skirt"}},
    ScanRow{{"black leather trousers"}},
    ScanRow{{"blue cotton skirt"}},
    ScanRow{{"blue cotton trousers"}},
    ScanRow{{"black cotton skirt"}},
    ScanRow{{"black cotton trousers"}},
    ScanRow{{"white cotton skirt"}},
    ScanRow{{"white cotton trousers"}},
    ScanRow{{"brown leather pouch"}},
    ScanRow{{"black leather pouch"}},
    ScanRow{{"brown leather boots"}},
    ScanRow{{"black leather boots"}},
    ScanRow{{"fur lined brown leather boots"}},
    ScanRow{{"fur lined black leather boots"}},
    ScanRow{{"sleek black leather boots"}},
    ScanRow{{"sleek brown leather boots"}},
    ScanRow{{"steel sollerets"}},
    ScanRow{{"blackened steel sollerets"}},
    ScanRow{{"tattered robes"}},
    ScanRow{{"tattered hooded robes"}},
    ScanRow{{"bloodied black robes"}},
    ScanRow{{"bloodied white robes"}},
    ScanRow{{"white robes"}},
    ScanRow{{"black robes"}},
    ScanRow{{"blue robes"}},
    ScanRow{{"red robes"}},
    ScanRow{{"brown robes"}},
    ScanRow{{"green robes"}},
    ScanRow{{"purple robes"}},
    ScanRow{{"grey robes"}},
    ScanRow{{"yellow robes"}},
    ScanRow{{"hooded black robes"}},
    ScanRow{{"hooded white robes"}},
    ScanRow{{"hooded blue robes"}},
    ScanRow{{"hooded red robes"}},
    ScanRow{{"hooded grey robes"}},
};

// Adds up the instance counts of the rows, not the rows themselves: "small sapphire" with 5 adds
// 5, "blaster" with 1 adds 1. It is constexpr so the sum can be checked during the build.
constexpr int scan_instances() {
  int n = 0;
  for (const ScanRow& row : scan_rows) n += row.run.count;
  return n;
}
// Adding or removing a row, or changing a count, stops the build until move_scan_length agrees, so
// the list and the length declared for it cannot drift apart.
static_assert(scan_instances() == move_scan_length);

// Finds the record by its location text rather than by the name the player's hand shows. Returns
// true once one record has moved; otherwise it prints the caller's line and returns false, with no
// location or load changed. The caller must have set target_container beforehand.
bool move_hand_item(std::string_view hand_word, std::string_view not_holding_line) {
  for (const ScanRow& row : scan_rows) {
    // The lambda both tests and moves: a true result means the record has already been changed, so
    // nothing is left to do here but report it.
    const bool moved = any_in_run(row.run, [&](const ItemView& item) {
      // An instance lying elsewhere is passed over untouched. The test has to come before the
      // assignment below, which overwrites this same location text.
      if (*item.location != hand_word) return false;
      *item.location = containers_state.target_container;
      // The load is added when the row is flagged and the item has one. A flagged pouch of weight
      // 2 holding 5 counts as 7; an unflagged item of weight 2 counts as 2 even if it has a load.
      containers_state.moved_item_size = item.weight + (row.with_load && item.load ? *item.load : 0);
      // Takes no arguments, so the target container and the moved size must both be in
      // containers_state before this call.
      add_to_container_load();
      return true;
    });
    // Stops at the first row that moved something, so one call moves one row's item and the row
    // order decides which kind is tried first.
    if (moved) return true;
  }
  print(not_holding_line);
  return false;
}

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run and
// callers need no copy. Its order is the scan order used by the mover.
std::span<const ScanRow> move_scan_rows() { return scan_rows; }

// Gives the space an item takes up in a container, by the same rule as the move: weight plus load
// for the flagged kinds, weight alone for the rest. Keeping both on the same with_load flags means
// an item taken out counts the same as when it went in, if its load has not changed.
int stored_amount(const ItemView& item) {
  for (const ScanRow& row : scan_rows) {
    // Unflagged rows cannot change the answer, so their instances are not searched.
    if (!row.with_load) continue;
    // Compares the record itself, not a name, so two pouches of the same kind are not confused. A
    // flagged pouch of weight 2 and load 5 gives 7.
    if (any_in_run(row.run, [&](const ItemView& v) { return v.record == item.record; }))
      return item.weight + *item.load;
  }
  // Reached by items whose kind is unflagged or not in the list at all; any load they have is left
  // out.
  return item.weight;
}

// The first text must equal the location stored in records exactly, since the scan compares whole
// strings. The result tells the caller whether the hand may be cleared.
bool move_main_hand_item_to_container() {
  return move_hand_item("in main hand", "You are not holding that item in your main hand.\n");
}

// The same scan for the other hand; the two differ in the location searched for and the refusal
// line, so an item in the main hand is not touched here.
bool move_off_hand_item_to_container() {
  return move_hand_item("in off hand", "You are not holding that item in your off hand.\n");
}
