// The character's rows of the command chain: stat and skill screens, looking at oneself, titles, the hairdresser and the tattooist.
#include <string_view>

#include "character/character.h"
#include "character/screen_snapshots.h"
#include "commands/command_registry.h"
#include "locations/locations.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

using R = RowResult;

// Ties the character's command words to the routines that carry them out. The small row functions
// give routines without arguments the signature the command chain expects and report the command
// as done. Some bindings add a condition on where the player stands, while other rows check the
// place themselves and can answer with their own text.
template <auto Routine>
RowResult run(const ChainMatch&) {
  Routine();
  return R::done;
}

bool at(std::string_view room) { return world.location == room; }

RowResult char_row(const ChainMatch&) {
  // In any other room nothing is printed, yet the command still counts as handled.
  if (at("room5")) char_command();
  return R::done;
}

RowResult stat_points_row(const ChainMatch&) {
  // Set before the screen opens, so it is in place while the screen runs. The room is shown again
  // afterwards because the screen has taken its place.
  character.stat_screen_from_game = 1;
  stat_points_screen();
  show_current_room();
  return R::done;
}

RowResult look_self_row(const ChainMatch&) {
  look_self();
  // Taken after look_self, so the profile is on the screen by then.
  take_snapshot(&ScreenSnapshots::profile);
  return R::done;
}

// The place is checked inside the row, not as a binding condition, so a player elsewhere is told
// there is no tattooist.
template <auto Routine>
RowResult at_tattooist_row(const ChainMatch&) {
  if (at_tattooist()) Routine();
  else print("There is no tattooist here.\n");
  return R::done;
}

const CommandBinding bind_char("char", char_row);
const CommandBinding bind_titles("q_titles", run<title_command>);
// The hairdresser's two commands carry their condition in the binding, so their routines are run
// without a check here.
const CommandBinding bind_new_hairstyle("new_hairstyle", run<new_hairstyle_command>, at_hairdresser);
const CommandBinding bind_dye_hair("dye_hair", run<dye_hair_command>, at_hairdresser);
// The notices in both towns lead to the same greeting; only the room differs.
const CommandBinding bind_notice_esora("read_notice_103", run<hairdresser_greeting>,
                                       [] { return at("esora village - inside hairdressers"); });
const CommandBinding bind_notice_orlan("read_notice_104", run<hairdresser_greeting>,
                                       [] { return at("town of orlan - inside hair salon"); });
const CommandBinding bind_skills("skills", run<skills_command>);
const CommandBinding bind_stats("stats", run<show_stats>);
const CommandBinding bind_look_self("look_self", look_self_row);
const CommandBinding bind_wealth("wealth", run<show_money>);
const CommandBinding bind_exp("exp", run<show_experience>);
const CommandBinding bind_tap_panels("tap_panels", stat_points_row, [] { return at("docking bay"); });
const CommandBinding bind_use_stat_points("use_stat_points", stat_points_row,
                                          [] { return at("elders cottage interior"); });
const CommandBinding bind_talk_to_tattooist("talk_to_tattooist", at_tattooist_row<tattooist_greeting>);
const CommandBinding bind_remove_tattoo("remove_tattoo", at_tattooist_row<remove_tattoo>);
const CommandBinding bind_choose_tattoo("choose_tattoo", at_tattooist_row<choose_tattoo_command>);

}  // namespace
