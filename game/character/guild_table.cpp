// The guild table: per guild its counters, seat, masters, joining minima, rank table, gains and hooks.
#include "character/guild_table.h"

namespace {

using P = PlayerRecord;
using T = TrainingState;
using G = GuildState;

// A Measure uses one of its two pointers and leaves the other null. The five group totals fill
// `total` and leave `skill` at its default.
constexpr Measure weapon{&T::weapon_skills_total};
constexpr Measure defensive{&T::defensive_skills_total};
constexpr Measure general{&T::general_skills_total};
constexpr Measure lore{&T::lore_skills_total};
constexpr Measure magic{&T::magic_skills_total};
// The aggregate is filled by position, so the nullptr has to come first to leave `total` empty and
// put the level into `skill`.
constexpr Measure skill(int P::*level) { return Measure{nullptr, level}; }

// Record numbers of the seats and masters in `npcs`.
constexpr int trader_seat = 21, fighter_seat = 22, rogue_seat = 23, mage_seat = 24, cleric_seat = 25;
// These are plain ints, so the compiler can't notice when a record is moved in `npcs`; the numbers
// here have to move with it. They follow the order of the records, not the order of the masters in
// the arrays below: Rythen is 31 after Lara's 30, but stands before her among the clerics.
constexpr int samual_npc = 26, erin_npc = 27, yort_npc = 28, zenna_npc = 29, lara_npc = 30, rythen_npc = 31,
              drogan_npc = 32, areia_npc = 33, leon_npc = 34, galak_npc = 35, tayla_npc = 36, ernie_npc = 37,
              mara_npc = 38, sandus_npc = 39, esmerelda_npc = 40;

// The names end in a space because the line that follows is printed straight after them. The order
// counts: when two masters are in the room, `master_here` picks the one written first.
constexpr Master fighter_masters[] = {
    {mara_npc, "Mara ", ""}, {sandus_npc, "Sandus ", ""}, {esmerelda_npc, "Esmerelda ", ""}};
constexpr Master mage_masters[] = {{drogan_npc, "Drogan ", ""}, {areia_npc, "Areia ", ""}, {leon_npc, "Leon ", ""}};
// The name before a line in the order Ernie, Galak, Tayla; the training names them Ernie, Tayla, Galak.
constexpr Master rogue_masters[] = {{ernie_npc, "Ernie ", "Old Ernie "},
                                    {galak_npc, "Galak ", "Galak grunts and "},
                                    {tayla_npc, "Tayla ", "Tayla smiles and "}};
// The names are empty, so nothing is put before a line for a trader master. The openings end in
// "and " because the lesson's first words finish the sentence.
constexpr Master trader_masters[] = {{samual_npc, "", "Samual nods wisely and "},
                                     {erin_npc, "", "Erin smiles and "},
                                     {yort_npc, "", "Yort grunts and "}};
constexpr Master cleric_masters[] = {{zenna_npc, "", "Zenna beams at you and "},
                                     {rythen_npc, "", "Rythen nods his head and "},
                                     {lara_npc, "", "Lara smiles warmly and "}};

// The totals come first and the single skills after them, and the player reads the shortfalls in
// this order. The five totals add up to 50 (25 + 15 + 7 + 3 + 0), as they do for each of the
// guilds below, so changing one alone shifts the balance between guilds. A minimum of 0 is met by
// a total of 0.
constexpr Minimum fighter_join[] = {
    {weapon, 25, "You need more total weapon skills to become a fighter.\n"},
    {defensive, 15, "You need more total defensive skills to become a fighter.\n"},
    {general, 7, "You need more total general skills to become a fighter.\n"},
    {lore, 3, "You need more total lore skills to become a fighter.\n"},
    {magic, 0, "You need more total magic skills to become a fighter.\n"},
    {skill(&P::skill_parry), 2, "You need more parry skill to become a fighter.\n"},
    {skill(&P::skill_evasion), 1, "You need more evasion skill to become a fighter.\n"},
};
// The weight lies on magic: 6 + 6 + 12 + 10 + 16 = 50. Scholarship is a condition of its own
// beside the totals, so a player with high totals but scholarship 2 still falls short.
constexpr Minimum mage_join[] = {
    {weapon, 6, "You need more total weapon skills to become a mage.\n"},
    {defensive, 6, "You need more total defensive skills to become a mage.\n"},
    {general, 12, "You need more total general skills to become a mage.\n"},
    {lore, 10, "You need more total lore skills to become a mage.\n"},
    {magic, 16, "You need more total magic skills to become a mage.\n"},
    {skill(&P::skill_scholarship), 3, "You need more scholarship skill to become a mage.\n"},
};
// General skills carry the most here: 11 + 9 + 20 + 9 + 1 = 50. The three single skills must be
// met as well, whatever the totals are.
constexpr Minimum rogue_join[] = {
    {weapon, 11, "You need more total weapon skills to become a rogue.\n"},
    {defensive, 9, "You need more total defensive skills to become a rogue.\n"},
    {general, 20, "You need more total general skills to become a rogue.\n"},
    {lore, 9, "You need more total lore skills to become a rogue.\n"},
    {magic, 1, "You need more total magic skills to become a rogue.\n"},
    {skill(&P::skill_hiding), 5, "You need more skill in hiding to become a rogue.\n"},
    {skill(&P::skill_sneak), 4, "You need more sneak skill to become a rogue.\n"},
    {skill(&P::skill_evasion), 2, "You need more evasion skill to become a rogue.\n"},
};
// Lore carries the most: 6 + 10 + 12 + 18 + 4 = 50. Animal lore needs just one level, which shuts
// out a player who has none.
constexpr Minimum trader_join[] = {
    {weapon, 6, "You need more total weapon skills to become a trader.\n"},
    {defensive, 10, "You need more total defensive skills to become a trader.\n"},
    {general, 12, "You need more total general skills to become a trader.\n"},
    {lore, 18, "You need more total lore skills to become a trader.\n"},
    {magic, 4, "You need more total magic skills to become a trader.\n"},
    {skill(&P::skill_trading), 2, "You need more skill in trading to become a trader.\n"},
    {skill(&P::skill_appraisal), 4, "You need more skill in appraisal to become a trader.\n"},
    {skill(&P::skill_animal_lore), 1, "You need more skill in animal lore to become a trader.\n"},
};
// The one guild with no single-skill minimum; 9 + 15 + 6 + 10 + 10 = 50 in totals is the whole
// test.
constexpr Minimum cleric_join[] = {
    {weapon, 9, "You need more total weapon skills to become a cleric.\n"},
    {defensive, 15, "You need more total defensive skills to become a cleric.\n"},
    {general, 6, "You need more total general skills to become a cleric.\n"},
    {lore, 10, "You need more total lore skills to become a cleric.\n"},
    {magic, 10, "You need more total magic skills to become a cleric.\n"},
};

// In the order of the Guild enum.
// clang-format off
constexpr GuildRow guild_rows[] = {
    {"fighters", "Fighter", &G::fighter_rank, &G::fighter_join_fee, &G::fighter_requirements_unmet, &G::title_novice_fighter, fighter_seat,
     fighter_masters, fighter_join, &fighter_rank_table, true, false, false, {7, 7, 1}, {7, 7, 1}, &fighter_hooks},
    {"mages", "Mage", &G::mage_rank, &G::mage_join_fee, &G::mage_requirements_unmet, &G::title_novice_mage, mage_seat, mage_masters,
     mage_join, &mage_rank_table, true, false, true, {2, 4, 8}, {3, 4, 8}, &mage_hooks},
    {"rogues", "Rogue", &G::rogue_rank, &G::rogue_join_fee, &G::rogue_requirements_unmet, &G::title_novice_rogue, rogue_seat,
     rogue_masters, rogue_join, &rogue_rank_table, false, true, true, {5, 7, 3}, {5, 7, 3}, &rogue_hooks},
    {"traders", "Trader", &G::trader_rank, &G::trader_join_fee, &G::trader_requirements_unmet, &G::title_novice_trader, trader_seat,
     trader_masters, trader_join, &trader_rank_table, false, true, true, {5, 6, 3}, {3, 5, 4}, &trader_hooks},
    {"clerics", "Cleric", &G::cleric_rank, &G::cleric_join_fee, &G::cleric_requirements_unmet, &G::title_novice_cleric, cleric_seat,
     cleric_masters, cleric_join, &cleric_rank_table, false, true, true, {5, 6, 3}, {5, 5, 5}, &cleric_hooks},
};
// clang-format on
static_assert(std::size(guild_rows) == 5);

}  // namespace

// The enum value is the index, fighters 0 to clerics 4, with no range check. The static_assert
// above proves the number of rows but not their order, so a new or moved guild must change the
// enum and the array together. The reference stays valid for the whole run because the rows are
// static.
const GuildRow& guild_row(Guild guild) { return guild_rows[static_cast<size_t>(guild)]; }
