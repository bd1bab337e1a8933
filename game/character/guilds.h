// Guild ranks and the title flags: membership is told by the class name alone, never by a rank.
#pragma once

struct GuildState {
  unsigned fighter_rank = 1;
  unsigned mage_rank = 1;
  unsigned rogue_rank = 1;
  unsigned trader_rank = 1;
  unsigned cleric_rank = 1;
  unsigned farmer_rank = 1;
  unsigned paladin_rank = 1;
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
};
extern GuildState guilds;
