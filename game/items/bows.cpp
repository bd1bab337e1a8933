// The four bows and crossbows on the player's two shoulder slots: slinging, unslinging and "get my".
#include <array>
#include <string>
#include <string_view>

#include "items/hand_moves.h"
#include "items/held_weapons.h"
#include "items/wearing.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

// Moves a bow or crossbow between the player's hands and two shoulder slots. The fixed-kind
// functions and the family's row functions lead to sling_bow and unsling_bow, which find the
// weapon record by kind and location, change the slot and the hand, and check again for a held
// ranged weapon where the main hand may be affected. A slung record's location is just "shoulder",
// without saying which slot, so a slot is released by the name it shows.
struct BowRow {
  std::string_view kind;
  std::string_view slung;
  std::string_view full;
};

constexpr std::array<BowRow, 4> bows{{
    {"shortbow", "You sling the shortbow over your shoulder.",
     "All your shoulder spaces are full, you will need to remove something first."},
    {"longbow", "You attach the longbow to your shoulder.",
     "All your shoulder spaces are full, you will need to remove something first."},
    {"light crossbow", "You attach the light crossbow to your shoulder.",
     "All your shoulder spaces are full; you will need to remove something first."},
    {"heavy crossbow", "You attach the heavy crossbow to your shoulder.",
     "All your shoulder spaces are full, you will need to remove something first."},
}};

// Null for an unknown kind, but sling_bow follows the pointer untested, so its callers must pass a
// kind that has a row in bows.
const BowRow* bow_row(std::string_view kind) {
  for (const BowRow& b : bows)
    if (b.kind == kind) return &b;
  return nullptr;
}

WeaponRecord* first_slung(std::string_view kind) {
  return first_instance(weapons, kind, 3, [](const WeaponRecord& w) { return w.location == "shoulder"; });
}

void say_not_slung(std::string_view kind) { print("You are not wearing a ", kind, ".\n"); }

std::string_view row_word(int i) { return bows[i].kind; }
// The typed word is dropped; the messages name the bow by its kind from the table.
void wear_row(int i, std::string_view) { sling_bow(bows[i].kind); }
void remove_row(int i, std::string_view) { unsling_bow(bows[i].kind); }

}  // namespace

// The 4 must equal the size of bows, as the row functions use their number as an index without a
// range check.
extern const WearFamily bows_family{"bows and crossbows", 4, row_word, row_word, wear_row, remove_row};

void sling_bow(std::string_view kind) {
  const BowRow& row = *bow_row(kind);
  WeaponRecord* bow = first_instance(weapons, kind, 3, [](const WeaponRecord& w) { return is_held(w); });
  if (!bow) {
    print("You are not holding a ", kind, ".\n");
    return;
  }
  // The slot is found before anything moves, so with both shoulders full the bow stays in the
  // hand.
  const WornSlotMembers* shoulder = first_free_slot(shoulder_slots);
  if (!shoulder) {
    print(row.full, "\n");
    return;
  }
  fill_slot(*shoulder, *bow);
  if (world.gm_mode == 1) {
    // first_free_slot returns a pointer into shoulder_slots, so comparing addresses tells which of
    // the two was taken.
    if (shoulder == &shoulder_slots[0]) print("shoulder slot 1 used\n");
    else print("shoulder slot 2 used\n", player.worn_shoulder2_text, "\n");
  }
  print(row.slung, "\n");
  empty_its_hand(*bow);
  bow->location = "shoulder";
  // Comes last, when the hand has been emptied and the bow's location is no longer a hand.
  is_ranged_weapon_held();
}

void unsling_bow(std::string_view kind) {
  WeaponRecord* bow = first_slung(kind);
  if (!bow) {
    say_not_slung(kind);
    return;
  }
  // Tested before the shoulder slot is released, so a refusal leaves the bow slung and its slot
  // taken.
  if (both_hands_used()) {
    say_hands_full();
    return;
  }
  free_slot_showing(shoulder_slots, bow->name);
  // Read before into_free_hand, which may fill the main hand. If it was free at this point, the
  // held ranged weapon check is run again afterwards.
  const bool to_main = player.main_hand_used == 0;
  print("You remove your ", kind, ".\n");
  into_free_hand(*bow);
  if (to_main) is_ranged_weapon_held();
}

void get_my_bow(std::string_view kind) {
  // The hands are tested before the bow is looked for, so a player with full hands and no such bow
  // gets the hands-full line; unsling_bow asks in the opposite order.
  if (both_hands_used()) {
    say_hands_full();
    return;
  }
  WeaponRecord* bow = first_slung(kind);
  if (!bow) {
    say_not_slung(kind);
    return;
  }
  print("You get your ", kind, " from your shoulder.\n");
  free_slot_showing(shoulder_slots, bow->name);
  const bool to_main = player.main_hand_used == 0;
  into_free_hand(*bow);
  // Assigned from right to left: the third location takes the current one, then the second takes
  // the third. It has to follow into_free_hand to copy the place the bow has gone to.
  bow->second_location = bow->third_location = bow->location;
  if (to_main) is_ranged_weapon_held();
}

void sling_shortbow() { sling_bow("shortbow"); }
void sling_longbow() { sling_bow("longbow"); }
void sling_light_crossbow() { sling_bow("light crossbow"); }
void sling_heavy_crossbow() { sling_bow("heavy crossbow"); }
void unsling_shortbow() { unsling_bow("shortbow"); }
void unsling_longbow() { unsling_bow("longbow"); }
void unsling_light_crossbow() { unsling_bow("light crossbow"); }
void unsling_heavy_crossbow() { unsling_bow("heavy crossbow"); }
