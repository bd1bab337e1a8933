// Lanterns and the glow orb: lighting, dousing, their looks and taking the orb out of a worn container.
#include <stdexcept>

#include "items/items.h"
#include "items/things.h"
#include "items/worn_carriers.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/lights.h"
#include "world/player.h"

namespace {

// Lights, douses and describes the lanterns and the glow orb. Each action first finds the record
// and checks that it is in a hand, except looking at the orb, which reads its state wherever it
// lies. Lighting and dousing change two things together: the record's lit field, where 2 is
// burning and 1 is out, and the shared world.light that describes the surroundings. Taking the orb
// from a worn container is handed on to the carrier routines.
bool in_a_hand(const LightSourceRecord& r) { return r.location == "in main hand" || r.location == "in off hand"; }

// The first of the three lanterns that is held; only that one is lit or doused.
LightSourceRecord* held_lantern() {
  // The order decides which lantern answers when two are held: with 1a in the off hand and 1c in
  // the main hand, 1a is returned. An id that is not in the pool is skipped.
  for (const char* id : {"lantern 1a", "lantern 1b", "lantern 1c"}) {
    LightSourceRecord* lantern = find_by_id(light_sources, id);
    if (lantern != nullptr && in_a_hand(*lantern)) return lantern;
  }
  return nullptr;
}

}  // namespace

void light_lantern() {
  // Hiding is tested before the hands, so a hidden player gets this refusal even without a
  // lantern.
  if (world.hidden == 2) {
    print("You cannot light your lantern while hidden.\n");
    return;
  }
  LightSourceRecord* lantern = held_lantern();
  if (lantern == nullptr) {
    print("You need to be holding a lantern in either of your hands to light it.\n");
  } else if (lantern->oil > 0) {
    print("You light your lantern.\n");
    lantern->lit = 2;
    world.light = "normal";
  } else {
    print("You try to light it but your lantern is out of oil.\n");
  }
}

void douse_lantern() {
  LightSourceRecord* lantern = held_lantern();
  if (lantern == nullptr) {
    print("You are not holding a lantern to put out.\n");
  } else if (lantern->lit != 1) {
    print("You put your lantern out.\n");
    lantern->lit = 1;
    world.light = "none";
  } else {
    print("Your lantern is not currently lit.\n");
  }
}

void look_at_lantern() {
  const LightSourceRecord* lantern = held_lantern();
  if (lantern == nullptr) return;
  print(lantern->lit == 2 ? "Your lantern is lit and burns brightly.\n"
                          : "Your lantern is made well and currently not lit.\n");
}

void light_glow_orb() {
  if (world.hidden == 2) {
    print("You cannot light your glow orb while hidden.\n");
    return;
  }
  LightSourceRecord& orb = glow_orb();
  // Unlike the lantern, the orb has no oil to check; being held and not yet lit is enough.
  if (!in_a_hand(orb)) {
    print("You need to be holding a glow orb in either of your hands to light it.\n");
  } else if (orb.lit != 2) {
    print("You light your glow orb.\n");
    orb.lit = 2;
    world.light = "normal";
  } else {
    print("It is already giving light.\n");
  }
}

void douse_glow_orb() {
  LightSourceRecord& orb = glow_orb();
  if (!in_a_hand(orb)) {
    print("You are not holding a glow orb.\n");
  } else if (orb.lit == 1) {
    print("Your glow orb is not currently lit.\n");
  } else {
    print("You put your glow orb out.\n");
    orb.lit = 1;
    world.light = "none";
  }
}

void look_at_glow_orb() {
  if (glow_orb().lit == 2) {
    print("The glow orb is lit and shines brightly.\n");
    print(dye_grey("To put out the glow orb type "), dye_yellow("douse my glow orb"), dye_grey(".\n"));
  } else {
    print("The glow orb is made well and currently not lit.\n");
    print(dye_grey("To turn on the glow orb type "), dye_yellow("light my glow orb"), dye_grey(".\n"));
  }
}

void take_glow_orb_on_player() {
  // A free hand is required before the orb is looked for, so a player with full hands is told so
  // even when no orb is carried.
  if (both_hands_used()) {
    say_hands_full();
    return;
  }
  LightSourceRecord& orb = glow_orb();
  ContainerRecord* carrier = worn_carrier_of(orb.location);
  if (carrier == nullptr) {
    print("You do not have a glow orb.\n");
    return;
  }
  take_out_of_worn_carrier(orb, *carrier, "glow orb");
}
