// Stalking and pickpocketing townsfolk, reached from the creature stalk's words.
#pragma once

#include <string_view>

// "stalk <kind>" for a townsfolk kind; false when the name is no townsfolk kind.
bool stalk_townsperson_command(std::string_view name);
// "steal target" while a townsperson is stalked: the person named after "stalk".
void steal_from_townsperson();
// A theft cried out costs the standing of the place it happened in.
void theft_reputation_loss();
