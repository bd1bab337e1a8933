// Fixed lines the shell prints for words that belong elsewhere: hints to the right command, notices and small acts.
#include <string>

#include "locations/fixtures.h"
#include "locations/locations_state.h"
#include "shell/shell_row_binding.h"
#include "shell/shell_state.h"
#include "text/coloured_text.h"

namespace {

using R = RowResult;

// Answers words that mostly need no more than a fixed line, such as a pointer to the fuller
// command. Each handler prints its text, or calls the routine that does, and reports the command
// as done. The table at the end ties handlers to command ids, some with a place condition, and is
// bound during static initialisation. Closing the cabinet is the one act here that itself changes
// state.
RowResult rest(const ChainMatch&) {
  print("Please choose either ", dye_yellow("short rest"), " or ", dye_yellow("long rest"), ".\n",
        dye_grey("A short rest is 20 seconds, a long rest is 40 seconds\n"));
  return R::done;
}
RowResult read_book_hint(const ChainMatch&) {
  print("Try the command ", dye_yellow("read book"), ".\n");
  return R::done;
}
RowResult close_cabinet(const ChainMatch&) {
  print("You close the cabinet.\n");
  // 2 marks the cabinet closed. It is set whatever the flag held before, so closing it twice
  // leaves the same state.
  locations_state.station_cabinet_closed = 2;
  return R::done;
}
RowResult sheath(const ChainMatch&) {
  print("Sheath what?\n");
  return R::done;
}
RowResult alchemy_hint(const ChainMatch&) {
  print(dye_grey("Try one of the commands "), dye_yellow("?potions"), dye_grey(", "), dye_yellow("?forage"),
        dye_grey(" or "), dye_yellow("?dried"), dye_grey(", "), dye_yellow("?satchel"), dye_grey(".\n"));
  return R::done;
}
RowResult cabinet_key_hint(const ChainMatch&) {
  print("Use the command ", dye_yellow("get cabinet key"), " instead.\n");
  return R::done;
}
// "unlock <thing>" tells the player to pick it with a lockpick in hand.
RowResult lockpick_hint(const ChainMatch& m) {
  // Cuts the seven characters of "unlock " from the row's first wording, so "unlock worn chest"
  // would become "pick worn chest". The cut goes by length alone: a row using this handler needs a
  // first wording that begins with "unlock ".
  std::string pick = "pick " + std::string(m.row->words.front().text.substr(std::string_view("unlock ").size()));
  print(dye_grey("You need a lockpick in your hand and then "), dye_yellow_string(pick), dye_grey(".\n"));
  return R::done;
}
RowResult stow(const ChainMatch&) {
  print("Type ", dye_yellow("stow help"), " for a list of stow commands.\n");
  return R::done;
}
RowResult vault_notice(const ChainMatch&) {
  vault_help();
  return R::done;
}
RowResult caravan_sign(const ChainMatch&) {
  caravan_route_sign();
  return R::done;
}

// Shared by both "look" rows, so the book hint is tied to this one room.
bool at_bookshelf() { return player_at("general store upstairs thornwick"); }

// A third entry is the row's place condition; rows without it name no room. The "unlock" rows can
// share one handler because it builds its text from the matched row, and only the cellar's is tied
// to a place.
constexpr ShellRow rows[] = {
    {"rest", rest},
    {"look_book", read_book_hint, at_bookshelf},
    {"look_bookshelf", read_book_hint, at_bookshelf},
    {"close_cabinet", close_cabinet, [] { return player_at("corridor of secrets"); }},
    {"sheath", sheath},
    {"q_alchemy", alchemy_hint},
    {"get_station_cabinet_key", cabinet_key_hint},
    {"read_vault_notice", vault_notice},
    {"read_caravan_sign", caravan_sign},
    {"unlock_old_cellar", lockpick_hint, [] { return player_at("ruintower room1"); }},
    {"unlock_old_oak_chest", lockpick_hint},
    {"unlock_worn_chest", lockpick_hint},
    {"unlock_rusty_chest", lockpick_hint},
    {"unlock_tarnished_chest", lockpick_hint},
    {"unlock_dented_chest", lockpick_hint},
    {"unlock_iron_banded_chest", lockpick_hint},
    {"stow", stow},
};
// The variable exists for its initialiser, which does the binding before play starts.
const bool bound = bind_shell_rows(rows);

}  // namespace
