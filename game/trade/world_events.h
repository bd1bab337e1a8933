// The world's one-off events, which the console and tests start, and the commands that answer them.
#pragma once

#include <string>

// Where the god Ori stands: a room key, "celestus" once he has gone, empty before he first comes.
struct WorldEventsState {
  std::string ori_apparition_room;
};
extern WorldEventsState world_events;

void dragon_shadow();
void spawn_thornwick_zombies();
void ori_appears();

void look_red_dragon();
void talk_red_dragon();
void attack_red_dragon();
void clear_hands_command();
