// The five guilds' rank-up tables: the further-skill columns and one row of minima per rank.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "world/player.h"

// A further skill of a rank table, with its shortfall line.
struct RankColumn {
  int PlayerRecord::*skill;
  std::string_view line;
};

struct RankNeed {
  int column = -1;  // index into the guild's rank columns; -1 is an unused entry
  int at_least = 0;
};

// The minima for training from `rank`: the five totals, then further skills in the order written.
struct RankRow {
  unsigned rank;
  std::array<int, 5> totals;
  std::array<RankNeed, 8> further;
};

struct RankTable {
  std::span<const RankColumn> columns;
  std::span<const RankRow> rows;
};

extern const RankTable fighter_rank_table;
extern const RankTable mage_rank_table;
extern const RankTable rogue_rank_table;
extern const RankTable trader_rank_table;
extern const RankTable cleric_rank_table;
