// The rogues' soul powers: their state, the ten uses, the "?soul" and "?wanted" reports, and each buff's end.
#pragma once

// Per power: active and used today (1 off, 2 on), the power stored at activation, and taught (2) or not (1).
// The counters that the upkeep runs down are the time subsystem's `soul_<power>_countdown`.
struct SoulState {
  int soul_silence_active = 1;
  int soul_silence_used_today = 1;
  int soul_silence_power = 1;
  int soul_silence_learned = 1;
  int soul_power_spare_1 = 1;  // kept by the save file; nothing in play reads them
  int soul_power_spare_2 = 1;
  int soul_tinkerer_active = 1;
  int soul_tinkerer_used_today = 1;
  int soul_tinkerer_power = 1;
  int soul_tinkerer_learned = 1;
  int soul_alchemy_active = 1;
  int soul_alchemy_used_today = 1;
  int soul_alchemy_power = 1;
  int soul_alchemy_learned = 1;
  int soul_thief_active = 1;
  int soul_thief_used_today = 1;
  int soul_thief_power = 1;
  int soul_thief_learned = 1;
  int soul_stabber_active = 1;
  int soul_stabber_used_today = 1;
  int soul_stabber_power = 1;
  int soul_stabber_learned = 1;
  int soul_chef_active = 1;
  int soul_chef_used_today = 1;
  int soul_chef_power = 1;
  int soul_chef_learned = 1;
  int soul_combat_active = 1;
  int soul_combat_used_today = 1;
  int soul_combat_power = 1;
  int soul_combat_learned = 1;
  int soul_eyes_active = 1;
  int soul_eyes_used_today = 1;
  int soul_eyes_power = 1;
  int soul_eyes_learned = 1;
  int soul_shadow_active = 1;
  int soul_shadow_used_today = 1;
  int soul_shadow_power = 1;
  int soul_shadow_learned = 1;
  int soul_disguise_active = 1;
  int soul_disguise_used_today = 1;
  int soul_disguise_power = 1;
  int soul_disguise_learned = 1;
  int soul_resist_active = 1;
  int soul_resist_used_today = 1;
  int soul_resist_power = 1;
  int soul_resist_learned = 1;
  int soul_stabber_charges = 1;
  int disguise_level = 1;
  // Hours (minutes for the stabber, combat, eyes and resist) until a buff in use wears off; 1 when none runs.
  int soul_tinkerer_countdown = 1;
  int soul_silence_countdown = 1;
  int soul_alchemy_countdown = 1;
  int soul_thief_countdown = 1;
  int soul_chef_countdown = 1;
  int soul_shadow_countdown = 1;
  int soul_disguise_countdown = 1;
  int soul_stabber_countdown = 1;
  int soul_combat_countdown = 1;
  int soul_eyes_countdown = 1;
  int soul_resist_countdown = 1;
};
extern SoulState souls;

void use_soul_silence();
void use_soul_tinkerer();
void use_soul_disguise();
void use_soul_alchemy();
void use_soul_eyes();
void use_soul_resist();
void use_soul_thief();
void use_soul_stabber();
void use_soul_shadow();
void use_soul_combat();
// "?soul" and "?wanted".
void check_soul_powers();
void rogue_guildmaster_wanted_check();
void soul_power_pause();

// What leaving the rogues takes of the soul powers: every active buff wears off, every power is forgotten.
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
