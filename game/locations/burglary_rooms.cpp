// The four places of a burglary episode: the alley, the rooftop above it, a garden and the house behind it.
#include <array>

#include "combat/combat.h"
#include "crime/burglary.h"
#include "locations/room_model.h"
#include "platform/dice.h"
#include "world/listing.h"

namespace {

int roll(int n) { return platform::rand() % n; }

// The bandit and the brigand of an alley or a rooftop, with their rolls' sides.
void robbers_may_come(int bandit_sides, int brigand_sides) {
  spawn_roll(SpawnFamily::humanoids) = roll(bandit_sides);
  spawn_bandit();
  bandit_arrives();
  ready_bandit_here();
  spawn_roll(SpawnFamily::humanoids) = roll(brigand_sides);
  spawn_brigand();
  brigand_arrives();
  ready_brigand_here();
}

void alley_arrivals() {
  if (take_alley_spawns()) {
    robbers_may_come(5, 10);
    if (burglary.alley_kind == 15) {
      spawn_roll(SpawnFamily::undead) = roll(10);
      spawn_vampire_spawn();
      vampire_spawn_arrives();
      ready_vampire_spawn_here();
    }
  }
  alley_after_exits();
}

void roof_arrivals() {
  if (take_roof_spawns()) robbers_may_come(6, 8);
  roof_after_exits();
}

// Every place is out of the day, lit, open to hiding and closed to resting and foraging.
constexpr std::string_view place_flags = "nnyn-";

constexpr std::array<RoomRow, 4> rows{{
    {.key = "alley1",
     .zone = "town - alley",
     .inside = 1,
     .flags = place_flags,
     .unread = 'n',
     .exits = "leave",  // the one exit of every place; the rest are rolled
     .registered = "-",
     .state = alley_state,
     .describe = alley_texts,
     .title_for = alley_title,
     .after_arrivals = alley_arrivals,
     .exits_for = burglary_exits},
    {.key = "roof1",
     .zone = "town - rooftop",
     .inside = 1,
     .flags = place_flags,
     .unread = 'n',
     .exits = "leave",  // the one exit of every place; the rest are rolled
     .registered = "-",
     .state = roof_state,
     .describe = roof_texts,
     .title_for = roof_title,
     .after_arrivals = roof_arrivals,
     .exits_for = burglary_exits},
    {.key = "garden1",
     .zone = "town - garden",
     .inside = 1,
     .flags = place_flags,
     .unread = 'n',
     .exits = "leave",  // the one exit of every place; the rest are rolled
     .registered = "-",
     .state = garden_state,
     .describe = garden_texts,
     .title_for = garden_title,
     .after_arrivals = garden_after_exits,
     .exits_for = burglary_exits},
    {.key = "common house1",
     .zone = "town - inside common house",
     .inside = 2,
     .flags = place_flags,
     .unread = 'n',
     .exits = "leave",  // the one exit of every place; the rest are rolled
     .registered = "-",
     .state = house_state,
     .describe = house_texts,
     .title_for = house_title,
     .after_arrivals = house_after_exits,
     .exits_for = burglary_exits},
}};

const RoomRegion region{rows};

}  // namespace
