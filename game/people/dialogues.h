// The named people's conversations, each opened by its command or dispatcher.
#pragma once

// "talk to innkeeper": the inn the player stands in, its dialogue and the innkeeper's farewell.
void talk_to_innkeeper();
void talk_storekeeper_thornwick();

void talk_elder_thane();
void talk_priestess();
void talk_corvin_slate();
