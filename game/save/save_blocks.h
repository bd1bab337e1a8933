// The routines that append each bound block's rows, one data file per block.
#pragma once

#include <vector>

#include "save/save_schema.h"

void character_flag_rows(std::vector<SaveLine>& out);
void player_record_rows(std::vector<SaveLine>& out);
void start_area_item_rows(std::vector<SaveLine>& out);
