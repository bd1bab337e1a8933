// The dialogue menus of the innkeepers beyond Thornwick, one per inn.
#pragma once

#include "people/dialogue.h"

extern const DialogueMenu esu_inn_menu;
extern const DialogueMenu esora_inn_menu;
extern const DialogueMenu alysi_inn_menu;
extern const DialogueMenu yarom_inn_menu;
extern const DialogueMenu dengin_inn_menu;
extern const DialogueMenu tenate_inn_menu;
extern const DialogueMenu orlan_inn_menu;
