// The farm rows of the command chain: seeds, planting, tending, weeding, harvesting, the wagon and the stall.
#include "commands/command_registry.h"
#include "farming/farming.h"
#include "locations/mounted_guards.h"

namespace {

template <void (*Routine)()>
RowResult run(const ChainMatch&) {
  Routine();
  return RowResult::done;
}

// The shared refusal of farm work while mounted or hidden.
bool mounted_or_hidden() { return require_unmounted_unhidden() == 2; }

const CommandBinding rows[] = {
    {"q_seeds", run<list_seeds>},
    {"q_harvest", run<check_wagon>},
    {"look_on_wagon", run<check_wagon>},
    {"plant_seeds", run<plant_seeds>, nullptr, mounted_or_hidden},
    {"tend_crops", run<tend_crops>, nullptr, mounted_or_hidden},
    {"weed_field", run<weed_field>, nullptr, mounted_or_hidden},
    {"harvest_crop", run<harvest_crop>, nullptr, mounted_or_hidden},
    {"apply_weed_killer", run<apply_weed_killer>, nullptr, mounted_or_hidden},
    {"sell_harvest", run<sell_harvest>},
};

}  // namespace
