// The quest item's start-up step: its hiding place and look text.
#pragma once

void set_quest_item_look();
