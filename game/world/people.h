// The people and powers of the world: named persons and fixtures, the dragon, townsfolk and animals, gods,
// spells, prayers, roars and the burglary records (pools numbered from 1; flags 1 off, 2 on).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "world/numbered_pool.h"

struct NpcRecord {
  int reputation = 1;
  std::string npc_name;
  std::string npc_answer = "no idea";
  std::string npc_room;  // "sleeping" or "nowhere" when absent
  int npc_value1 = 1;
  int npc_value2 = 1;
  int npc_value3 = 0;
};

struct DragonRecord {
  int reputation = 1;
  std::string npc_name;
  std::string npc_answer = "no idea";
  std::string npc_room;
  int npc_value1 = 1;
  int npc_value2 = 1;
};

struct TownsfolkRecord {
  std::string townsfolk_room;
  std::string townsfolk_kind;
  std::string townsfolk_gone;
  int awareness = 2;
  int skittishness = 1;
  int petted = 0;
  int stalked = 1;
  int study_difficulty = 1;
  int mood = 1;
  int alertness = 1;
  int times_studied = 0;
};

struct GodRecord {
  std::string name;
  std::string god_text2;
  std::string location;  // twelfth record: where the book of gods lies
  int prayer_power = 1;
  int blessing_charges = 1;
  int blessing_uses = 1;
  int skill_boost_active = 1;
  int field_prayer_active = 1;
  int combat_prayer_active = 1;
  int god_reserved1 = 1;
  int prayer_turns = 0;
  int strike_damage = 0;
  int blow_damage = 0;
  int revive_health = 1;
  int fear_turns = 0;
  int god_reserved2 = 1;
  int devotion = 1;
  int preached_now = 1;
  int skill_boost_amount = 1;
  int donation_amount = 1;
  std::array<int, 8> place_power{1, 1, 1, 1, 1, 1, 1, 1};
};

struct SpellRecord {
  std::string spell_name;
  std::string spell_words;
  int spell_value1 = 1;
  int spell_value2 = 1;
  int spell_value3 = 0;
  int spell_value4 = 1;
  int spell_value5 = 1;
  int spell_turns = 1;
  int spell_known = 1;
  int spell_active = 1;
};

struct PrayerRecord {
  std::string prayer_name;
  int prayer_amount = 1;
  int prayer_value = 1;
  int prayer_used = 1;
  int prayer_uses = 1;
  int prayer_active = 1;
};

struct RoarAbilityRecord {
  std::string roar_name;
  int roar_active = 1;
  int roar_rounds = 1;
  int roar_value1 = 1;
  int roar_value2 = 1;
  int roar_value3 = 1;
  std::array<int, 6> roar_amounts{};
};

struct BurglaryHouseRecord {
  std::string scene_name;
  std::string style_prefix;
  std::string style_suffix;
  int house_number = 0;
  std::string scene_text1;
  std::string contract_item;
  std::string owner_first_name;
  std::string owner_surname;
  std::string entry_name;
  int owner_named = 1;
  int visited = 1;
  int scene_flag3 = 1;
  int scene_flag4 = 1;
  int scene_flag5 = 1;
  std::array<std::string, 8> scene_texts;
  std::array<int, 16> scene_values{1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // The rogue guild's house contracts (records 100 to 109): offered and accepted 2, days left to finish.
  int contract_offered = 1;
  int contract_accepted = 1;
  int contract_days_left = 1;
};

using NpcPool = NumberedPool<NpcRecord, 44>;
using TownsfolkPool = NumberedPool<TownsfolkRecord, 66>;
using GodPool = NumberedPool<GodRecord, 12>;
using SpellPool = NumberedPool<SpellRecord, 45>;
using PrayerPool = NumberedPool<PrayerRecord, 5>;
using RoarAbilityPool = NumberedPool<RoarAbilityRecord, 7>;
using BurglaryHousePool = NumberedPool<BurglaryHouseRecord, 126>;

extern NpcPool npcs;
extern DragonRecord dragon;
extern TownsfolkPool townsfolk;
extern GodPool gods;
extern SpellPool spells;
extern PrayerPool prayers;
extern RoarAbilityPool roar_abilities;
extern BurglaryHousePool burglary_houses;

// Persons by role.
inline NpcRecord& mohrt = npcs[1];
inline NpcRecord& farmer_trader = npcs[2];
inline NpcRecord& trader_clerk = npcs[3];
inline NpcRecord& passenger_caravan = npcs[6];
inline NpcRecord& caravan_driver = npcs[7];
inline NpcRecord& blacksmith = npcs[8];
inline NpcRecord& general_store_assistant = npcs[13];
inline NpcRecord& clothes_store_assistant = npcs[14];
inline NpcRecord& weapons_shop_assistant = npcs[15];
inline NpcRecord& armour_shop_assistant = npcs[16];
inline NpcRecord& jewellery_store_assistant = npcs[19];
inline NpcRecord& alchemist = npcs[17];
inline NpcRecord& gnome = npcs[20];
inline NpcRecord& trader_trainer = npcs[21];
inline NpcRecord& fighter_trainer = npcs[22];
inline NpcRecord& rogue_trainer = npcs[23];
inline NpcRecord& mage_trainer = npcs[24];
inline NpcRecord& cleric_trainer = npcs[25];
inline NpcRecord& samual = npcs[26];
inline NpcRecord& erin = npcs[27];
inline NpcRecord& yort = npcs[28];
inline NpcRecord& priestess = npcs[29];
inline NpcRecord& lara = npcs[30];
inline NpcRecord& rythen = npcs[31];
inline NpcRecord& drogan = npcs[32];
inline NpcRecord& areia = npcs[33];
inline NpcRecord& leon = npcs[34];
inline NpcRecord& galak = npcs[35];
inline NpcRecord& tayla = npcs[36];
inline NpcRecord& ernie = npcs[37];
inline NpcRecord& mara = npcs[38];
inline NpcRecord& sandus = npcs[39];
inline NpcRecord& esmerelda = npcs[40];
inline NpcRecord& bank_clerk = npcs[41];
inline NpcRecord& sundial = npcs[42];
inline NpcRecord& wall_clock = npcs[43];

// The eleven gods; the twelfth record holds only the book of gods' place.
inline GodRecord& god_naej_cul = gods[1];
inline GodRecord& god_kydral = gods[2];
inline GodRecord& god_ori = gods[3];
inline GodRecord& god_opulentus = gods[4];
inline GodRecord& god_fenimyr = gods[5];
inline GodRecord& god_eliyent = gods[6];
inline GodRecord& god_baelog = gods[7];
inline GodRecord& god_laros = gods[8];
inline GodRecord& god_ele = gods[9];
inline GodRecord& god_eloj = gods[10];
inline GodRecord& god_sacri = gods[11];
inline GodRecord& book_of_gods = gods[12];

// The six roaming animals (pets); records 45 to 65 are the area records of the small dog, kitten and rabbit.
inline TownsfolkRecord& animal_small_dog = townsfolk[40];
inline TownsfolkRecord& animal_kitten = townsfolk[41];
inline TownsfolkRecord& animal_rabbit = townsfolk[42];
inline TownsfolkRecord& animal_squirrel = townsfolk[43];
inline TownsfolkRecord& animal_owl = townsfolk[44];
inline TownsfolkRecord& animal_chicken = townsfolk[66];

// Figures only a world event places: where the dragon that landed on the twisted trail waits.
inline TownsfolkRecord& trail_dragon = townsfolk[3];

// Spells that carry behaviour.
inline SpellRecord& spell_mortas = spells[31];
inline SpellRecord& spell_vexar = spells[37];

// Prayers by power; roars by use.
inline PrayerRecord& prayer_divine_shield = prayers[2];
inline PrayerRecord& prayer_turn_undead = prayers[3];
inline PrayerRecord& prayer_banish_undead = prayers[4];
inline PrayerRecord& prayer_destroy_undead = prayers[5];
inline RoarAbilityRecord& defence_roar_state = roar_abilities[1];
inline RoarAbilityRecord& balance_roar_state = roar_abilities[2];

// Mohrt in the spaceship, the townsfolk kinds with their awareness, the pets' skittishness.
void init_townsfolk_kinds();

// The animals' study difficulties back to their base values (every preparation pass).
void init_townsfolk_traits();

// The animal record the study command knows by `word` ("thornwick small dog", "esu rabbit", "chicken"), or none.
TownsfolkRecord* find_studied_animal(std::string_view word);

// The developer console's map of the God Zone, with an X for the player's room.
void print_god_zone_map();
