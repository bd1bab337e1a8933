// Swapping hands: both searches walk one list of instances for "in main hand" or "in off hand"; the swap mark keeps
// the item just moved into the off hand from being found there again, and a shield takes its block along.
#include "items/swap_hands.h"

#include <array>
#include <string>
#include <type_traits>

#include "items/held_weapons.h"
#include "items/item_instances.h"
#include "items/shields.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Exchanges what the player holds in the two hands by rewriting each item's location together with
// the player's name and used flag for that hand. swap_hands picks the path: an off-hand item alone
// goes through swap_off_to_main, otherwise the main-hand item moves first and
// main_to_offhand_success starts the second search itself when both hands were full. Both paths
// share the swap marks and the current and partner pointers, so reset_swap_marks has to run after
// the moves and not between them. The order of the list decides which record is found first when
// several carry the same location.
constexpr auto list = std::to_array<KindRun>({
    // Weapons.
    {"rusty dagger"},
    {"dagger"},
    {"longsword"},
    {"electrified longsword", 1},
    {"hand axe"},
    {"war axe"},
    {"spear"},
    {"blaster"},
    {"heavy blaster"},
    {"shortbow"},
    {"longbow"},
    {"light crossbow"},
    {"heavy crossbow"},
    {"mithril dagger"},
    {"elven longsword"},
    {"dwarven greataxe"},
    {"adamantine spear"},
    {"quarterstaff"},
    {"mage staff"},
    {"player crafted dagger"},
    {"player crafted sword"},
    {"player crafted small axe"},
    {"player crafted large axe"},
    {"player crafted polearm"},
    {"player crafted mace"},
    {"farming tools"},
    // Armour.
    {"light body suit"},
    {"heavy body suit"},
    {"light phase helm"},
    {"heavy phase helm"},
    {"leather armour"},
    {"leather helm"},
    {"leather gloves"},
    {"studded leather armour"},
    {"studded leather helm"},
    {"studded leather gloves"},
    {"chainmail armour"},
    {"chainmail coif"},
    {"chainmail gloves"},
    {"scale mail armour"},
    {"scale mail helm"},
    {"scale mail gloves"},
    {"plate mail armour"},
    {"plate mail helm"},
    {"plate mail gauntlets"},
    {"full plate armour"},
    {"full plate helm"},
    {"full plate gauntlets"},
    {"dwarven full plate armour"},
    {"dwarven full plate helm"},
    {"dwarven full plate gauntlets"},
    {"elven leather armour"},
    {"elven leather helm"},
    {"elven leather gloves"},
    {"mithril armour"},
    {"mithril helm"},
    {"mithril gloves"},
    {"adamantine armour"},
    {"adamantine helm"},
    {"adamantine gauntlets"},
    {"dragonplate armour"},
    {"dragonplate helm"},
    {"dragonplate gauntlets"},
    // Shields.
    {"wooden buckler"},
    {"steel buckler"},
    {"mithril buckler"},
    {"dwarven buckler"},
    {"oak kite shield"},
    {"steel kite shield"},
    {"adamantine kite shield"},
    {"dragonscale kite shield"},
    // Gemstones.
    {"small sapphire", 5},
    {"small ruby", 5},
    {"small emerald", 5},
    {"small amethyst", 5},
    {"small topaz", 5},
    {"small diamond", 5},
    // Weapon holders.
    {"longsword sheath"},
    {"dagger sheath"},
    {"holster"},
    {"small axe harness"},
    {"quiver"},
    {"large axe harness"},
    {"polearm harness"},
    // Healing items.
    {"healing salve"},
    {"medipack"},
    {"common bandages"},
    {"expert bandages"},
    {"elven bandages"},
    // Containers.
    {"foraging pouch"},
    {"backpack"},
    {"small pouch"},
    {"large pouch"},
    // Lockpicks.
    {"simple lockpick"},
    {"apprentice lockpick"},
    {"master lockpick"},
    // Light sources.
    {"lantern", 1},
    {"glow orb", 1},
    // Recipes.
    {"old alchemy recipe", 1},
    {"worn alchemy recipe", 1},
    {"dusty alchemy recipe", 1},
    {"thornwick spellbook", 1},
    // Chests.
    {"old oak chest"},
    {"worn chest"},
    {"rusty chest"},
    {"tarnished chest"},
    {"dented chest"},
    {"iron banded chest"},
    // Junk.
    {"cabinet key", 1},
    {"paper wallet", 1},
    {"broken pipes", 2},
    {"broken wiring", 2},
    {"bent tin cup"},
    {"worn out boot"},
    {"rusty spoon"},
    {"animal teeth"},
    {"human skull"},
    {"ruined animal pelt"},
    // Jewellery.
    {"silver leaf earrings"},
    {"golden leaf earrings"},
    {"small silver hoop earrings"},
    {"small golden hoop earrings"},
    {"small silver stud earrings"},
    {"small golden stud earrings"},
    {"ivory tooth earrings"},
    {"bone hoop earrings"},
    {"gem stud earrings"},
    {"silver leaf necklace"},
    {"golden leaf necklace"},
    {"thin silver necklace"},
    {"thin golden necklace"},
    {"ivory tooth necklace"},
    {"gem pendant necklace"},
    {"plain silver ring"},
    {"plain golden ring"},
    {"silver amethyst solitaire ring"},
    {"silver sapphire solitaire ring"},
    {"silver emerald solitaire ring"},
    {"silver ruby solitaire ring"},
    {"silver diamond solitaire ring"},
    {"plain iron ring"},
    {"simple wooden ring"},
    {"silver topaz solitaire ring"},
    {"gold amethyst solitaire ring"},
    {"gold sapphire solitaire ring"},
    {"gold emerald solitaire ring"},
    {"gold ruby solitaire ring"},
    {"gold diamond solitaire ring"},
    {"gold topaz solitaire ring"},
    // Clothes.
    {"brown leather vest"},
    {"brown leather jacket"},
    {"black leather vest"},
    {"black leather jacket"},
    {"white cotton shirt"},
    {"blue cotton shirt"},
    {"yellow cotton shirt"},
    {"black cotton shirt"},
    {"brown leather skirt"},
    {"brown leather trousers"},
    {"black leather skirt"},
    {"black leather trousers"},
    {"blue cotton skirt"},
    {"blue cotton trousers"},
    {"black cotton skirt"},
    {"black cotton trousers"},
    {"white cotton skirt"},
    {"white cotton trousers"},
    {"brown leather pouch"},
    {"black leather pouch"},
    {"brown leather boots"},
    {"black leather boots"},
    {"fur lined brown leather boots"},
    {"fur lined black leather boots"},
    {"sleek black leather boots"},
    {"sleek brown leather boots"},
    {"steel sollerets"},
    {"blackened steel sollerets"},
    {"tattered robes"},
    {"tattered hooded robes"},
    {"bloodied black robes"},
    {"bloodied white robes"},
    {"white robes"},
    {"black robes"},
    {"blue robes"},
    {"red robes"},
    {"brown robes"},
    {"green robes"},
    {"purple robes"},
    {"grey robes"},
    {"yellow robes"},
    {"hooded black robes"},
    {"hooded white robes"},
    {"hooded blue robes"},
    {"hooded red robes"},
    {"hooded grey robes"},
    {"thornwick cloak", 1},
});

// Sums the counts at compile time. An entry without a number takes the default count, which the
// total shows to be three: 178 such entries give 534, and the numbered ones add 44.
constexpr int instance_count() {
  int n = 0;
  for (const KindRun& r : list) n += r.count;
  return n;
}
// Adding, dropping or recounting an entry stops the build here until the total is brought in line;
// a new kind without a number raises it by 3, to 581. Names are not looked at, so an entry that
// find_kind has no row for still counts, though the search passes over it.
static_assert(instance_count() == 578, "the swap list walks 578 instances");

// The overloads pick the second pointer from the record's type. The searches instantiate their
// callbacks for the record types with_instance can pass, so a new record type needs an overload
// here and its pair of pointers in reset_swap_marks, or its mark would stay at 2.
inline void set_partner(WeaponRecord* r) { weapon2 = r; }
inline void set_partner(ArmourRecord* r) { armour2 = r; }
inline void set_partner(ShieldRecord* r) { shield2 = r; }
inline void set_partner(WeaponContainerRecord* r) { weapon_containers2 = r; }
inline void set_partner(ContainerRecord* r) { container2 = r; }
inline void set_partner(LightSourceRecord* r) { light_source2 = r; }
inline void set_partner(HealingItemRecord* r) { healing_item2 = r; }
inline void set_partner(LockpickRecord* r) { lockpick2 = r; }
inline void set_partner(JunkRecord* r) { junk2 = r; }
inline void set_partner(JewelleryRecord* r) { jewellery2 = r; }
inline void set_partner(ClothesRecord* r) { clothes2 = r; }
inline void set_partner(RecipeRecord* r) { recipe2 = r; }
inline void set_partner(ChestRecord* r) { chest2 = r; }
inline void set_partner(GemstoneRecord* r) { gemstone2 = r; }

// Calls f(record) on the first instance of the list in `hand` not marked as just moved; false when none is.
template <class F>
bool first_in_hand(std::string_view hand, F&& f) {
  for (const KindRun& run : list) {
    const ItemKindRow* kind = find_kind(run.kind);
    // A kind without a row gives a null pointer and skips just this entry; the walk goes on with
    // the next one.
    for (int i = 0; kind && i < run.count; ++i) {
      // A return inside the callback leaves only the callback, so this flag carries the match out
      // to the loops and ends them after one record.
      bool hit = false;
      with_instance(*kind, run.first + i, [&](auto& r) {
        // Gems start at 0 until a swap has marked them: only the mark 2 of the item just moved is passed over.
        if (r.location != hand || r.swap_mark == 2) return;
        // The location was compared before f runs, because f may rewrite it: the moves below
        // change the very field the search matches on.
        hit = true;
        f(r);
      });
      if (hit) return true;
    }
  }
  return false;
}

template <class Record>
constexpr bool is_shield = std::is_same_v<Record, ShieldRecord>;

// Puts an item found in the off hand into the main hand. When both hands were full,
// main_to_offhand_success has already written the off-hand name and flag for the other item, so
// they are left alone here.
template <class Record>
void offhand_to_main_success(Record& item) {
  // Has to be read before the flag is set to 1 below: 0 means nothing went the other way, so the
  // off hand is emptied. Tested later, it would leave the item's name in both hands.
  if (player.main_hand_used == 0) {
    player.off_hand_used = 0;
    player.off_hand = "nothing";
    if (world.gm_mode == 1) print(dye_light_red("Swapped NOTHING from MAIN hand to OFF hand.\n"));
  }
  item.location = "in main hand";
  player.main_hand = item.name;
  player.main_hand_used = 1;
  if constexpr (is_shield<Record>) shield_location();
  if (world.help_text == 2) print(dye_grey_string("Swapped " + item.name + " from offhand to main hand.\n"));
  if constexpr (std::is_same_v<Record, WeaponRecord>) {
    if (world.gm_mode == 1) print(dye_light_red_string("WEAPON LOC = " + item.location + "\n"));
  }
}

// Second half of a full swap and the whole of a swap with an empty main hand. It finds its item by
// location, so a caller that has just put something in the off hand must mark it first.
void swap_off_to_main() {
  if (world.gm_mode == 1) print(dye_light_red("\nAttempting to swap from off hand to main hand...\n"));
  first_in_hand("in off hand", [](auto& item) {
    set_current(&item);
    offhand_to_main_success(item);
  });
}

// Moves the main-hand item over and, if the main hand still counts as used, fetches the former
// off-hand item back. The flags as they stood on entry steer it: with an empty off hand the main
// hand is cleared first, and the second search is then skipped.
template <class Record>
void main_to_offhand_success(Record& item) {
  if (player.off_hand_used == 0) {
    player.main_hand_used = 0;
    player.main_hand = "nothing";
    if (world.gm_mode == 1) print(dye_light_blue("Swapped NOTHING from OFF hand TO main hand.\n"));
  }
  item.location = "in off hand";
  player.off_hand = item.name;
  // Without the mark, a dagger swapped with a longsword would be found again by the second search,
  // since it stands earlier in the list and is now in the off hand too, and would go straight back
  // to the main hand.
  item.swap_mark = 2;
  player.off_hand_used = 1;
  if (world.help_text == 2) print(dye_grey_string("Swapped " + item.name + " from main hand to offhand.\n"));
  if constexpr (is_shield<Record>) shield_location();
  // Still nonzero only when the off hand was full on entry, because the empty case above set it to
  // 0.
  if (player.main_hand_used != 0) {
    // Must come before the second search, which calls set_current for another item. With two
    // weapons, weapon2 keeps hold of the marked one, so reset_swap_marks can still reach it.
    set_partner(&item);
    swap_off_to_main();
  }
}

// Null is allowed, as a swap sets pointers for one or two record types and the others may name
// nothing. The value becomes 1 whatever it was, so a gem goes from 0 to 1, which the search treats
// alike.
template <class Record>
void unmark(Record* r) {
  if (r) r->swap_mark = 1;
}

}  // namespace

// The span views the constant list in this file, so it stays valid for the whole run and must not
// be used to change entries.
std::span<const KindRun> swap_list() { return list; }

void swap_hands() {
  if (player.off_hand_used == 0 && player.main_hand_used == 0) {
    print("You have nothing in your hands to swap.\n");
    return;
  }
  print("You swap the contents of your hands.\n");
  // With the main hand empty there is nothing to move out, so one search is enough and no mark
  // gets set; the reset still runs for the held weapon class it recomputes.
  if (player.main_hand_used == 0 && player.off_hand_used == 1) {
    swap_off_to_main();
    reset_swap_marks();
    return;
  }
  // An off-hand item the search cannot find would be left beside the main-hand item: then nothing moves.
  if (player.off_hand_used == 1 && !first_in_hand("in off hand", [](auto&) {})) return;
  // The reset depends on a hit: if no main-hand item is found, no mark was set and nothing moved.
  // The callback makes the item current before moving it, so when it is the only item held the
  // reset reaches its mark through that pointer.
  if (first_in_hand("in main hand", [](auto& item) {
        set_current(&item);
        main_to_offhand_success(item);
      }))
    reset_swap_marks();
}

// Marks are cleared through the pointers and not by walking the list, so a marked item that no
// pointer names would be passed over by later swaps. The weapon class comes last, when both hands
// have their final contents.
void reset_swap_marks() {
  unmark(weapon1), unmark(weapon2), unmark(armour1), unmark(armour2), unmark(shield1), unmark(shield2);
  unmark(gemstone1), unmark(gemstone2), unmark(weapon_containers1), unmark(weapon_containers2);
  unmark(healing_item1), unmark(healing_item2), unmark(container1), unmark(container2);
  unmark(lockpick1), unmark(lockpick2), unmark(light_source1), unmark(light_source2);
  unmark(recipe1), unmark(recipe2), unmark(chest1), unmark(chest2), unmark(junk1), unmark(junk2);
  unmark(jewellery1), unmark(jewellery2), unmark(clothes1), unmark(clothes2);
  held_weapon_class();
}
