// The clearing bounties of the Thornwick elder and the Dengin mining chief: the turn-ins and the reward runs.
#pragma once

// 1 nothing claimed, 2 or 3 the bounty being claimed; the clearings count every goblin and ork reward run.
struct BountyState {
  int elder_bounty_state = 1;
  int chief_bounty_state = 1;
  int goblin_clearings = 1;
  int ork_clearings = 1;
};
extern BountyState bounty_state;

enum class Bounty { goblin, ork, slime, cave_troll };

// The turn-in commands.
void complete_goblin_quest();
void complete_ork_quest();
void complete_slimes_quest();
void complete_cave_troll_quest();
// A report of another adventurer's clearing: the same reward run, which pays only a claim in progress.
void report_bounty(Bounty bounty);
void ork_and_goblin_bounty_reward();
