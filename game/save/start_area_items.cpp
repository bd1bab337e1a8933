// Lines 230 to 396: where the start area's weapons, armour, holders, containers, lights, junk and medipacks are, the
// boss rat, and the thirty small gems.
#include <array>
#include <string>

#include "save/save_blocks.h"
#include "save/schema_rows.h"
#include "world/creatures.h"
#include "world/gemstones.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

using enum FieldKind;

// Kind order sets the line order: each kind covers 15 lines, so "small emerald" starts at 322 and
// "small diamond" at 382.
constexpr std::array<std::string_view, 6> small_gem_kinds = {"small sapphire", "small emerald", "small ruby",
                                                             "small amethyst", "small topaz",   "small diamond"};

}  // namespace

// An all_locations_of call takes three lines for each id, a location_of call one. The at() numbers
// agree with that count, for instance four armour pieces from 253 to 265.
void start_area_item_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 230);
  all_locations_of<weapons>(r, {"longsword 1a", "longsword 1b", "longsword 1c"});
  // Dagger 1a has only its second and third places here, on 239 and 240, so all_locations_of would
  // add a line and shift the rest.
  location_of<weapons>(r, "dagger 1a", Place::second);
  location_of<weapons>(r, "dagger 1a", Place::third);
  all_locations_of<weapons>(r, {"dagger 1b", "dagger 1c"});
  for (std::string_view id : {"blaster 1a", "heavy blaster 1a", "electrified longsword 1a"}) {
    location_of<weapons>(r, id, Place::second);
    location_of<weapons>(r, id, Place::third);
  }
  all_locations_of<armour_pieces>(
      r.at(253), {"light body suit 1a", "heavy body suit 1a", "light phase helm 1a", "heavy phase helm 1a"});
  all_locations_of<weapon_containers>(r.at(265), {"longsword sheath 1a", "dagger sheath 1a", "holster 1a"});
  all_locations_of<containers>(r.at(274), {"backpack 1a"});
  location_of<containers>(r, "small pouch 1a", Place::second);
  // The boss rat's flag sits between the small pouch's second place on 277 and its third on 279,
  // which is why that pouch is split into two calls. The lookup result is dereferenced directly,
  // so "boss rat 1a" has to exist in the creature pool.
  r.at(278).scaled(K03, BRV_INT(find_creature("boss rat 1a")->active));
  location_of<containers>(r, "small pouch 1a", Place::third);
  all_locations_of<containers>(r, {"large pouch 1a"});
  all_locations_of<light_sources>(r, {"lantern 1a", "glow orb 1a"});
  all_locations_of<junk_items>(r.at(289), {"cabinet key 1a", "broken wiring 1a", "broken pipes 1a"});
  all_locations_of<healing_items>(r.at(298), {"medipack 1a", "medipack 1b", "medipack 1c"});
  r.at(307);
  for (std::string_view kind : small_gem_kinds) {
    // Five instances of a kind, unlike the three of most item kinds: 6 kinds * 5 instances * 3
    // places make the 90 lines from 307 to 396.
    for (int letter = 0; letter < 5; ++letter) {
      const std::string id = kind_instance_id(kind, letter);
      all_locations_of<gemstones>(r, {id});
    }
  }
  r.at(397);
}
