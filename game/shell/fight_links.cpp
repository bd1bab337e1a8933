// Passes the player's posture into the fight loop (its refusal while sitting or kneeling, and standing up), Mohrt's one
// rescue and the plain "dismount".
#include "combat/fight_links.h"
#include "shell/shell_state.h"
#include "text/coloured_text.h"
#include "time/time.h"
#include "trade/mount_commands.h"
#include "world/calendar.h"
#include "world/globals.h"

namespace {
const FightLinkSetter set([] {
  fight_links().sitting_or_kneeling = [] { return shell_state.sitting == 2 || world.kneeling == 2; };
  fight_links().stand_up = [] {
    calendar.clock_seconds += 3;
    print("You stand back up.\n");
    shell_state.sitting = world.kneeling = 1;
  };
  fight_links().mohrt_has_helped = [] { return &shell_state.mohrt_has_helped; };
  fight_links().dismount = dismount;
});
}
