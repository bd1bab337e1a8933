// The Orlan table's rows of the church, its catacombs and the sewers under the streets.
#include <array>

#include "locations/exits.h"
#include "locations/orlan_exit_checks.h"

namespace {

// clang-format off
constexpr std::array<ExitRow, 36> rows{{
    {"town of orlan - inside church", "outside|go outside|out|go out", "town of orlan - church plaza", nullptr, false, false},
    {"town of orlan - inside church", "oak door|go oak door", "town of orlan - church hallway", nullptr, false, false},
    {"town of orlan - inside church", "iron door|go iron door", "town of orlan - church catacombs", nullptr, false, false},
    {"town of orlan - church catacombs", "upstairs|go upstairs|up", "town of orlan - inside church", nullptr, false, false},
    {"town of orlan - church catacombs", "passage|go passage", "town of orlan - catacombs dark corridor", nullptr, false, false},
    {"town of orlan - catacombs dark corridor", "catacombs|go catacombs", "town of orlan - church catacombs", nullptr, false, false},
    {"town of orlan - church hallway", "oak door|go oak door", "town of orlan - inside church", nullptr, false, false},
    {"town of orlan - church hallway", "pine door|go pine door", "town of orlan - church priest quarters", nullptr, false, false},
    {"town of orlan - church hallway", "polished door|go polished door", "town of orlan - cleric guildmaster quarters", nullptr, false, false},
    {"town of orlan - church hallway", "spiral stairs|go spiral stairs", "town of orlan - church bell tower", nullptr, false, false},
    {"town of orlan - church priest quarters", "hallway|go hallway", "town of orlan - church hallway", nullptr, false, false},
    {"town of orlan - cleric guildmaster quarters", "hallway|go hallway", "town of orlan - church hallway", nullptr, false, false},
    {"town of orlan - church bell tower", "spiral stairs|go spiral stairs", "town of orlan - church hallway", nullptr, false, false},
    {"sewers of orlan - super funky water", "northwest", "sewers of orlan - even funkier water", nullptr, false, false},
    {"sewers of orlan - super funky water", "east", "sewers of orlan - mega funky water", nullptr, false, false},
    {"sewers of orlan - funky water", "northwest", "sewers of orlan - entrance", nullptr, false, false},
    {"sewers of orlan - funky water", "northeast", "sewers of orlan - even funkier water", nullptr, false, false},
    {"sewers of orlan - even funkier water", "northwest", "sewers of orlan - brown corner", nullptr, false, false},
    {"sewers of orlan - even funkier water", "east", "sewers of orlan - strange funky water", nullptr, false, false},
    {"sewers of orlan - even funkier water", "southwest", "sewers of orlan - funky water", nullptr, false, false},
    {"sewers of orlan - even funkier water", "southeast", "sewers of orlan - super funky water", nullptr, false, false},
    {"sewers of orlan - entrance", "northeast", "sewers of orlan - brown corner", nullptr, false, false},
    {"sewers of orlan - entrance", "southeast", "sewers of orlan - funky water", nullptr, false, false},
    {"sewers of orlan - entrance", "up|go up|ladder|go ladder", "town of orlan - desiree avenue", nullptr, false, false},
    {"sewers of orlan - brown corner", "northeast", "sewers of orlan - deadend", nullptr, false, false},
    {"sewers of orlan - brown corner", "southwest", "sewers of orlan - entrance", nullptr, false, false},
    {"sewers of orlan - brown corner", "southeast", "sewers of orlan - even funkier water", nullptr, false, false},
    {"sewers of orlan - mega funky water", "northeast", "sewers of orlan - ultra funky water", nullptr, false, false},
    {"sewers of orlan - mega funky water", "west", "sewers of orlan - super funky water", nullptr, false, false},
    {"sewers of orlan - not so funky water", "east", "sewers of orlan - ultra funky water", nullptr, false, false},
    {"sewers of orlan - not so funky water", "west", "sewers of orlan - strange funky water", nullptr, false, false},
    {"sewers of orlan - strange funky water", "east", "sewers of orlan - not so funky water", nullptr, false, false},
    {"sewers of orlan - strange funky water", "west", "sewers of orlan - even funkier water", nullptr, false, false},
    {"sewers of orlan - ultra funky water", "west", "sewers of orlan - not so funky water", nullptr, false, false},
    {"sewers of orlan - ultra funky water", "southwest", "sewers of orlan - mega funky water", nullptr, false, false},
    {"sewers of orlan - deadend", "southwest", "sewers of orlan - brown corner", nullptr, false, false},
}};
// clang-format on

const ExitTable table{Mover::orlan, rows};

}  // namespace
