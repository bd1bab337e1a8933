// The character status files the mapper's panels show: profile, statistics and inventory, refreshed every turn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view profile_file_name = "brv-map-profile.txt";
inline constexpr std::string_view stats_file_name = "brv-map-stats.txt";
inline constexpr std::string_view inventory_file_name = "brv-map-inventory.txt";

struct StatsSnapshot {
  std::int32_t strength = 0;
  std::int32_t dexterity = 0;
  std::int32_t constitution = 0;
  std::int32_t intelligence = 0;
  std::int32_t wisdom = 0;
  std::int32_t charisma = 0;
  std::int32_t health = 0;
  std::int32_t health_max = 0;
  std::int32_t stamina = 0;
  std::int32_t stamina_max = 0;
  std::int32_t mana = 0;
  std::int32_t mana_max = 0;
  std::int32_t carryweight = 0;
  std::int32_t level = 0;
  std::int32_t experience = 0;
  std::int32_t exp_for_next_level = 0;
  std::uint64_t satoshi = 0;
  std::int32_t mohrt_reputation = 0;
  std::int32_t thornwick_reputation = 0;
  std::int32_t esu_reputation = 0;
  std::int32_t tenate_reputation = 0;
  std::int32_t orlan_reputation = 0;
  std::int32_t yarom_reputation = 0;
  std::int32_t dengin_reputation = 0;
  std::int32_t esora_reputation = 0;
  std::int32_t alysi_reputation = 0;
  std::string weapon_equipped;
};

struct InventoryPair {
  std::string label;
  std::string item;
};

// Profile, statistics, inventory, statistics again and skills; the top of every turn and every combat round.
void write_mapper_status_files();

// Replaces the file whole, ending it in a line break, unless it still holds that text as last written here;
// false when it cannot be written.
bool write_status_file(std::string_view file_name, std::string_view content);

void write_stats_snapshot();
bool write_stats_file(const StatsSnapshot& stats);

void write_profile_snapshot();
bool write_profile_file(const std::string& text);
// The first profile line, from the hour of the clock and whether the player is indoors.
std::string time_band_text();
std::string time_band_for(int hour, bool indoors);

void write_inventory_snapshot();
void add_inventory_pair(std::vector<InventoryPair>& pairs, std::string_view label, std::string_view item);
bool write_inventory_file(const std::vector<InventoryPair>& pairs);
