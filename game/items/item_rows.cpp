// The items' rows of the command chain on the floor and for the carried things; the containers bind their own.
#include <string_view>

#include "commands/command_registry.h"
#include "items/floor.h"
#include "items/item_instances.h"
#include "items/things.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/wielded_weapon.h"

namespace {

// Turns game routines into handlers that take a chain match and answer done, then ties them to
// command ids in one table. Routines without arguments go through the templates, which can add a
// hand check before the call or a wielded-weapon refresh after it. Handlers that need the matched
// text, the row's cost or the item's place are written out as functions. A refused action still
// answers done, because the routines' own results are not looked at.
template <void (*Routine)()>
RowResult run(const ChainMatch&) {
  Routine();
  return RowResult::done;
}

// The auto parameter accepts routines of differing return types, whose result is dropped. The
// refresh comes last so that it judges the hands as the routine left them.
template <auto Routine>
RowResult run_then_refresh(const ChainMatch&) {
  Routine();
  evaluate_wielded_weapon();
  return RowResult::done;
}

// Being void and without arguments itself, it can be nested inside run_then_refresh, so the
// refresh also follows a refusal.
template <int (*PickUp)()>
void unless_hands_full() {
  if (both_hands_used()) {
    say_hands_full();
  } else {
    PickUp();
  }
}

// The generic command gets only the text after the matched prefix, so "pick up" and "get" can
// share this handler.
RowResult pick_up_row(const ChainMatch& m) {
  get_item_command(m.rest);
  standard3();
  return RowResult::done;
}

RowResult drop_row(const ChainMatch& m) {
  drop_item_command(m.rest);
  standard3();
  return RowResult::done;
}

// Looks at instance 1a alone. The word must be in the kind table, since the result of find_kind is
// dereferenced untested.
bool in_a_hand(std::string_view kind_word) {
  const std::string place = instance_location(*find_kind(kind_word), 0);
  return place == "in main hand" || place == "in off hand";
}

// The key and the wallet cost their seconds only when they were in a hand to drop.
RowResult drop_cabinet_key_row(const ChainMatch& m) {
  // The place is read before the drop, which would otherwise have taken the key out of the hand
  // already.
  if (in_a_hand("cabinet key")) add_command_cost(m.row->cost);
  drop_cabinet_key();
  evaluate_wielded_weapon();
  return RowResult::done;
}

RowResult drop_wallet_row(const ChainMatch& m) {
  if (in_a_hand("wallet")) add_command_cost(m.row->cost);
  constexpr std::string_view drop_my = "drop my ";
  // Cutting the 8 characters of "drop my " leaves the words the player typed, so "drop my wallet"
  // passes on "wallet". The line must be at least that long, or substr throws.
  drop_kind(*find_kind("wallet"), m.line.substr(drop_my.size()));
  evaluate_wielded_weapon();
  return RowResult::done;
}

const CommandBinding rows[] = {
    {"inv", run<[] { show_inventory(); }>},
    {"buy_medipack", run<buy_medipack_from_medibot>},
    {"read_dusty_alchemy_recipe", run<read_dusty_alchemy_recipe>},
    {"read_worn_alchemy_recipe", run<read_worn_alchemy_recipe>},
    {"read_old_alchemy_recipe", run<read_old_alchemy_recipe>},
    {"read_thornwick_spellbook", run<read_thornwick_spellbook>},
    {"light_my_lantern", run_then_refresh<light_lantern>},
    {"douse_my_lantern", run_then_refresh<douse_lantern>},
    {"light_my_glow_orb", run_then_refresh<light_glow_orb>},
    {"douse_my_glow_orb", run_then_refresh<douse_glow_orb>},
    {"use_my_glow_orb", run_then_refresh<look_at_glow_orb>},
    {"use_my_medipack", run_then_refresh<use_medipack>},
    {"use_my_healing_salve", run_then_refresh<use_healing_salve>},
    {"use_my_common_bandages", run_then_refresh<use_common_bandages>},
    {"use_my_expert_bandages", run_then_refresh<use_expert_bandages>},
    {"use_my_elven_bandages", run_then_refresh<use_elven_bandages>},
    {"drop_my_backpack", run_then_refresh<drop_backpack>},
    {"get_foraging_pouch", run_then_refresh<unless_hands_full<pick_up_foraging_pouch>>},
    {"drop_my_foraging_pouch", run_then_refresh<drop_foraging_pouch>},
    {"get_cabinet_key", run_then_refresh<unless_hands_full<pick_up_cabinet_key>>},
    {"drop_my_cabinet_key", drop_cabinet_key_row},
    {"look_at_my_cabinet_key", run<look_at_cabinet_key>},
    {"get_wallet", run_then_refresh<pick_up_paper_wallet>},
    {"get_my_wallet", run_then_refresh<take_paper_wallet_on_player>},
    {"drop_my_wallet", drop_wallet_row},
    {"look_at_my_wallet", run_then_refresh<look_at_paper_wallet>},
    {"look_at_my_rusty_chest", run_then_refresh<look_at_rusty_chest>},
    {"pick_up_", pick_up_row},
    {"get_", pick_up_row},
    {"drop_my_", drop_row},
    {"drop_", drop_row},
};

}  // namespace
