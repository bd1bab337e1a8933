// The two Alysi signposts and the mining consortium's notice.
#pragma once

void read_alysi_signpost();
void read_swamp_signpost();
void mining_consortium_notice();
