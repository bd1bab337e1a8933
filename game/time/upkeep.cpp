// The countdown rule run over the soul buffs, the two timed prayers and the mausoleum door.
#include "time/upkeep.h"

#include <array>

#include "character/soul_powers.h"
#include "locations/locations_state.h"
#include "magic/religion.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Pairs a countdown inside the shared souls state with the function to call when it runs out, so
// one routine can serve every buff.
struct SoulBuff {
  int SoulState::*countdown;
  void (*wears_off)();
};

constexpr SoulBuff tinkerer{&SoulState::soul_tinkerer_countdown, soul_tinkerer_wears_off};
constexpr SoulBuff silence{&SoulState::soul_silence_countdown, soul_silence_wears_off};
constexpr SoulBuff alchemy{&SoulState::soul_alchemy_countdown, soul_alchemy_wears_off};
constexpr SoulBuff thief{&SoulState::soul_thief_countdown, soul_thief_wears_off};
constexpr SoulBuff chef{&SoulState::soul_chef_countdown, soul_chef_wears_off};
constexpr SoulBuff shadow{&SoulState::soul_shadow_countdown, soul_shadow_wears_off};
constexpr SoulBuff disguise{&SoulState::soul_disguise_countdown, soul_disguise_wears_off};
constexpr SoulBuff stabber{&SoulState::soul_stabber_countdown, soul_stabber_wears_off};
constexpr SoulBuff combat{&SoulState::soul_combat_countdown, soul_combat_wears_off};
constexpr SoulBuff eyes{&SoulState::soul_eyes_countdown, soul_eyes_wears_off};
constexpr SoulBuff resist{&SoulState::soul_resist_countdown, soul_resist_wears_off};

// Array order is also the order in which wears_off functions run when several buffs end in the
// same tick.
constexpr std::array<SoulBuff, 7> hourly_buffs{tinkerer, silence, alchemy, thief, chef, shadow, disguise};
// The stabber runs down twice in every minute.
constexpr std::array<SoulBuff, 5> minute_buffs{stabber, combat, stabber, eyes, resist};

// 1 is the resting value, so an idle buff is skipped and wears_off runs once, on the step from 2
// to 1. A countdown of 5 therefore lasts four ticks.
void count_down(const SoulBuff& buff) {
  int& countdown = souls.*buff.countdown;
  if (countdown <= 1) return;
  countdown -= 1;
  if (countdown > 1) return;
  countdown = 1;
  buff.wears_off();
}

// True when the prayer ran out at this tick.
bool prayer_tick(GodRecord& god) {
  // 2 marks a prayer as active and 1 as ended, so an idle prayer never reports an end.
  if (god.field_prayer_active != 2) return false;
  // Starting from 3 turns, the first tick leaves 2 and the second reaches 1, which ends the
  // prayer.
  god.prayer_turns -= 1;
  if (god.prayer_turns > 1) return false;
  god.prayer_turns = 1;
  god.field_prayer_active = 1;
  return true;
}

}  // namespace

void expire_soul_buffs() {
  for (const SoulBuff& buff : hourly_buffs) count_down(buff);
}

void expire_minute_buffs() {
  for (const SoulBuff& buff : minute_buffs) count_down(buff);
}

// Ending a prayer takes back the skill it lent. The amounts are read from religion at that moment,
// so they must stay unchanged while a prayer runs.
void expire_prayers() {
  if (prayer_tick(god_opulentus)) {
    print(dye_light_blue("\nYour Opulentus prayer has ended.\n"));
    player.skill_appraisal -= religion.appraisal_boost_amount;
  }
  if (prayer_tick(god_eliyent)) {
    print(dye_light_blue("\nYour Eliyent prayer has ended.\n"));
    change_eliyent_skills(-religion.eliyent_skill_amount);
  }
}

void close_mausoleum_door() {
  // The countdown moves only while the door is open (2). For a closed door it rests at 2, so the
  // next check returns early.
  if (locations_state.mausoleum_door_open == 2) locations_state.mausoleum_close_countdown -= 1;
  if (locations_state.mausoleum_close_countdown > 0) return;
  locations_state.mausoleum_door_open = 1;
  // Rearmed for the next opening: the first call brings it to 1, the second to 0 and the door
  // shuts.
  locations_state.mausoleum_close_countdown = 2;
  if (world.location == "esu trading post - esu cemetry")
    print(dye_grey("\nThe mausoleum door creaks closed and you hear an low click from it.\n"));
}
