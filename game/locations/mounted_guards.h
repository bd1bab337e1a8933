// The refusals of a mounted player: dismount first, or get off the caravan before going in.
#pragma once

// 1 to go on, 2 when mounted or hidden (the refusal is printed).
int require_unmounted_unhidden();
void block_mounted_entry();
