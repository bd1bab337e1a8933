// The save schema: the blocks of the file in order, each appending its rows from its own data file.
#include "save/save_schema.h"

#include <stdexcept>

#include "save/save_blocks.h"
#include "save/schema_rows.h"

namespace {

// Lines 2 and 3: the light carried and whether a ranged weapon is wielded.
void frame_rows(std::vector<SaveLine>& out) {
  SchemaRows(out, 2).code(FieldKind::light, "light").code(FieldKind::K01, "ranged_weapon_wielded");
}

// Both bounds are inclusive, and a block starts one past its predecessor's last line: 1 to 3, then
// 4 to 119. Moving a boundary therefore means changing two entries and the row functions behind
// them. A line inside a block may go without a row; the writer then puts 0 there.
const SaveBlock blocks[] = {
    {"header, light kind and ranged weapon", 1, 3, frame_rows},
    {"character and start-area flags", 4, 119, character_flag_rows},
    {"player record and worn slots", 120, 229, player_record_rows},
    {"start-area item locations", 230, 396, start_area_item_rows},
    {"titles, money, loads and skills", 397, 548, titles_money_skill_rows},
    {"forage item records, first block", 549, 1348, forage_first_block_rows},
    {"potion records and first weapon coatings", 1349, 1998, potion_record_rows},
    {"chests, lockpicks and small items", 1999, 2126, chest_lockpick_rows},
    {"guild values, crafting and magic skills", 2127, 2257, guild_magic_skill_rows},
    {"spears, containers and guild counters", 2258, 2337, spear_container_rows},
    {"titles, soul powers, searches and traps", 2338, 2371, title_search_trap_rows},
    {"weapon locations, ranged weapons and quivers", 2372, 2521, ranged_weapon_quiver_rows},
    {"spell knowledge and chest trap marks", 2522, 2590, spell_chest_mark_rows},
    {"salve locations, forage areas and daily counters", 2591, 2629, salve_forage_area_rows},
    {"potion qualities, house furnishings and posture", 2630, 2701, potion_quality_house_rows},
    {"armour piece locations and durability", 2702, 3082, armour_piece_rows},
    {"armour sets, house and spare flags, and gate passes", 3083, 3207, armour_set_house_rows},
    {"reputations and trading contracts", 3208, 3525, reputation_contract_rows},
    {"town trade supplies, stocks and market factors", 3526, 3723, town_supply_market_rows},
    {"forage item records, second block", 3724, 4299, forage_second_block_rows},
    {"shields, hands slot and weapon locations", 4300, 4447, shield_hands_weapon_rows},
    {"junk locations, guild values and animal petting", 4448, 4505, junk_guild_petting_rows},
    {"caravans, farmer wagon and horses", 4506, 4577, caravan_horse_rows},
    {"weapon coatings", 4578, 4685, weapon_coating_rows},
    {"crop stock, farms and crop slots", 4686, 5953, crop_stock_farm_rows},
    {"weed patches, farm trade and house furniture", 5954, 6153, weed_farm_trade_rows},
    {"townsfolk, lockpicks, gods and weather", 6154, 6294, townsfolk_god_weather_rows},
    {"creature readiness", 6295, 6404, creature_readiness_rows},
    {"farming tools, markets, appearance and money", 6405, 6482, tool_market_money_rows},
    {"class ranks, fees and resistances", 6483, 6539, class_rank_resistance_rows},
    {"weapon extra values", 6540, 7451, weapon_extra_rows},
    {"shield and armour extra values", 7452, 8190, shield_armour_extra_rows},
    {"soul powers and guild titles", 8191, 8269, soul_power_title_rows},
    {"bandages, gods and prayers", 8270, 8550, bandage_god_prayer_rows},
    {"jewellery and clothes records", 8551, 11784, jewellery_clothes_rows},
    {"weapon copies, house racks, worn slots and prayer state", 11785, 11900, weapon_copy_prayer_rows},
    {"words of power, spells, rogue house contracts and the end of the file", 11901, 11999, word_spell_contract_rows},
};

}  // namespace

// Each bound block from its file; a block still to be bound has no rows yet. The blocks must tile the file.
std::vector<SaveLine> build_save_schema() {
  std::vector<SaveLine> rows;
  rows.reserve(save_file_lines);
  // The line the next block must start on. After the block 1 to 3 it is 4, so a block starting at
  // 5 would leave a gap and one starting at 3 would overlap; both throw.
  int expected_first = 1;
  for (const SaveBlock& block : blocks) {
    if (block.first != expected_first) throw std::logic_error("save schema: the blocks leave a gap");
    expected_first = block.last + 1;
    // Marks where this block's rows begin, so the check below looks only at what its function
    // appended.
    const std::size_t before = rows.size();
    if (block.rows) block.rows(rows);
    for (std::size_t i = before; i < rows.size(); ++i) {
      if (rows[i].line < block.first || rows[i].line > block.last)
        throw std::logic_error("save schema: a row outside its block");
    }
  }
  // The last block ends at 11999, which leaves 12000 here, so the file's line count must be 11999.
  if (expected_first != save_file_lines + 1) throw std::logic_error("save schema: the blocks do not end the file");
  return rows;
}

std::span<const SaveBlock> save_blocks() { return blocks; }

// Built once from constant tables on first use; it holds no game state.
std::span<const SaveLine> save_schema() {
  // A throw while building leaves the static uninitialised, so the error reaches the caller and
  // the next call builds again. Once built, the vector never changes and the returned spans stay
  // valid.
  static const std::vector<SaveLine> schema = build_save_schema();
  return schema;
}
