// The gods' records, built with the eleven gods' names so that no message prints an empty name.
#include "world/people.h"

#include <string_view>

#include "platform/state.h"

namespace {

constexpr std::array<std::string_view, 11> god_names{"Naej-Cul", "Kydral", "Ori", "Opulentus", "Fenimyr", "Eliyent",
                                                     "Baelog",   "Laros",  "Ele", "Eloj",      "Sacri"};

void build_gods(GodPool& pool) {
  pool = GodPool{};
  for (std::size_t i = 0; i < god_names.size(); ++i) pool[static_cast<int>(i) + 1].name = std::string(god_names[i]);
}

}  // namespace

BRV_STATE_INIT(GodPool, gods, build_gods)
