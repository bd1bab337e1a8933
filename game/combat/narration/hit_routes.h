// Which narration tells one of the player's hits: the spell's school, the weapon fired, or the melee table.
#pragma once

#include <string_view>

#include "world/creatures.h"

enum class HitRoute { fire, wind, holy, shadow, blaster, arrow, quarrel, melee };

// The early families' dispatchers know only "shoot" and the two blasters; the later ones every shot word and the
// phase cannon as a blaster.
enum class ShotRule { early_families, later_families };

// A family's narration for each route; a route left empty is told with the melee table.
struct HitRoutes {
  void (*fire)() = nullptr;
  void (*wind)() = nullptr;
  void (*holy)() = nullptr;
  void (*shadow)() = nullptr;
  void (*blaster)() = nullptr;
  void (*arrow)() = nullptr;
  void (*quarrel)() = nullptr;
  void (*melee)() = nullptr;
};

// The first route whose condition holds, in the dispatchers' order.
HitRoute hit_route(ShotRule rule);
void run_route(const HitRoutes& routes, HitRoute route);
// "You hit the " in red (or `head`) and the creature's name in light green, with no line end.
void print_hit_opening(std::string_view name, std::string_view head = "You hit the ");

// A later family's dispatcher: the opening with the family's current name, then the narration of the route.
void dispatch_later_family_hit(CreatureFamily family, const HitRoutes& routes);
