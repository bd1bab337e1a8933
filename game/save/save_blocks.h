// The routines that append each bound block's rows, one data file per block.
#pragma once

#include <string_view>
#include <vector>

#include "save/save_schema.h"

void character_flag_rows(std::vector<SaveLine>& out);
void player_record_rows(std::vector<SaveLine>& out);
void start_area_item_rows(std::vector<SaveLine>& out);
void titles_money_skill_rows(std::vector<SaveLine>& out);
void forage_first_block_rows(std::vector<SaveLine>& out);
void potion_record_rows(std::vector<SaveLine>& out);
void chest_lockpick_rows(std::vector<SaveLine>& out);
void guild_magic_skill_rows(std::vector<SaveLine>& out);
void spear_container_rows(std::vector<SaveLine>& out);
void title_search_trap_rows(std::vector<SaveLine>& out);
void ranged_weapon_quiver_rows(std::vector<SaveLine>& out);
void spell_chest_mark_rows(std::vector<SaveLine>& out);
void salve_forage_area_rows(std::vector<SaveLine>& out);
void potion_quality_house_rows(std::vector<SaveLine>& out);
void armour_piece_rows(std::vector<SaveLine>& out);
void armour_set_house_rows(std::vector<SaveLine>& out);
void forage_second_block_rows(std::vector<SaveLine>& out);
void shield_hands_weapon_rows(std::vector<SaveLine>& out);
void junk_guild_petting_rows(std::vector<SaveLine>& out);
void weapon_coating_rows(std::vector<SaveLine>& out);
void crop_stock_farm_rows(std::vector<SaveLine>& out);
void weed_farm_trade_rows(std::vector<SaveLine>& out);
void townsfolk_god_weather_rows(std::vector<SaveLine>& out);
void creature_readiness_rows(std::vector<SaveLine>& out);
void weapon_extra_rows(std::vector<SaveLine>& out);
void shield_armour_extra_rows(std::vector<SaveLine>& out);
void jewellery_clothes_rows(std::vector<SaveLine>& out);
void weapon_copy_prayer_rows(std::vector<SaveLine>& out);
void word_spell_contract_rows(std::vector<SaveLine>& out);
void soul_power_title_rows(std::vector<SaveLine>& out);
void bandage_god_prayer_rows(std::vector<SaveLine>& out);
void class_rank_resistance_rows(std::vector<SaveLine>& out);
void tool_market_money_rows(std::vector<SaveLine>& out);
void caravan_horse_rows(std::vector<SaveLine>& out);
void reputation_contract_rows(std::vector<SaveLine>& out);
void town_supply_market_rows(std::vector<SaveLine>& out);

// The index of the trade contract with this id ("esora5"); an id the table lacks is a fault of the schema.
int trade_contract_at(std::string_view id);

class SchemaRows;
// The crushed and powdered slots of herbs first to last (herb order, from 0): quality and owned flag, slot by slot.
void herb_slot_rows(SchemaRows& rows, int first_herb, int last_herb);
// The known flags of spell records first to last (numbered from 1).
void spell_known_rows(SchemaRows& rows, FieldKind kind, int first, int last);
