// The four reagent listings, run from the main prompt and from the alchemy dialogues' prompts.
#pragma once

void list_forage_pouch();
void list_dried_alchemy_items();
void list_alchemy_satchel();
void list_potion_pouch();
