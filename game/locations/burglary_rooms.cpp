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

struct PlaceHooks {
  std::string_view key;
  std::string_view zone;
  int inside;
  RoomRoutine state;
  RoomRoutine texts;
  RoomTitle title;
  RoomRoutine after;
};

// Every place is lit, open to hiding and closed to resting and foraging; "leave" is its one fixed exit, the rest
// are rolled, shown and registered by its hooks.
constexpr RoomRow place_row(const PlaceHooks& p) {
  return {.key = p.key,
          .zone = p.zone,
          .inside = p.inside,
          .flags = "nnyn-",
          .unread = 'n',
          .exits = "leave",
          .registered = "-",
          .state = p.state,
          .describe = p.texts,
          .title_for = p.title,
          .after_arrivals = p.after,
          .exits_for = burglary_exits};
}

constexpr std::array<RoomRow, 4> rows{{
    place_row({"alley1", "town - alley", 1, alley_state, alley_texts, alley_title, alley_arrivals}),
    place_row({"roof1", "town - rooftop", 1, roof_state, roof_texts, roof_title, roof_arrivals}),
    place_row({"garden1", "town - garden", 1, garden_state, garden_texts, garden_title, garden_after_exits}),
    place_row(
        {"common house1", "town - inside common house", 2, house_state, house_texts, house_title, house_after_exits}),
}};

const RoomRegion region{rows};

}  // namespace
