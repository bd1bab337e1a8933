// The hourly and per-minute upkeep: learning loads, soul-buff countdowns, timed prayers and the mausoleum door.
#pragma once

// Drains every skill's learning load by the cooldown step its caller set.
void tick_cooldowns();
void expire_soul_buffs();
void expire_minute_buffs();
void expire_prayers();
void close_mausoleum_door();
