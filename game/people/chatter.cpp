// "talk to" a townsperson present: one line of its chatter for the area, drawn from the shared dice.
#include "people/chatter.h"

#include <string>
#include <utility>

#include "commands/command_registry.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/people.h"

namespace {

const ChatterKind* kind_of_row(std::string_view row) {
  for (const ChatterKind& k : chatter_kinds())
    if (k.row == row) return &k;
  return nullptr;
}

const TownsfolkRecord* person(std::string_view kind) {
  for (const TownsfolkRecord& t : townsfolk)
    if (t.townsfolk_kind == kind) return &t;
  return nullptr;
}

void say_chatter(const ChatterKind& k) {
  for (const ChatterBranch& b : k.branches) {
    for (std::string_view zone : b.zones) {
      if (zone != world.zone) continue;
      const auto at = static_cast<std::size_t>(platform::rand()) % b.lines.size();
      print(dye_aqua_string(std::string(b.lines[at])));
      return;
    }
  }
}

RowResult chatter_row(const ChainMatch& m) {
  if (const ChatterKind* k = kind_of_row(m.row->id)) say_chatter(*k);
  return RowResult::done;
}

template <std::size_t I>
bool person_here() {
  const TownsfolkRecord* t = person(chatter_kinds()[I].kind);
  return t && t->townsfolk_room == world.location;
}

// The line passes on unless the one person of the row's kind stands here.
template <std::size_t... I>
bool bind_all(std::index_sequence<I...>) {
  (bind_command(chatter_kinds()[I].row, chatter_row, person_here<I>), ...);
  return true;
}

const bool chatter_bound = bind_all(std::make_index_sequence<chatter_kind_count>{});

}  // namespace
