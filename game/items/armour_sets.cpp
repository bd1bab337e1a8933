// The eleven armour sets: a bonus while all three pieces are worn, granted by the last piece put on and taken back
// when any piece comes off.
#include <array>
#include <string_view>

#include "items/wearing.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/player.h"

// Looks up a set by name, compares the three names the player wears with its row, and adds the
// row's bonuses to the player or takes them back. The wearing_state member the row points to
// records whether the bonus is in force: check_armour_set stores 2, and end_armour_set acts on 2
// alone and leaves 1. check_armour_set does not test that member itself, so it has to run once per
// piece put on, after the piece has reached its slot.
BRV_STATE(WearingState, wearing_state)

namespace {

using S = WearingState;

constexpr std::array<ArmourSetRow, 11> set_rows{{
    {"leather", "leather armour", "leather helm", "leather gloves", 1, 0, 0, 0, &S::leather_armour_set_bonus},
    {"studded leather", "studded leather armour", "studded leather helm", "studded leather gloves", 1, 0, 0, 0,
     &S::studded_leather_armour_set_bonus},
    {"chainmail", "chainmail armour", "chainmail coif", "chainmail gloves", 2, 0, 0, 0, &S::chainmail_armour_set_bonus},
    {"scale mail", "scale mail armour", "scale mail helm", "scale mail gloves", 2, 0, 0, 0,
     &S::scale_mail_armour_set_bonus},
    {"plate mail", "plate mail armour", "plate mail helm", "plate mail gauntlets", 3, 0, 0, 0,
     &S::plate_mail_armour_set_bonus},
    {"full plate", "full plate armour", "full plate helm", "full plate gauntlets", 3, 0, 0, 0,
     &S::full_plate_armour_set_bonus},
    {"dwarven full plate", "dwarven full plate armour", "dwarven full plate helm", "dwarven full plate gauntlets", 4, 0,
     0, 0, &S::dwarven_full_plate_armour_set_bonus},
    {"elven leather", "elven leather armour", "elven leather helm", "elven leather gloves", 2, 0, 4, 3,
     &S::elven_leather_armour_set_bonus},
    {"mithril", "mithril armour", "mithril helm", "mithril gloves", 3, 0, 0, 0, &S::mithril_armour_set_bonus},
    {"adamantine", "adamantine armour", "adamantine helm", "adamantine gauntlets", 4, 0, 0, 0,
     &S::adamantine_armour_set_bonus},
    {"dragonplate", "dragonplate armour", "dragonplate helm", "dragonplate gauntlets", 5, 50, 0, 0,
     &S::dragonplate_armour_set_bonus},
}};

// The comparison is exact, so the set names in the armour piece table must be spelt as they are
// here. An unknown or empty name gives null, and both callers then do nothing.
const ArmourSetRow* set_row(std::string_view name) {
  for (const ArmourSetRow& s : set_rows)
    if (s.name == name) return &s;
  return nullptr;
}

// sign is 1 to give and -1 to take back: a row with armour 3 adds 3 and later subtracts the same
// 3. The row's values must not differ between the two calls, or a remainder stays on the player.
void add_bonus(const ArmourSetRow& s, int sign) {
  player.armour += sign * s.armour;
  player.stamina_max += sign * s.stamina_max;
  player.skill_hiding += sign * s.hiding;
  player.skill_sneak += sign * s.sneak;
}

}  // namespace

std::span<const ArmourSetRow> armour_sets() { return set_rows; }

void check_armour_set(std::string_view set) {
  const ArmourSetRow* s = set_row(set);
  if (!s) return;
  if (player.worn_hands != s->hands || player.worn_body1 != s->body || player.worn_head != s->head) return;
  print("You have equipped the ", s->name, " armour set and receive +", s->armour, " armour bonus.\n");
  add_bonus(*s, 1);
  wearing_state.*s->flag = 2;
}

void end_armour_set(std::string_view set) {
  const ArmourSetRow* s = set_row(set);
  // The first piece taken off turns the 2 into 1, so removing the other two pieces does not
  // subtract the bonus again.
  if (!s || wearing_state.*s->flag != 2) return;
  print("No longer receiving ", s->name, " armour set bonus.\n");
  add_bonus(*s, -1);
  wearing_state.*s->flag = 1;
}
