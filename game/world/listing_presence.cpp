// Creature presence in the player's room, the follower marks made before a move, and readiness on entry.
#include "world/creatures.h"
#include "world/globals.h"
#include "world/listing.h"

namespace {

// Every creature instance of the families and the villain; current-enemy and blank records are not in the pools.
template <class Fn>
void for_each_creature(Fn fn) {
  for (CreatureFamilyRecords& family : creatures.families) {
    for (CreatureRecord& c : family.instances()) fn(c);
  }
}

}  // namespace

int any_creature_here() {
  bool here = false;
  for_each_creature([&](CreatureRecord& c) { here = here || c.room == world.location; });
  return here ? 2 : 1;
}

void mark_possible_followers() {
  for_each_creature([](CreatureRecord& c) { c.follow = c.room == world.location ? "yes" : "no"; });
}

void ready_kind_here(std::string_view kind, int readiness) {
  for (CreatureRecord& c : kind_instances(kind)) {
    if (c.room == world.location) {
      c.readiness = readiness;
      return;
    }
  }
}

#define BRV_DEFINE_READY(id, name, value) \
  void ready_##id##_here() { ready_kind_here(name, value); }
BRV_READY_KINDS(BRV_DEFINE_READY)
#undef BRV_DEFINE_READY
