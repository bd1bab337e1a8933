// Remove-all: every slot emptied, the early gear and every wearable out of the world, 250 satoshi.
#include "world/remove_all.h"

#include <array>
#include <string>
#include <string_view>

#include "text/coloured_text.h"
#include "world/wielded_weapon.h"
#include "world/gear_catalogue.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

struct WornSlot {
  std::string PlayerRecord::*item;
  int PlayerRecord::*used;
};

// Every worn slot in the record's order; `worn_back_container` follows `worn_back`.
constexpr std::array<WornSlot, 23> worn_slots{{
    {&PlayerRecord::worn_head, &PlayerRecord::worn_head_used},
    {&PlayerRecord::worn_ears, &PlayerRecord::worn_ears_used},
    {&PlayerRecord::worn_neck, &PlayerRecord::worn_neck_used},
    {&PlayerRecord::worn_shoulder1, &PlayerRecord::worn_shoulder1_used},
    {&PlayerRecord::worn_shoulder2, &PlayerRecord::worn_shoulder2_used},
    {&PlayerRecord::worn_back, &PlayerRecord::worn_back_used},
    {&PlayerRecord::worn_cloak, &PlayerRecord::worn_cloak_used},
    {&PlayerRecord::worn_top, &PlayerRecord::worn_top_used},
    {&PlayerRecord::worn_spare, &PlayerRecord::worn_spare_used},
    {&PlayerRecord::worn_body1, &PlayerRecord::worn_body1_used},
    {&PlayerRecord::worn_body2, &PlayerRecord::worn_body2_used},
    {&PlayerRecord::main_hand, &PlayerRecord::main_hand_used},
    {&PlayerRecord::off_hand, &PlayerRecord::off_hand_used},
    {&PlayerRecord::worn_hands, &PlayerRecord::worn_hands_used},
    {&PlayerRecord::worn_waist1, &PlayerRecord::worn_waist1_used},
    {&PlayerRecord::worn_waist2, &PlayerRecord::worn_waist2_used},
    {&PlayerRecord::worn_waist3, &PlayerRecord::worn_waist3_used},
    {&PlayerRecord::worn_legs, &PlayerRecord::worn_legs_used},
    {&PlayerRecord::worn_thighs, &PlayerRecord::worn_thighs_used},
    {&PlayerRecord::worn_feet, &PlayerRecord::worn_feet_used},
    {&PlayerRecord::worn_finger1, &PlayerRecord::worn_finger1_used},
    {&PlayerRecord::worn_finger2, &PlayerRecord::worn_finger2_used},
    {&PlayerRecord::worn_finger3, &PlayerRecord::worn_finger3_used},
}};

constexpr std::array<std::string PlayerRecord::*, 23> worn_texts{
    &PlayerRecord::worn_head_text,    &PlayerRecord::worn_ears_text,    &PlayerRecord::worn_neck_text,
    &PlayerRecord::worn_shoulder1_text, &PlayerRecord::worn_shoulder2_text, &PlayerRecord::worn_back_text,
    &PlayerRecord::worn_cloak_text,   &PlayerRecord::worn_top_text,     &PlayerRecord::worn_spare_text,
    &PlayerRecord::worn_body1_text,   &PlayerRecord::worn_body2_text,   &PlayerRecord::main_hand_text,
    &PlayerRecord::off_hand_text,     &PlayerRecord::worn_hands_text,   &PlayerRecord::worn_waist1_text,
    &PlayerRecord::worn_waist2_text,  &PlayerRecord::worn_waist3_text,  &PlayerRecord::worn_legs_text,
    &PlayerRecord::worn_thighs_text,  &PlayerRecord::worn_feet_text,    &PlayerRecord::worn_finger1_text,
    &PlayerRecord::worn_finger2_text, &PlayerRecord::worn_finger3_text};

// The kinds whose 1a to 1c go out of the world, pool by pool.
constexpr std::array<std::string_view, 9> junk_kinds{"broken pipes", "broken wiring", "bent tin cup",
                                                     "worn out boot", "rusty spoon", "animal teeth",
                                                     "human skull", "ruined animal pelt", "cabinet key"};
constexpr std::array<std::string_view, 4> healing_kinds{"medipack", "common bandages", "expert bandages",
                                                        "elven bandages"};
constexpr std::array<std::string_view, 4> station_armour{"light body suit", "heavy body suit", "light phase helm",
                                                         "heavy phase helm"};
constexpr std::array<std::string_view, 3> early_holders{"dagger sheath", "longsword sheath", "holster"};
constexpr std::array<std::string_view, 6> chest_kinds{"old oak chest", "worn chest", "rusty chest",
                                                      "tarnished chest", "dented chest", "iron banded chest"};
constexpr std::array<std::string_view, 3> lockpick_kinds{"simple lockpick", "apprentice lockpick",
                                                         "master lockpick"};
constexpr int small_gemstones = 30;

template <class Pool, std::size_t N>
void send_nowhere(Pool& pool, const std::array<std::string_view, N>& kinds) {
  for (std::string_view kind : kinds) {
    for (char letter : {'a', 'b', 'c'}) {
      if (auto* record = find_by_id(pool, std::string(kind) + " 1" + letter)) record->location = "nowhere";
    }
  }
}

template <class Pool>
void send_all_nowhere(Pool& pool, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) pool[i].location = "nowhere";
}

template <class Pool, std::size_t N>
void empty_loads(Pool& pool, const std::array<std::string_view, N>& kinds) {
  for (std::string_view kind : kinds) {
    for (char letter : {'a', 'b', 'c'}) {
      if (auto* record = find_by_id(pool, std::string(kind) + " 1" + letter)) record->load = 0;
    }
  }
}

}  // namespace

void clear_worn_slots() {
  for (const WornSlot& slot : worn_slots) {
    player.*slot.item = "nothing";
    player.*slot.used = 0;
  }
  player.worn_back_container = "nothing";
  for (auto text : worn_texts) player.*text = "nothing";
}

int remove_all() {
  if (world.gm_mode == 1) print(dye_yellow("DEBUG: remove_all() called"), "\n");
  find_by_id(light_sources, "glow orb 1a")->lit = 1;
  world.light = "none";
  empty_loads(containers, std::array<std::string_view, 1>{"small pouch"});
  empty_loads(weapon_containers, early_holders);
  clear_worn_slots();

  send_nowhere(junk_items, junk_kinds);
  send_nowhere(healing_items, healing_kinds);
  send_all_nowhere(gemstones, small_gemstones);
  send_nowhere(armour_pieces, station_armour);
  send_nowhere(weapon_containers, early_holders);
  send_nowhere(containers, std::array<std::string_view, 1>{"small pouch"});
  find_by_id(light_sources, "glow orb 1a")->location = "nowhere";
  send_all_nowhere(jewellery, jewellery.size());
  send_all_nowhere(clothes, clothes.size() - 1);  // all but the thornwick cloak
  send_nowhere(chests, chest_kinds);
  send_nowhere(lockpicks, lockpick_kinds);

  player.satoshi = 250;
  player.armour = 0;
  reset_weapon_locations();
  evaluate_wielded_weapon();
  return 0;
}
