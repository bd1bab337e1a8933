// The command chain's container rows: looking in, taking out of and putting into containers, and stowing.
#include <string>
#include <string_view>

#include "commands/command_registry.h"
#include "items/containers.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/guards.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/trade_state.h"
#include "world/wielded_weapon.h"

namespace {

// Turns typed container commands into calls on the container routines. The rows table pairs each
// command word with a handler, and most handlers are templates that wrap a plain routine, pass on
// the rest of the line if it is needed, and then refresh the state that depends on the hands. Some
// rows add a condition that must hold, or a check that returns true after refusing. The handlers
// report done whatever the routine decided, since the routines print their own refusals and return
// nothing to them.
template <void (*Routine)()>
RowResult run(const ChainMatch&) {
  Routine();
  return RowResult::done;
}

// A put, then the refresh of what the hands hold.
template <void (*Put)()>
RowResult put_row(const ChainMatch&) {
  Put();
  // Runs after refused puts too, because Put gives no result to test; it must follow the put,
  // which may have emptied a hand.
  standard3();
  return RowResult::done;
}

// For routines that take something out of a container: they receive the words left after the
// command, and may fill a hand.
template <void (*Get)(std::string_view)>
RowResult get_from_row(const ChainMatch& m) {
  Get(m.rest);
  // A taken item can be a weapon now in hand, so the wielded weapon is worked out again after the
  // take, not before it.
  evaluate_wielded_weapon();
  return RowResult::done;
}

// For stow, store and slip, which need the item's name. Unlike put_row it hands over the rest of
// the line.
template <void (*Verb)(std::string_view)>
RowResult verb_row(const ChainMatch& m) {
  Verb(m.rest);
  // Needed even when nothing was stowed: stow_item can pick an item up and then have the put
  // refused, which still changes a hand.
  standard3();
  return RowResult::done;
}

// Passes the whole line along with the rest, because the look and rummage spellings share this
// handler and the rest alone does not say which one was typed.
RowResult look_in_row(const ChainMatch& m) {
  look_in_container_command(m.rest, m.line);
  return RowResult::done;
}

// Wearing the pouch can take it out of a hand, so the wielded weapon is evaluated afterwards.
RowResult wear_foraging_pouch_row(const ChainMatch&) {
  wear_foraging_pouch();
  evaluate_wielded_weapon();
  return RowResult::done;
}

// A named handler rather than a template use, so that the rummage row can call it as well.
RowResult look_in_foraging_pouch_row(const ChainMatch&) {
  look_in_foraging_pouch();
  evaluate_wielded_weapon();
  return RowResult::done;
}

// Differs from looking by the mode alone. The mode is set first so that it is already 1 when the
// look runs, and going through the look handler keeps the weapon evaluation.
RowResult rummage_foraging_pouch_row(const ChainMatch& m) {
  containers_state.rummage_mode = 1;
  return look_in_foraging_pouch_row(m);
}

// The foraging pouch in the main hand or on the waist; otherwise the refusal, and the line goes on.
bool foraging_pouch_at_hand() {
  const ContainerRecord* pouch = find_by_id(containers, "foraging pouch 1a");
  // The record is tested for null before its location is read. The off hand does not count: a
  // pouch held there gets the refusal line.
  if (pouch && (pouch->location == "in main hand" || pouch->location == "waist")) return true;
  print("You need to be holding || wearing a foraging pouch to do this.\n");
  return false;
}

// Returns true when the command must stop, having already printed the reason. The get-from rows
// use it so that an item is not taken out with no hand free for it.
bool hands_full() {
  if (!both_hands_used()) return false;
  say_hands_full();
  return true;
}

// A result of 2 from the guard means refused. The put rows carry this check; the stow, store and
// slip rows do not, because those routines test hiding themselves and slipping requires it.
bool hidden() { return refuse_while_hidden() == 2; }
// Conditions such as this one print nothing, unlike foraging_pouch_at_hand, which explains itself
// when it fails.
bool at_inn() { return world.location == "thornwick inn"; }
bool at_house_main_room() { return world.location == "players house main room"; }
// Asks for the room and for an ownership value of exactly 2; it guards looking into the storage
// chest.
bool at_owned_pine_chest() { return at_house_main_room() && storage_rentals.storage_chest_owned == 2; }

// Where a third entry is given it is a condition that returns true to allow the row; a fourth is a
// check that returns true when it has refused. Specific commands stand above the general ones that
// share their beginning, as "look_in_storage_box" does above "look_in_" and "stow_help" above
// "stow_", an order to keep when adding rows. Spellings with and without "my" lead to the same
// routine, so a changed handler or check has to be changed in each of them.
const CommandBinding rows[] = {
    {"look_in_my_caravan_chest", run<show_caravan_storage>},
    {"wear_my_foraging_pouch", wear_foraging_pouch_row},
    {"look_in_my_foraging_pouch", look_in_foraging_pouch_row, foraging_pouch_at_hand},
    {"rummage_my_foraging_pouch", rummage_foraging_pouch_row, foraging_pouch_at_hand},
    {"get_my_from_my_backpack", get_from_row<get_from_my_backpack>, nullptr, hands_full},
    {"get_from_my_backpack", get_from_row<get_from_my_backpack>, nullptr, hands_full},
    {"get_my_from_my_small_pouch", get_from_row<get_from_my_small_pouch>, nullptr, hands_full},
    {"get_from_my_small_pouch", get_from_row<get_from_my_small_pouch>, nullptr, hands_full},
    {"get_my_from_my_large_pouch", get_from_row<get_from_my_large_pouch>, nullptr, hands_full},
    {"get_from_my_large_pouch", get_from_row<get_from_my_large_pouch>, nullptr, hands_full},
    {"get_my_from_my_dagger_sheath", get_from_row<get_from_my_dagger_sheath>, nullptr, hands_full},
    {"get_from_my_dagger_sheath", get_from_row<get_from_my_dagger_sheath>, nullptr, hands_full},
    {"get_from_storage_chest", get_from_row<get_from_pine_chest>, nullptr, hands_full},
    {"get_from_storage_box", get_from_row<get_from_storage_box>, nullptr, hands_full},
    {"get_from_saddlebag", get_from_row<get_from_saddlebag>, nullptr, hands_full},
    {"get_from_caravan", get_from_row<get_from_caravan>, nullptr, hands_full},
    {"get_from_vault", get_from_row<get_from_vault>, nullptr, hands_full},
    {"look_in_storage_box", run<look_in_storage_box>, at_inn},
    {"look_in_storage_chest", run<look_in_pine_chest>, at_owned_pine_chest},
    {"look_in_my_", look_in_row},
    {"look_in_", look_in_row},
    {"rummage_my_", look_in_row},
    {"rummage_", look_in_row},
    {"rum_my_", look_in_row},
    {"rum_", look_in_row},
    {"put_my_main_in_storage_box", put_row<put_main_hand_item_in_storage_box>, at_inn, hidden},
    {"put_my_off_in_storage_box", put_row<put_off_hand_item_in_storage_box>, at_inn, hidden},
    {"put_main_in_storage_box", put_row<put_main_hand_item_in_storage_box>, at_inn, hidden},
    {"put_off_in_storage_box", put_row<put_off_hand_item_in_storage_box>, at_inn, hidden},
    {"put_my_main_in_storage_chest", put_row<put_main_hand_item_in_pine_chest>, at_house_main_room, hidden},
    {"put_my_off_in_storage_chest", put_row<put_off_hand_item_in_pine_chest>, at_house_main_room, hidden},
    {"put_main_in_storage_chest", put_row<put_main_hand_item_in_pine_chest>, at_house_main_room, hidden},
    {"put_off_in_storage_chest", put_row<put_off_hand_item_in_pine_chest>, at_house_main_room, hidden},
    {"put_my_main_in_caravan", put_row<put_main_hand_item_in_caravan>, nullptr, hidden},
    {"put_my_off_in_caravan", put_row<put_off_hand_item_in_caravan>, nullptr, hidden},
    {"put_main_in_caravan", put_row<put_main_hand_item_in_caravan>, nullptr, hidden},
    {"put_off_in_caravan", put_row<put_off_hand_item_in_caravan>, nullptr, hidden},
    {"put_my_main_in_vault", put_row<put_main_hand_item_in_bank_vault>, nullptr, hidden},
    {"put_main_in_vault", put_row<put_main_hand_item_in_bank_vault>, nullptr, hidden},
    {"put_my_off_in_vault", put_row<put_off_hand_item_in_bank_vault>, nullptr, hidden},
    {"put_off_in_vault", put_row<put_off_hand_item_in_bank_vault>, nullptr, hidden},
    {"put_my_main_in_saddlebag", put_row<put_main_hand_item_in_saddlebag>, nullptr, hidden},
    {"put_my_off_in_saddlebag", put_row<put_off_hand_item_in_saddlebag>, nullptr, hidden},
    {"put_main_in_saddlebag", put_row<put_main_hand_item_in_saddlebag>, nullptr, hidden},
    {"put_off_in_saddlebag", put_row<put_off_hand_item_in_saddlebag>, nullptr, hidden},
    {"put_my_main_in_backpack", put_row<put_main_hand_item_in_backpack>, nullptr, hidden},
    {"put_my_off_in_backpack", put_row<put_off_hand_item_in_backpack>, nullptr, hidden},
    {"put_main_in_backpack", put_row<put_main_hand_item_in_backpack>, nullptr, hidden},
    {"put_off_in_backpack", put_row<put_off_hand_item_in_backpack>, nullptr, hidden},
    {"put_my_main_in_my_backpack", put_row<put_main_hand_item_in_backpack>, nullptr, hidden},
    {"put_my_off_in_my_backpack", put_row<put_off_hand_item_in_backpack>, nullptr, hidden},
    {"put_main_in_my_backpack", put_row<put_main_hand_item_in_backpack>, nullptr, hidden},
    {"put_off_in_my_backpack", put_row<put_off_hand_item_in_backpack>, nullptr, hidden},
    {"put_my_main_in_small_pouch", put_row<put_main_hand_item_in_small_pouch>, nullptr, hidden},
    {"put_my_off_in_small_pouch", put_row<put_off_hand_item_in_small_pouch>, nullptr, hidden},
    {"put_main_in_small_pouch", put_row<put_main_hand_item_in_small_pouch>, nullptr, hidden},
    {"put_off_in_small_pouch", put_row<put_off_hand_item_in_small_pouch>, nullptr, hidden},
    {"put_my_main_in_my_small_pouch", put_row<put_main_hand_item_in_small_pouch>, nullptr, hidden},
    {"put_my_off_in_my_small_pouch", put_row<put_off_hand_item_in_small_pouch>, nullptr, hidden},
    {"put_main_in_my_small_pouch", put_row<put_main_hand_item_in_small_pouch>, nullptr, hidden},
    {"put_off_in_my_small_pouch", put_row<put_off_hand_item_in_small_pouch>, nullptr, hidden},
    {"put_my_main_in_large_pouch", put_row<put_main_hand_item_in_large_pouch>, nullptr, hidden},
    {"put_my_off_in_large_pouch", put_row<put_off_hand_item_in_large_pouch>, nullptr, hidden},
    {"put_main_in_large_pouch", put_row<put_main_hand_item_in_large_pouch>, nullptr, hidden},
    {"put_off_in_large_pouch", put_row<put_off_hand_item_in_large_pouch>, nullptr, hidden},
    {"put_my_main_in_my_large_pouch", put_row<put_main_hand_item_in_large_pouch>, nullptr, hidden},
    {"put_my_off_in_my_large_pouch", put_row<put_off_hand_item_in_large_pouch>, nullptr, hidden},
    {"put_main_in_my_large_pouch", put_row<put_main_hand_item_in_large_pouch>, nullptr, hidden},
    {"put_off_in_my_large_pouch", put_row<put_off_hand_item_in_large_pouch>, nullptr, hidden},
    {"stow_help", run<stow_help>},
    {"stow_select", run<stow_select>},
    {"stow_", verb_row<stow_item>},
    {"store_", verb_row<store_item>},
    {"slip_", verb_row<slip_item>},
};

}  // namespace
