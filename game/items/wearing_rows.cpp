// The command chain's rows of wearing and the hands: wear and remove, the backpack and foraging pouch lines, draw,
// sheath and holster, swap and "get my".
#include <string>
#include <string_view>

#include "commands/command_registry.h"
#include "items/held_weapons.h"
#include "items/retrieval/get_my.h"
#include "items/swap_hands.h"
#include "items/wearing.h"
#include "world/guards.h"
#include "world/wielded_weapon.h"

namespace {

template <void (*Routine)()>
RowResult then_evaluate(const ChainMatch&) {
  Routine();
  evaluate_wielded_weapon();
  return RowResult::done;
}

// A prefix row: the dispatcher on the rest of the line, then the shell's refresh.
template <void (*Command)(std::string_view), bool clamp = false>
RowResult then_standard3(const ChainMatch& m) {
  Command(m.rest);
  standard3();
  if (clamp) clamp_counters_at_zero();
  return RowResult::done;
}

RowResult swap_row(const ChainMatch&) {
  reset_swap_marks();
  swap_hands();
  is_ranged_weapon_held();
  evaluate_wielded_weapon();
  return RowResult::done;
}

const CommandBinding rows[] = {
    {"swap", swap_row},
    {"wear_my_backpack", then_evaluate<equip_backpack>},
    {"remove_my_backpack", then_evaluate<remove_backpack>},
    {"remove_my_foraging_pouch", then_evaluate<remove_foraging_pouch>},
    {"get_my_", then_standard3<get_my_function, true>},
    {"draw_my_", then_standard3<draw_command, true>},
    {"draw_", then_standard3<draw_command, true>},
    {"sheath_my_", then_standard3<sheath_command>},
    {"sheath_", then_standard3<sheath_command>},
    {"holster_my_", then_standard3<holster_command>},
    {"holster_", then_standard3<holster_command>},
    {"remove_my_", then_standard3<remove_command>},
    {"remove_", then_standard3<remove_command>},
    {"rem_my_", then_standard3<remove_command>},
    {"rem_", then_standard3<remove_command>},
    {"wear_my_", then_standard3<wear_command>},
    {"wear_", then_standard3<wear_command>},
};

}  // namespace
