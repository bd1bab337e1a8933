// The rank-up minima of the five guilds: by the rank trained from, the five group totals and the further skills.
#include "character/guild_ranks.h"

namespace {

using P = PlayerRecord;

// Holds, for each guild, what a player must have to be trained from a given rank, as constant data
// checked while compiling. A column list pairs a skill of the player with the line printed when it
// is too low, and a rank row names those skills by their index in that list. The two are joined in
// a RankTable, which rank_up_check in the engine searches by rank and tests group by group, then
// skill by skill. An index means nothing without its own column list, so rows and columns must be
// changed together.
constexpr RankColumn fighter_columns[] = {
    {&P::skill_parry, "You need more parry skill to rank up in the fighters guild.\n"},
    {&P::skill_artificing, "You need more skill in artificing to rank up in the fighters guild.\n"},
    {&P::skill_alchemy, "You need more skill in alchemy to rank up in the fighters guild.\n"},
    {&P::skill_scholarship, "You need more skill in scholarship to rank up in the fighters guild.\n"},
};
// The same skill has a different index in each list: alchemy is 1 here, 2 for the fighters and 7
// for the rogues. Rows cannot be copied between guilds without renumbering.
constexpr RankColumn mage_columns[] = {
    {&P::skill_artificing, "You need more skill in artificing to rank up in the mages guild.\n"},
    {&P::skill_alchemy, "You need more skill in alchemy to rank up in the mages guild.\n"},
    {&P::skill_scholarship, "You need more skill in scholarship to rank up in the mages guild.\n"},
};
// New skills belong at the end. Inserting one in the middle shifts the later indexes, and the rows
// would then test other skills while still compiling.
constexpr RankColumn rogue_columns[] = {
    {&P::skill_disarm, "You need more skill in disarming to rank up in the rogues guild.\n"},
    {&P::skill_lockpick, "You need more skill in lockpicking to rank up in the rogues guild.\n"},
    {&P::skill_stealing, "You need more skill in stealing to rank up in the rogues guild.\n"},
    {&P::skill_backstab, "You need more skill in backstab to rank up in the rogues guild.\n"},
    {&P::skill_hiding, "You need more skill in hiding to rank up in the rogues guild.\n"},
    {&P::skill_sneak, "You need more sneak skill to rank up in the rogues guild.\n"},
    {&P::skill_evasion, "You need more evasion skill to rank up in the rogues guild.\n"},
    {&P::skill_alchemy, "You need more alchemy skill to rank up in the rogues guild.\n"},
};
constexpr RankColumn trader_columns[] = {
    {&P::skill_trading, "You need more skill in trading to rank up in the traders guild.\n"},
    {&P::skill_appraisal, "You need more skill in appraisal to rank up in the traders guild.\n"},
};
constexpr RankColumn cleric_columns[] = {
    {&P::skill_scholarship, "You need more skill in scholarship to rank up in the clerics guild.\n"},
    {&P::skill_first_aid, "You need more skill in first aid to rank up in the clerics guild.\n"},
    {&P::skill_holy, "You need more skill in holy magic to rank up in the clerics guild.\n"},
};

// Each row reads: rank trained from, minimum totals for weapon, defensive, general, lore and magic
// skills, then pairs of column index and minimum. Row 1 asks for totals of 4, 10, 15, 35 and 6,
// with trading at 5 and appraisal at 3. A row ending in {} sets no further skill.
constexpr RankRow trader_rank_rows[] = {
    {1, {4, 10, 15, 35, 6}, {{{0, 5}, {1, 3}}}},
    {2, {6, 14, 22, 43, 9}, {}},
    {3, {8, 18, 30, 52, 12}, {{{0, 15}, {1, 7}}}},
    {4, {10, 21, 42, 66, 15}, {{{0, 18}, {1, 7}}}},
    {5, {13, 26, 56, 79, 19}, {{{0, 22}, {1, 10}}}},
    {6, {16, 31, 70, 98, 22}, {{{0, 25}, {1, 10}}}},
    {7, {20, 36, 85, 124, 25}, {}},
    {8, {24, 41, 105, 156, 27}, {}},
    {9, {28, 46, 130, 195, 29}, {{{0, 55}, {1, 14}}}},
    {10, {33, 52, 160, 242, 32}, {{{0, 60}, {1, 18}}}},
    {11, {39, 60, 195, 298, 35}, {}},
    {12, {47, 71, 236, 362, 39}, {}},
    {13, {57, 84, 286, 436, 43}, {{{0, 85}, {1, 20}}}},
    {14, {68, 99, 342, 522, 47}, {}},
    {15, {80, 115, 405, 623, 52}, {{{0, 130}, {1, 35}}}},
    {16, {94, 135, 475, 740, 57}, {}},
    {17, {110, 156, 560, 870, 64}, {{{0, 200}, {1, 50}}}},
    {18, {135, 185, 657, 1010, 70}, {}},
    {19, {170, 222, 760, 1170, 78}, {{{0, 280}, {1, 70}}}},
    {20, {2634, 1419, 2018, 4000, 1172}, {}},
};
// The pairs may stand in any order, which only decides the order of the printed lines: row 3 tests
// holy magic at 2 before scholarship at 4. From row 11 on scholarship is the only further skill,
// asked at every odd rank.
constexpr RankRow cleric_rank_rows[] = {
    {1, {13, 17, 11, 14, 15}, {}},
    {2, {17, 25, 12, 19, 21}, {{{0, 2}, {1, 2}}}},
    {3, {22, 32, 15, 24, 27}, {{{2, 2}, {0, 4}}}},
    {4, {28, 42, 18, 31, 35}, {}},
    {5, {34, 55, 22, 38, 44}, {{{1, 3}, {0, 8}}}},
    {6, {40, 70, 25, 47, 55}, {{{2, 2}, {0, 11}}}},
    {7, {47, 88, 28, 58, 69}, {}},
    {8, {57, 109, 33, 68, 86}, {{{1, 5}, {0, 14}}}},
    {9, {70, 135, 38, 80, 105}, {}},
    {10, {85, 166, 43, 97, 128}, {{{1, 10}}}},
    {11, {103, 201, 49, 120, 154}, {{{0, 22}}}},
    {12, {125, 242, 56, 146, 186}, {}},
    {13, {150, 289, 64, 183, 220}, {{{0, 30}}}},
    {14, {180, 335, 75, 225, 263}, {}},
    {15, {220, 395, 85, 265, 310}, {{{0, 40}}}},
    {16, {270, 465, 92, 310, 364}, {}},
    {17, {330, 545, 100, 360, 425}, {{{0, 50}}}},
    {18, {390, 640, 112, 415, 500}, {}},
    {19, {450, 730, 125, 500, 595}, {{{0, 65}}}},
    {20, {634, 3000, 1018, 3000, 5000}, {}},
};
// Each row is tested alone and nothing carries over from earlier ones. Parry is asked for at ranks
// 1, 2 and 4 only, so a fighter at rank 7 is tested on alchemy 5 and scholarship 15 but not on
// parry. A magic total of 0, as in rows 1 to 6, is met by anyone whose total is not negative.
constexpr RankRow fighter_rank_rows[] = {
    {1, {33, 22, 11, 4, 0}, {{{0, 4}}}},
    {2, {42, 30, 16, 6, 0}, {{{0, 5}}}},
    {3, {52, 39, 22, 7, 0}, {}},
    {4, {65, 50, 30, 9, 0}, {{{0, 6}}}},
    {5, {80, 62, 39, 12, 0}, {}},
    {6, {98, 74, 49, 16, 0}, {}},
    {7, {120, 88, 60, 20, 2}, {{{2, 5}, {3, 15}}}},
    {8, {146, 106, 73, 25, 3}, {}},
    {9, {178, 130, 86, 30, 4}, {}},
    {10, {224, 160, 102, 30, 3}, {{{2, 15}, {3, 25}}}},
    {11, {276, 193, 120, 35, 3}, {}},
    {12, {334, 231, 145, 41, 4}, {}},
    {13, {402, 276, 176, 47, 5}, {{{2, 21}, {3, 33}}}},
    {14, {477, 327, 215, 53, 6}, {}},
    {15, {568, 385, 257, 59, 6}, {}},
    {16, {668, 454, 307, 65, 7}, {}},
    {17, {780, 535, 365, 72, 8}, {{{1, 15}, {2, 24}, {3, 37}}}},
    {18, {908, 635, 425, 80, 9}, {}},
    {19, {1070, 750, 480, 90, 10}, {}},
    {20, {2500, 1900, 700, 1000, 2000}, {}},
};
// At ranks 7, 10, 13 and 17 the further skills match the fighters' minima under other indexes: {1,
// 5}, {2, 15} in row 7 here and {2, 5}, {3, 15} there both mean alchemy 5 and scholarship 15. A
// change meant for both guilds has to be made in both tables.
constexpr RankRow mage_rank_rows[] = {
    {1, {9, 9, 12, 16, 24}, {}},
    {2, {13, 13, 17, 21, 30}, {{{2, 3}}}},
    {3, {17, 17, 22, 27, 37}, {}},
    {4, {20, 21, 29, 35, 49}, {{{2, 6}}}},
    {5, {24, 25, 35, 44, 65}, {}},
    {6, {28, 29, 44, 54, 82}, {}},
    {7, {32, 34, 55, 66, 103}, {{{1, 5}, {2, 15}}}},
    {8, {36, 38, 68, 83, 128}, {}},
    {9, {39, 43, 82, 104, 160}, {}},
    {10, {44, 47, 98, 130, 200}, {{{1, 15}, {2, 25}}}},
    {11, {49, 53, 116, 162, 247}, {}},
    {12, {54, 61, 142, 195, 303}, {}},
    {13, {59, 70, 176, 232, 369}, {{{1, 21}, {2, 33}}}},
    {14, {64, 79, 215, 270, 450}, {}},
    {15, {70, 89, 255, 316, 545}, {}},
    {16, {76, 100, 300, 370, 655}, {}},
    {17, {82, 110, 350, 435, 783}, {{{0, 15}, {1, 24}, {2, 37}}}},
    {18, {88, 121, 408, 525, 915}, {}},
    {19, {98, 135, 477, 625, 1065}, {}},
    {20, {12, 16, 700, 1000, 2000}, {}},
};
// The further skills come in by steps: hiding, sneak and evasion at rank 1, then stealing,
// backstab and alchemy at 2, lockpicking at 4 and disarming at 6. From there each row uses all
// eight columns, so a row must have room for eight pairs. Rows 14 to 20 repeat the eight values of
// row 12, which leaves the group totals as the only difference between them.
constexpr RankRow rogue_rank_rows[] = {
    {1, {16, 14, 26, 12, 2}, {{{4, 8}, {5, 6}, {6, 4}}}},
    {2, {22, 18, 35, 16, 3}, {{{2, 2}, {3, 3}, {4, 10}, {5, 7}, {6, 5}, {7, 3}}}},
    {3, {28, 21, 46, 21, 5}, {{{2, 4}, {3, 5}, {4, 12}, {5, 10}, {6, 8}, {7, 6}}}},
    {4, {36, 25, 59, 27, 7}, {{{1, 4}, {2, 5}, {3, 6}, {4, 14}, {5, 12}, {6, 10}, {7, 9}}}},
    {5, {45, 29, 75, 34, 10}, {{{1, 6}, {2, 8}, {3, 9}, {4, 15}, {5, 13}, {6, 11}, {7, 12}}}},
    {6, {56, 35, 93, 42, 13}, {{{0, 6}, {1, 8}, {2, 12}, {3, 12}, {4, 16}, {5, 14}, {6, 13}, {7, 15}}}},
    {7, {69, 41, 114, 50, 16}, {{{0, 7}, {1, 9}, {2, 14}, {3, 13}, {4, 18}, {5, 16}, {6, 14}, {7, 14}}}},
    {8, {84, 49, 140, 62, 18}, {{{0, 9}, {1, 11}, {2, 16}, {3, 14}, {4, 21}, {5, 18}, {6, 15}, {7, 16}}}},
    {9, {102, 59, 171, 75, 21}, {{{0, 11}, {1, 14}, {2, 19}, {3, 16}, {4, 22}, {5, 19}, {6, 16}, {7, 17}}}},
    {10, {124, 71, 207, 93, 24}, {{{0, 12}, {1, 15}, {2, 21}, {3, 18}, {4, 24}, {5, 21}, {6, 17}, {7, 19}}}},
    {11, {150, 86, 249, 115, 27}, {{{0, 14}, {1, 17}, {2, 24}, {3, 20}, {4, 27}, {5, 23}, {6, 18}, {7, 21}}}},
    {12, {181, 105, 300, 141, 31}, {{{0, 15}, {1, 18}, {2, 26}, {3, 21}, {4, 30}, {5, 25}, {6, 19}, {7, 22}}}},
    {13, {213, 127, 358, 173, 35}, {{{0, 18}, {1, 21}, {2, 26}, {3, 24}, {4, 35}, {5, 25}, {6, 19}, {7, 22}}}},
    {14, {251, 153, 424, 211, 39}, {{{0, 15}, {1, 18}, {2, 26}, {3, 21}, {4, 30}, {5, 25}, {6, 19}, {7, 22}}}},
    {15, {296, 183, 498, 255, 43}, {{{0, 15}, {1, 18}, {2, 26}, {3, 21}, {4, 30}, {5, 25}, {6, 19}, {7, 22}}}},
    {16, {348, 218, 582, 305, 48}, {{{0, 15}, {1, 18}, {2, 26}, {3, 21}, {4, 30}, {5, 25}, {6, 19}, {7, 22}}}},
    {17, {408, 260, 678, 361, 53}, {{{0, 15}, {1, 18}, {2, 26}, {3, 21}, {4, 30}, {5, 25}, {6, 19}, {7, 22}}}},
    {18, {478, 310, 788, 422, 59}, {{{0, 15}, {1, 18}, {2, 26}, {3, 21}, {4, 30}, {5, 25}, {6, 19}, {7, 22}}}},
    {19, {559, 371, 914, 491, 65}, {{{0, 15}, {1, 18}, {2, 26}, {3, 21}, {4, 30}, {5, 25}, {6, 19}, {7, 22}}}},
    {20, {700, 500, 2000, 600, 100}, {{{0, 15}, {1, 18}, {2, 26}, {3, 21}, {4, 30}, {5, 25}, {6, 19}, {7, 22}}}},
};

// Every table has one row per rank 1 to 20, in order, and names only its own columns.
template <size_t Rows, size_t Columns>
constexpr bool well_formed(const RankRow (&rows)[Rows], const RankColumn (&)[Columns]) {
  // A row too many or too few fails here. It also guarantees the row 20 that rank_up_check
  // dereferences without a test.
  if (Rows != 20) return false;
  for (size_t i = 0; i < Rows; ++i) {
    // Row 0 must hold rank 1 and row 19 rank 20, which rules out gaps and duplicates; a duplicate
    // would otherwise be hidden, as the search returns the first match.
    if (rows[i].rank != i + 1) return false;
    for (const RankNeed& need : rows[i].further) {
      // The cast to int keeps the comparison signed. Compared directly with an unsigned size, the
      // -1 of an unused slot would turn into a huge number and fail. Only the index is checked,
      // not the size or order of the minima, so two swapped totals still compile.
      if (need.column >= static_cast<int>(Columns)) return false;
    }
  }
  return true;
}
// These stop the build when a row names a column its guild lacks, which at run time would read
// past the end of the column list.
static_assert(well_formed(fighter_rank_rows, fighter_columns));
static_assert(well_formed(mage_rank_rows, mage_columns));
static_assert(well_formed(rogue_rank_rows, rogue_columns));
static_assert(well_formed(trader_rank_rows, trader_columns));
static_assert(well_formed(cleric_rank_rows, cleric_columns));

}  // namespace

// Each table must join the same pair that was asserted above, as the assertions do not look at
// these objects. Trader rows joined to cleric columns would still compile, since indexes 0 and 1
// exist there, but would test scholarship and first aid instead.
const RankTable fighter_rank_table{fighter_columns, fighter_rank_rows};
const RankTable mage_rank_table{mage_columns, mage_rank_rows};
const RankTable rogue_rank_table{rogue_columns, rogue_rank_rows};
const RankTable trader_rank_table{trader_columns, trader_rank_rows};
const RankTable cleric_rank_table{cleric_columns, cleric_rank_rows};
