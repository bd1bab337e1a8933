// Filling the statistics and inventory files from the player record, the people and the item pools.
#include <vector>

#include "mapper_link/inventory_slots.h"
#include "mapper_link/status_files.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

// Copies the live game state into two files. The statistics path gathers the player's numbers, one
// person's reputation and eight town reputations into a single snapshot record and hands it over
// whole. The inventory path builds a list of label and item pairs, worn slots first and belt
// holder contents after, and writes it in that order. Neither path changes the state it reads.
void write_stats_snapshot() {
  StatsSnapshot s;
  s.strength = player.strength;
  s.dexterity = player.dexterity;
  s.constitution = player.constitution;
  s.intelligence = player.intelligence;
  s.wisdom = player.wisdom;
  s.charisma = player.charisma;
  s.health = player.health;
  s.health_max = player.health_max;
  s.stamina = player.stamina;
  s.stamina_max = player.stamina_max;
  s.mana = player.mana;
  s.mana_max = player.mana_max;
  s.carryweight = player.carryweight;
  s.level = player.level;
  s.experience = player.experience;
  s.exp_for_next_level = player.exp_for_next_level;
  s.satoshi = player.satoshi;
  s.mohrt_reputation = mohrt.reputation;
  s.thornwick_reputation = town_reputations.thornwick_reputation;
  s.esu_reputation = town_reputations.esu_reputation;
  s.tenate_reputation = town_reputations.tenate_reputation;
  s.orlan_reputation = town_reputations.orlan_reputation;
  s.yarom_reputation = town_reputations.yarom_reputation;
  s.dengin_reputation = town_reputations.dengin_reputation;
  s.esora_reputation = town_reputations.esora_reputation;
  s.alysi_reputation = town_reputations.alysi_reputation;
  s.weapon_equipped = player.main_hand;
  write_stats_file(s);
}

namespace {

// Pool ids are the kind, one space and the suffix: "dagger sheath" and "1b" give "dagger sheath
// 1b".
std::string instance_id(std::string_view kind, std::string_view suffix) {
  return std::string(kind) + " " + std::string(suffix);
}

// The first instance of the kind worn at the waist, when it is truly of that kind.
const WeaponContainerRecord* belt_holder_of(std::string_view kind) {
  // The first instance supplies the reference name wherever it lies; it need not be worn itself.
  const WeaponContainerRecord* first = find_by_id(weapon_containers, instance_id(kind, instance_suffixes[0]));
  if (first == nullptr) return nullptr;
  for (auto suffix : instance_suffixes) {
    const WeaponContainerRecord* holder = find_by_id(weapon_containers, instance_id(kind, suffix));
    if (holder == nullptr || holder->location != "waist") continue;
    // The first instance at the waist decides: a different name gives null at once, and later
    // instances are not tried.
    return holder->name == first->name ? holder : nullptr;
  }
  return nullptr;
}

void add_holder_contents(std::vector<InventoryPair>& pairs, const BeltHolderKind& kind) {
  const WeaponContainerRecord* holder = belt_holder_of(kind.label);
  if (holder == nullptr) return;
  for (auto weapon_kind : kind.weapon_kinds) {
    for (auto suffix : instance_suffixes) {
      const WeaponRecord* weapon = find_by_id(weapons, instance_id(weapon_kind, suffix));
      // A weapon's location holds the id of its holder, so this picks the contents of one
      // instance, not of the kind.
      if (weapon != nullptr && weapon->location == holder->id) add_inventory_pair(pairs, kind.label, weapon->name);
    }
  }
}

}  // namespace

void write_inventory_snapshot() {
  std::vector<InventoryPair> pairs;
  // slot.item is a pointer to member, so one loop reads a different player field for each slot.
  for (const auto& slot : worn_slots()) add_inventory_pair(pairs, slot.label, player.*slot.item);
  for (const auto& kind : belt_holder_kinds()) add_holder_contents(pairs, kind);
  write_inventory_file(pairs);
}
