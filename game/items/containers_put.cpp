// Putting a held item into a storage place or a worn container: each kind's checks, then the move and the line.
#include <string>
#include <string_view>

#include "items/containers.h"
#include "items/item_view.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/mounts.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// The hand an item is put away from.
struct Hand {
  // Refers to the player's live hand text rather than a copy, so it has to be read before clear
  // runs if the item's name is still needed.
  const std::string& name;
  // Returns false when no listed record is in this hand, having printed its own refusal; the
  // caller then adds no line.
  bool (*move)();
  // Empties the player's side of the hand. The record's location is changed separately by move, so
  // the two have to be used together.
  void (*clear)();
};

// Binds one hand's name, move and clear together, so a put routine cannot move from one hand and
// clear the other.
Hand main_hand() { return {player.main_hand, move_main_hand_item_to_container, clear_main_hand}; }
Hand off_hand() { return {player.off_hand, move_off_hand_item_to_container, clear_off_hand}; }

// The move into `id` and the confirmation; a hand whose record the move did not find keeps its item. A lit glow
// orb put away as `sized_word` (the name its size was looked up by) goes out.
void move_and_confirm(const Hand& hand, std::string_view id, std::string_view ending,
                      std::string_view sized_word = {}) {
  // Has to come before the move, which copies this id into the record's location.
  containers_state.target_container = std::string(id);
  // The move has already printed why it failed, so this leaves quietly and the hand is not
  // cleared.
  if (!hand.move()) return;
  // Printed before the hand is cleared, because hand.name refers to the text that clearing is
  // there to reset.
  print("You put your ", hand.name, ending);
  // Of the put routines, put_in_worn is the one that passes a name here, so putting an orb in a
  // vault, box, chest, caravan or saddlebag does not go through the light change.
  glow_orb_goes_out(sized_word);
  hand.clear();
}

// The size class of the held item, or 0 after the lookup's error line.
int held_size(const Hand& hand) { return lookup_item_size(hand.name); }

bool here(const std::string& where) { return where == world.location; }

// One row per vault. The member pointer picks that vault's own rent counter, so a single routine
// serves both towns.
struct VaultRow {
  std::string_view room, id, full_line;
  int StorageRentals::*rent_days;
};

constexpr VaultRow vaults[] = {
    {"town of orlan - bank vault", "orlan bank vault",
     "The Orlan bank vault is full. You cannot put any more items in here.\n", &StorageRentals::orlan_vault_rent_days},
    {"town of tenate - bank vault", "tenate bank vault",
     "The Tenate bank vault is full. You cannot put any more items in here.\n",
     &StorageRentals::tenate_vault_rent_days},
};

// The room picks the vault, then rent is checked before space, so an unpaid vault gives the rent
// line even when it is also full. In a room that matches neither row, nothing is moved or printed.
void put_in_bank_vault(const Hand& hand) {
  for (const VaultRow& vault : vaults) {
    if (world.location != vault.room) continue;
    if (storage_rentals.*vault.rent_days <= 0) {
      print("This bank vault rental fee has ran out, you will need to pay for it to use it.\n");
    } else if (*container_load(vault.id) >= *container_capacity(vault.id)) {
      print(vault.full_line);
    } else {
      move_and_confirm(hand, vault.id, " in the vault.\n");
    }
    return;
  }
}

constexpr std::string_view storage_box_id = "storage box thornwick";
constexpr std::string_view pine_chest_id = "pine chest thornwick";

// Counts as expired at the inn alone; elsewhere it is false even with 0 days left, and the put
// goes on to its later checks.
bool storage_box_rent_expired() {
  return storage_rentals.storage_box_rent_days <= 0 && world.location == "thornwick inn";
}

// The checks run rent, space, place, and the first that fails gives the one line printed. Full
// means the load has reached the capacity: 50 of 50 is refused, 49 of 50 is not.
void put_in_storage_box(const Hand& hand) {
  if (storage_box_rent_expired()) {
    say_storage_box_rent_expired();
  } else if (containers_state.storage_box_load >= containers_state.storage_box_capacity) {
    say_storage_box_full();
  } else if (world.location == "thornwick inn") {
    move_and_confirm(hand, storage_box_id, " in the storage box.\n");
  } else {
    print("You are not in a location with a storage box.\n");
  }
}

// Space is tested before place, so a full chest gives the full line in whichever room this is
// called.
void put_in_pine_chest(const Hand& hand) {
  if (containers_state.pine_chest_load >= containers_state.pine_chest_capacity) {
    say_pine_chest_full();
  } else if (world.location == "players house main room") {
    move_and_confirm(hand, pine_chest_id, " in the storage chest.\n");
  } else {
    print("You are not in a location with a storage chest.\n");
  }
}

// The first caravan at the player's location decides the result: if it is full the put ends there,
// without trying another one in the same place.
void put_in_caravan(const Hand& hand) {
  for (int n = 1; n <= static_cast<int>(trader_caravans.size()); ++n) {
    TraderCaravanRecord& caravan = trader_caravans[n - 1];
    if (!here(caravan.location)) continue;
    if (caravan.cargo_load >= caravan.cargo_capacity) {
      say_caravan_chest_full();
      return;
    }
    // Container ids count from 1 while the array counts from 0, so trader_caravans[0] is "caravan
    // 1".
    move_and_confirm(hand, "caravan " + std::to_string(n), " in the caravan.\n");
    return;
  }
  print("You are not in a location with a caravan.\n");
}

// Size is settled before any horse is looked for, so an oversized item is refused even when no
// horse is present. Class 1 goes on, class 2 and up is refused, and 0 ends here because the lookup
// has already printed its error.
void put_in_saddlebag(const Hand& hand) {
  const int size = held_size(hand);
  if (size == 0) return;
  if (size >= 2) {
    print("This item is too big to fit in your saddlebag.\n");
    return;
  }
  for (int n = 1; n <= static_cast<int>(horses.size()); ++n) {
    HorseRecord& horse = horses[n - 1];
    if (!here(horse.location)) continue;
    if (horse.saddlebag_load >= horse.saddlebag_capacity) {
      say_saddlebag_full();
      return;
    }
    // The id is the horse's number counted from 1 with "a" added: horses[0] owns "saddlebag 1a".
    move_and_confirm(hand, "saddlebag " + std::to_string(n) + "a", " in your saddlebag.\n");
    return;
  }
  print("Your horse is not here.\n");
}

// A worn container kind: its instances, the place it is worn, the largest size class it refuses and its lines.
struct WornKind {
  // Names the run of instances to search for a worn one; the id of the instance found becomes the
  // move's target.
  std::string_view stem;
  std::string_view worn_place;
  // The smallest class that is refused, since the test is size >= too_big. The backpack's 3 admits
  // classes 1 and 2; the pouches' 2 admits class 1.
  int too_big;
  std::string_view too_big_line, not_wearing_line, ending;
  void (*say_full)();
};

// clang-format off
constexpr WornKind backpack{"backpack", "back", 3, "This item is too big to fit in your backpack.\n",
                            "You are not wearing a backpack.\n", " in your backpack.\n", say_backpack_full};
// Both pouch kinds share the waist and the size limit, so the stem alone decides which of them is
// searched for.
constexpr WornKind small_pouch{"small pouch", "waist", 2, "This item is too big to fit in your small pouch.\n",
                               "You are not wearing a small pouch.\n", " in your small pouch.\n", say_small_pouch_full};
constexpr WornKind large_pouch{"large pouch", "waist", 2, "This item is too big to fit in your large pouch.\n",
                               "You are not wearing a large pouch.\n", " in your large pouch.\n", say_large_pouch_full};
// clang-format on

void put_in_worn(const WornKind& kind, const Hand& hand) {
  // A copy, because hand.name follows the player's hand; the orb check later needs the name as it
  // was when the size was looked up.
  const std::string sized_word = hand.name;
  const int size = held_size(hand);
  if (size == 0) return;
  if (size >= kind.too_big) {
    print(kind.too_big_line);
    return;
  }
  // Looks for an instance of this kind at its proper place, so a backpack lying elsewhere or held
  // in a hand does not count as worn.
  const ItemView worn = first_in_run({kind.stem}, [&](const std::string& where) { return where == kind.worn_place; });
  if (!worn) {
    print(kind.not_wearing_line);
    return;
  }
  // Load and id may be read here because the view was found non-empty above. The limit is that
  // instance's own capacity, looked up by its id.
  if (*worn.load >= *container_capacity(*worn.id)) {
    kind.say_full();
    return;
  }
  // Comes after the size, wearing and space checks, so a put refused by one of them leaves the
  // current instance as it was.
  worn.make_current();
  move_and_confirm(hand, *worn.id, kind.ending, sized_word);
}

}  // namespace

// Tests the condition itself, so it can be called without checking first and prints nothing while
// the rent is good or the player is away from the inn.
void say_storage_box_rent_expired() {
  if (storage_box_rent_expired())
    print("This storage box rental fee has ran out, you will need to pay for it to use it.\n");
}

// Acts when the put item was named "glow orb" and the orb record is lit, where lit 2 is burning
// and 1 is out. The record and world.light change together, so the world does not keep a light
// whose source is out.
void glow_orb_goes_out(std::string_view put_word) {
  LightSourceRecord* orb = find_by_id(light_sources, "glow orb 1a");
  if (put_word != "glow orb" || !orb || orb->lit != 2) return;
  print(dye_light_purple("Your glow orb light goes out.\n"));
  orb->lit = 1;
  world.light = "none";
}

// The public puts take no arguments, which lets them serve as template arguments in the command
// rows and as plain function pointers in the stow table.
void put_main_hand_item_in_storage_box() { put_in_storage_box(main_hand()); }
void put_off_hand_item_in_storage_box() { put_in_storage_box(off_hand()); }
void put_main_hand_item_in_pine_chest() { put_in_pine_chest(main_hand()); }
void put_off_hand_item_in_pine_chest() { put_in_pine_chest(off_hand()); }
void put_main_hand_item_in_caravan() { put_in_caravan(main_hand()); }
void put_off_hand_item_in_caravan() { put_in_caravan(off_hand()); }
void put_main_hand_item_in_bank_vault() { put_in_bank_vault(main_hand()); }
void put_off_hand_item_in_bank_vault() { put_in_bank_vault(off_hand()); }
void put_main_hand_item_in_saddlebag() { put_in_saddlebag(main_hand()); }
void put_off_hand_item_in_saddlebag() { put_in_saddlebag(off_hand()); }
void put_main_hand_item_in_backpack() { put_in_worn(backpack, main_hand()); }
void put_off_hand_item_in_backpack() { put_in_worn(backpack, off_hand()); }
void put_main_hand_item_in_small_pouch() { put_in_worn(small_pouch, main_hand()); }
void put_off_hand_item_in_small_pouch() { put_in_worn(small_pouch, off_hand()); }
void put_main_hand_item_in_large_pouch() { put_in_worn(large_pouch, main_hand()); }
void put_off_hand_item_in_large_pouch() { put_in_worn(large_pouch, off_hand()); }
