// The retrieval procedure, written once: the first instance lying in a container of the set goes into a free hand,
// the container's load falls by its weight, and the line says where it came from.
#include <array>
#include <span>
#include <string>

#include "items/retrieval/get_my.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"

BRV_STATE(RetrievalState, retrieval_state)

namespace {

constexpr KindRun standard[] = {{"small pouch"}, {"large pouch"}, {"backpack"}};
constexpr KindRun blaster[] = {{"small pouch"}, {"large pouch"}, {"backpack"}, {"dagger sheath", 1}, {"holster"}};
constexpr KindRun backpacks[] = {{"backpack"}};
constexpr KindRun pouch_in_pouch[] = {{"large pouch", 5}, {"backpack", 5}};
constexpr KindRun pouch_in_backpack[] = {{"backpack", 5}};
constexpr KindRun large_and_backpacks[] = {{"large pouch"}, {"backpack"}};
constexpr KindRun daggers[] = {{"dagger sheath"}, {"backpack"}};

std::span<const KindRun> containers_of(ContainerSet set) {
  switch (set) {
    case ContainerSet::standard: return standard;
    case ContainerSet::blaster: return blaster;
    case ContainerSet::backpacks: return backpacks;
    case ContainerSet::pouch_in_pouch: return pouch_in_pouch;
    case ContainerSet::pouch_in_backpack: return pouch_in_backpack;
    case ContainerSet::large_and_backpacks: return large_and_backpacks;
    case ContainerSet::daggers: return daggers;
  }
  return {};
}

bool worn(const ItemView& c) { return *c.location == (*c.name == "backpack" ? "back" : "waist"); }

// The container of the set whose id is `location`, or an empty view.
ItemView container_holding(std::span<const KindRun> set, const std::string& location) {
  ItemView found;
  for (const KindRun& run : set) {
    any_in_run(run, [&](const ItemView& c) {
      if (*c.id != location) return false;
      found = c;
      return true;
    });
    if (found) break;
  }
  return found;
}

void take(const ItemView& item, const ItemView& c) {
  *c.load -= item.weight;
  const std::string container_name = *c.name;
  retrieval_state.get_my_found = 2;
  if (player.main_hand_used != 0) {
    *item.location = "in off hand";
    player.off_hand = *item.name;
    player.off_hand_used = 1;
  } else {
    *item.location = "in main hand";
    player.main_hand = *item.name;
    player.main_hand_used = 1;
  }
  print("You get your ", *item.name, " from your ", container_name, ".\n");
}

// The medipack says it is missing while any of the standard nine is worn or holds its last instance.
bool medipack_missing() {
  const ItemView last = kind_view(*find_kind("medipack"), 2);
  if (last && container_holding(standard, *last.location)) return true;
  bool any_worn = false;
  each_in_runs(standard, [&](const ItemView& c) { any_worn = any_worn || worn(c); });
  return any_worn;
}

}  // namespace

void retrieve(const RetrievalBinding& b) {
  const std::span<const KindRun> set = containers_of(b.set);
  const bool taken = any_in_run(b.instances, [&](const ItemView& item) {
    const ItemView c = container_holding(set, *item.location);
    if (!c || (b.require_worn && !worn(c))) return false;
    take(item, c);
    return true;
  });
  if (taken) return;
  if (b.medipack_rule && medipack_missing()) {
    print("You do not have a medipack.\n");
    return;
  }
  const ItemView first = kind_view(*find_kind(b.instances.kind), 0);
  print("The ", first ? *first.name : std::string(b.instances.kind),
        " is not directly accessible, or you do not have one.\n");
}
