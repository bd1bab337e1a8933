// The hourly and per-minute upkeep: soul-buff countdowns, timed prayers and the mausoleum door.
#pragma once

void expire_soul_buffs();
void expire_minute_buffs();
void expire_prayers();
void close_mausoleum_door();
