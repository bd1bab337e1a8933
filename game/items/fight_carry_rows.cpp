// The fight's carrying words: taking from and putting into containers, the item prefixes, slipping and storing.
#include <array>
#include <string>
#include <string_view>

#include "combat/fight_chain.h"
#include "items/containers.h"
#include "items/floor.h"
#include "items/held_weapons.h"
#include "items/retrieval/get_my.h"
#include "items/wearing.h"
#include "world/calendar.h"
#include "world/guards.h"
#include "world/hands.h"
#include "world/player.h"
#include "world/wielded_weapon.h"

namespace {

// Taking out costs 7 seconds and keeps the prompt; the forms without "my " take all after "get " as the word.
struct TakeForm {
  std::string_view phrase;
  bool with_my;
  void (*take)(std::string_view word);
};

constexpr std::array<TakeForm, 6> take_forms{{
    {" from my backpack", true, get_from_my_backpack},
    {" from my small pouch", true, get_from_my_small_pouch},
    {" from my large pouch", true, get_from_my_large_pouch},
    {" from my dagger sheath", true, get_from_my_dagger_sheath},
    {" from saddlebag", false, get_from_saddlebag},
    {" from caravan", false, get_from_caravan},
}};

constexpr int container_seconds = 7;

FightEnd take_from_row(std::string_view rest) {
  for (const TakeForm& form : take_forms) {
    const std::size_t at = rest.find(form.phrase);
    if (at == std::string_view::npos) continue;
    std::string_view word = rest.substr(0, at);
    if (form.with_my && rest.starts_with("my ")) word = at > 3 ? rest.substr(3, at - 3) : std::string_view{};
    if (both_hands_used()) {
      say_hands_full();
      return FightEnd::prompt;
    }
    calendar.clock_seconds += container_seconds;
    form.take(word);
    evaluate_wielded_weapon();
    return FightEnd::prompt;
  }
  return FightEnd::pass_on;
}

// Putting a held item away: the containers in order, each with its phrases, then the lead, then the hand.
struct PutContainer {
  std::array<std::string_view, 2> phrases;
  std::array<void (*)(), 2> by_hand;  // main hand, off hand
};

constexpr std::array<PutContainer, 3> put_containers{{
    {{" in backpack", " in my backpack"}, {put_main_hand_item_in_backpack, put_off_hand_item_in_backpack}},
    {{" in small pouch", " in my small pouch"}, {put_main_hand_item_in_small_pouch, put_off_hand_item_in_small_pouch}},
    {{" in large pouch", " in my large pouch"}, {put_main_hand_item_in_large_pouch, put_off_hand_item_in_large_pouch}},
}};

// After "put ": the lead "put my " first, then "put ", each with the main hand's name before the off hand's.
FightEnd put_row(std::string_view rest) {
  for (const PutContainer& c : put_containers)
    for (std::string_view phrase : c.phrases)
      for (std::string_view lead : {std::string_view("my "), std::string_view()})
        for (std::size_t hand = 0; hand < 2; ++hand) {
          const std::string& name = hand == 0 ? player.main_hand : player.off_hand;
          if (rest != std::string(lead) + name + std::string(phrase)) continue;
          calendar.clock_seconds += container_seconds;
          c.by_hand[hand]();
          evaluate_wielded_weapon();
          return FightEnd::prompt;
        }
  return FightEnd::pass_on;
}

// A prefix command: the routine on the item word, the weapon re-derived and, for the draws and the get-my, the
// worn containers' loads clamped.
FightEnd item_prefix(std::string_view rest, void (*routine)(std::string_view), bool clamp = false) {
  routine(std::string(rest));
  evaluate_wielded_weapon();
  if (clamp) clamp_counters_at_zero();
  return FightEnd::prompt;
}

// Slipping ends in a new round while a family is engaged; without one the line goes on down the chain.
FightEnd slip_row(std::string_view rest) {
  slip_item(std::string(rest));
  evaluate_wielded_weapon();
  return fight_family_engaged() ? FightEnd::new_round : FightEnd::pass_on;
}

const FightBinding rows[] = {
    {"get_from_container", take_from_row},
    {"put_in_container", put_row},
    {"remove_item", [](std::string_view rest) { return item_prefix(rest, remove_command); }},
    {"wear_item", [](std::string_view rest) { return item_prefix(rest, wear_command); }},
    {"drop_item", [](std::string_view rest) { return item_prefix(rest, drop_item_command); }},
    {"draw_item", [](std::string_view rest) { return item_prefix(rest, draw_command, true); }},
    {"sheath_item", [](std::string_view rest) { return item_prefix(rest, sheath_command); }},
    {"get_my_item", [](std::string_view rest) { return item_prefix(rest, get_my_function, true); }},
    {"get_item",
     [](std::string_view rest) { return item_prefix(rest, [](std::string_view w) { get_item_command(w); }); }},
    {"slip_item", slip_row},
    {"store_item", [](std::string_view rest) { return item_prefix(rest, store_item); }},
};

}  // namespace
