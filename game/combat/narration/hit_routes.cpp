// The dispatch order of a hit's narration and the opening that the narration continues.
#include "combat/narration/hit_routes.h"

#include <array>

#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Chooses which narration tells a hit and runs it. dispatch_later_family_hit prints the opening
// first, then hit_route reads the global fight state and the player's main hand, and run_route
// calls the routine filed under the chosen route. A spell's school outranks the typed shot word,
// and the shot word is tested before the weapon, so a bow in hand alone never gives an arrow
// narration.
constexpr std::array<std::string_view, 6> shot_words{"shoot", "sho", "loose", "loo", "snipe", "sni"};

bool is_one_of(std::string_view value, std::span<const std::string_view> list) {
  // Matches the whole text, not a prefix: "sho" is in shot_words and passes, while "shoo" fails.
  for (std::string_view item : list)
    if (value == item) return true;
  return false;
}

bool shot_fired(ShotRule rule) {
  if (rule == ShotRule::early_families) return fight_state.combat_input_line == "shoot";
  return is_one_of(fight_state.combat_input_line, shot_words);
}

bool blaster_held(ShotRule rule) {
  const std::string& hand = player.main_hand;
  return hand == "blaster" || hand == "heavy blaster" || (rule == ShotRule::later_families && hand == "phase cannon");
}

struct SchoolRoute {
  std::string_view school;
  HitRoute route;
};
constexpr std::array<SchoolRoute, 4> school_routes{
    {{"fire", HitRoute::fire}, {"wind", HitRoute::wind}, {"holy", HitRoute::holy}, {"shadow", HitRoute::shadow}}};

void (*routine_of(const HitRoutes& routes, HitRoute route))() {
  switch (route) {
    case HitRoute::fire: return routes.fire;
    case HitRoute::wind: return routes.wind;
    case HitRoute::holy: return routes.holy;
    case HitRoute::shadow: return routes.shadow;
    case HitRoute::blaster: return routes.blaster;
    case HitRoute::arrow: return routes.arrow;
    case HitRoute::quarrel: return routes.quarrel;
    case HitRoute::melee: return routes.melee;
  }
  // Reached only when route holds a value outside the enumerators, which a cast can produce.
  return routes.melee;
}

}  // namespace

HitRoute hit_route(ShotRule rule) {
  const bool spell = fight_links().magic_attack() == 2;
  // A magic attack whose school has no row here falls through to the weapon tests instead of
  // stopping.
  for (const SchoolRoute& row : school_routes)
    if (spell && fight_state.school_of_magic == row.school) return row.route;
  // With a longbow and "snipe" typed, later_families passes this test and ends at arrow, while
  // early_families returns melee here.
  if (!shot_fired(rule)) return HitRoute::melee;
  if (blaster_held(rule)) return HitRoute::blaster;
  const std::string& hand = player.main_hand;
  if (hand == "shortbow" || hand == "longbow") return HitRoute::arrow;
  if (hand == "light crossbow" || hand == "heavy crossbow") return HitRoute::quarrel;
  // A shot with any other weapon ends here, such as "shoot" with a phase cannon under
  // early_families.
  return HitRoute::melee;
}

void run_route(const HitRoutes& routes, HitRoute route) {
  void (*routine)() = routine_of(routes, route);
  // An empty slot borrows the melee routine. If that is empty too, the next test skips the call
  // and the hit gets no narration after its opening.
  if (!routine) routine = routes.melee;
  if (routine) routine();
}

void print_hit_opening(std::string_view name, std::string_view head) { print(dye_red(head), dye_light_green(name)); }

void dispatch_later_family_hit(CreatureFamily family, const HitRoutes& routes) {
  // The opening must go out before the routine runs, because it ends without a line break and the
  // narration carries on the same line.
  print_hit_opening(family_records(family).current_name);
  run_route(routes, hit_route(ShotRule::later_families));
}
