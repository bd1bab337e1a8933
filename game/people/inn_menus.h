// The dialogue menus of the innkeepers beyond Thornwick, one per inn.
#pragma once

#include "people/dialogue.h"

inline constexpr Piece innkeeper_heading[] = {{"e", "What do you want to ask the innkeeper?\n"}};
// "rent a room" is the room-rental command, typed at the game prompt.
inline constexpr Piece rent_a_room_hint[] = {
    {"e", "Leave this dialogue and type "}, {"y", "rent a room"}, {"e", ".\n"}};

extern const DialogueMenu esu_inn_dialogue;
extern const DialogueMenu esora_inn_dialogue;
extern const DialogueMenu alysi_inn_dialogue;
extern const DialogueMenu yarom_inn_dialogue;
extern const DialogueMenu dengin_inn_dialogue;
extern const DialogueMenu tenate_inn_dialogue;
extern const DialogueMenu orlan_inn_dialogue;
