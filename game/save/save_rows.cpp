// The chain rows of saving and loading: the hidden per-slot words, "save" where saving is allowed, and "load".
#include <string_view>

#include "commands/command_registry.h"
#include "locations/locations_state.h"
#include "save/save_game.h"
#include "save/slot_pages.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

template <int slot>
RowResult save_slot(const ChainMatch&) {
  save_game(slot);
  return RowResult::done;
}

// A missing or refused file leaves play as it was; a loaded one goes back to the outer loop.
template <int slot>
RowResult load_slot(const ChainMatch&) {
  if (load_game(slot) != 0) return RowResult::done;
  after_load();
  return RowResult::reload;
}

bool saving_allowed_here() {
  return world.zone == "space station 1st floor" || locations_state.save_allowed == 2 ||
         world.location == "players house main room" || world.location == "players house bedroom";
}

RowResult save_page(const ChainMatch&) {
  if (!saving_allowed_here()) {
    print("You can only save on the 1st floor of the space station, inside an inn, or in the players house.\n");
    return RowResult::done;
  }
  save_menu();
  return RowResult::done;
}

// The load page during play skips the outer loop, so what the outer loop derives is derived here.
RowResult load_page(const ChainMatch&) {
  if (load_menu()) derive_after_load_in_play();
  return RowResult::done;
}

const CommandBinding bind_save_1("6gpez4", save_slot<1>);
const CommandBinding bind_load_1("7xdqi8", load_slot<1>);
const CommandBinding bind_save_2("6mfxp3", save_slot<2>);
const CommandBinding bind_load_2("3ocic7", load_slot<2>);
const CommandBinding bind_save_3("5rhax0", save_slot<3>);
const CommandBinding bind_load_3("7ubxo4", load_slot<3>);
const CommandBinding bind_save_4("7ayyv9", save_slot<4>);
const CommandBinding bind_load_4("0ehzu9", load_slot<4>);
const CommandBinding bind_save_5("3axgz9", save_slot<5>);
const CommandBinding bind_load_5("3aima0", load_slot<5>);
const CommandBinding bind_save("save", save_page);
const CommandBinding bind_load("load", load_page);

}  // namespace
