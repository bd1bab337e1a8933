// Guild ranks, title flags, joining fees and requirement flags, which many folders read: membership is told by the class name alone, never by a rank.
#pragma once

#include <array>

struct GuildState {
  unsigned fighter_rank = 1;
  unsigned mage_rank = 1;
  unsigned rogue_rank = 1;
  unsigned trader_rank = 1;
  unsigned cleric_rank = 1;
  unsigned farmer_rank = 1;
  unsigned paladin_rank = 1;
  // The class lines beside the guilds: their ranks, and fees that no guild charges.
  unsigned thief_rank = 1;
  unsigned assassin_rank = 1;
  unsigned berserker_rank = 1;
  unsigned holy_sentinel_rank = 1;
  unsigned preacher_rank = 1;
  unsigned thief_fee = 500;
  unsigned assassin_fee = 500;
  unsigned berserker_fee = 250;
  unsigned holy_sentinel_fee = 500;
  unsigned preacher_fee = 250;
  // Title flags: 1 not earned, 2 earned.
  int title_ork_slayer = 1;
  int title_novice_fighter = 1;
  int title_novice_mage = 1;
  int title_novice_rogue = 1;
  int title_novice_cleric = 1;
  int title_novice_trader = 1;
  int title_adventurer = 1;
  int title_sneak = 1;
  int title_footpad = 1;
  int title_apprentice = 1;
  int title_warrior = 1;
  int title_slayer = 1;
  int title_champion = 1;
  // The higher cleric and trader titles, at ranks 5, 10, 15 and 20, and the title spares the save file keeps.
  std::array<int, 4> title_cleric_ranks{1, 1, 1, 1};
  std::array<int, 4> title_trader_ranks{1, 1, 1, 1};
  std::array<int, 2> title_rogue_spares{1, 1};
  std::array<int, 3> title_mage_spares{1, 1, 1};
  int title_fighter_spare = 1;
  // Joining fees in satoshi, doubled by every joining up to 32000.
  unsigned fighter_join_fee = 250;
  unsigned mage_join_fee = 250;
  unsigned rogue_join_fee = 250;
  unsigned trader_join_fee = 250;
  unsigned cleric_join_fee = 250;
  unsigned paladin_join_fee = 250;  // no guild charges these two
  unsigned farmer_join_fee = 250;
  // 2 between an unmet minimum and the refusal that reports it.
  int fighter_requirements_unmet = 1;
  int mage_requirements_unmet = 1;
  int rogue_requirements_unmet = 1;
  int trader_requirements_unmet = 1;
  int cleric_requirements_unmet = 1;
  int hiding_book_read = 1;
};
extern GuildState guilds;
