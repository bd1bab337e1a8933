// What leaving the rogues takes of the soul powers: every active buff wears off, every power is forgotten.
#pragma once

void end_all_soul_buffs();
void unlearn_soul_powers();

// Each buff's end: when the buff is active, its line and its bonuses taken away.
void soul_tinkerer_wears_off();
void soul_silence_wears_off();
void soul_alchemy_wears_off();
void soul_thief_wears_off();
void soul_chef_wears_off();
void soul_shadow_wears_off();
void soul_disguise_wears_off();
void soul_stabber_wears_off();
void soul_combat_wears_off();
void soul_eyes_wears_off();
void soul_resist_wears_off();
// The rogue's eleven soul powers may be used again today, with four soul stabber charges.
void reset_soul_powers_daily();
// The once-a-day sword dances may be performed again.
void sword_dance_daily_reset();
