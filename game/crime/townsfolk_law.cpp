// The townsfolk's side of theft: a stalk that ends when its target leaves, the stealing help, Galak's refusal and
// the rogue guildmaster's paid clearing of a wanted level.
#include <string_view>

#include "commands/command_registry.h"
#include "crime/crime.h"
#include "crime/crime_links.h"
#include "crime/townsfolk_kinds.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Ends stalks of townsfolk, answers two stealing commands and takes payment for wiping a wanted
// level. Clearing a level runs through checks of guildmaster and rank, then picks the counter that
// belongs to the current jurisdiction and works out a fee from the wanted zone. A stalk lives in
// the `stalked` value of the townsfolk records, where 2 marks the current target and 1 an ended
// stalk. The row functions tie these routines to command names.
int* jurisdiction_level() {
  if (wanted_levels.jurisdiction == "town of tenate") return &wanted_levels.wanted_tenate;
  if (wanted_levels.jurisdiction == "town of orlan") return &wanted_levels.wanted_orlan;
  if (wanted_levels.jurisdiction == "capital city") return &wanted_levels.wanted_capital;
  return nullptr;
}

void guildmaster_checks_notes() {
  // Compares rooms only, so at most one line is printed, and none when the guildmaster present is
  // not one of these three.
  if (galak.npc_room == world.location) print("Galak looks down and checks some notes in a desk drawer;\n");
  else if (tayla.npc_room == world.location) print("Tayla looks at a notice on her notice board;\n");
  else if (ernie.npc_room == world.location) print("Ernie looks around and checks some papers under his table;\n");
}

void clear_wanted_command() {
  if (!crime_links().rogue_guildmaster_here()) {
    print("No Rogue Guildmaster is here to clear your wanted level.\n");
    return;
  }
  // Rank 5 is the lowest that may ask.
  if (guilds.rogue_rank <= 4u) {
    print("You are not high enough ranked in the Rogues guild to ask about this.\n");
    return;
  }
  guildmaster_checks_notes();
  int* level = jurisdiction_level();
  // A jurisdiction outside the three towns gives null and counts as having no level; a negative
  // level, say -2, is put back to 0 on the way out.
  if (!level || *level <= 0) {
    if (level) *level = 0;
    print("You have no wanted level to clear.\n");
    return;
  }
  // Must come before the fee, which is read from `wanted_zone`: zone 3 costs 45 satoshi.
  lookup_wanted_zone();
  const int fee = wanted_levels.wanted_zone * 15;
  print("The rogue guildmaster offers to clear your wanted level for ", fee, " satoshi.\n");
  // A purse equal to the fee is enough. The subtraction below has no check of its own and relies
  // on this one.
  if (player.satoshi < static_cast<std::uint64_t>(fee)) {
    print("You don't have enough satoshi to pay the rogue guildmaster.\n");
    return;
  }
  print("Do you want to pay ? (yes / no)\n");
  // Anything but exactly "yes" declines, leaving both purse and level untouched.
  if (crime_links().player_said() != "yes") {
    print("You decide not to pay the rogue guildmaster.\n");
    return;
  }
  player.satoshi -= static_cast<std::uint64_t>(fee);
  *level = 0;
  print("Your wanted level has been cleared.\n");
}

void help_pair(std::string_view command, std::string_view description) {
  print(dye_yellow(command), dye_grey(description));
}

void stealing_help() {
  print(dye_grey("Stealing Commands:\n"));
  help_pair("hide\n", "    You need to be hidden to attempt to steal.\n");
  help_pair("stalk <npc>\n", "    Attempt to get closer to the specified NPC.\n");
  help_pair("steal target\n", "    Attempt to steal from the specified NPC.\n");
  print(dye_grey("To steal from monsters:\n"));
  help_pair("hide\n", "    You need to be hidden to attempt to steal.\n");
  help_pair("stalk <monster>\n", "    Attempt to get into stalking position.\n");
  help_pair("sneak forward\n", "    Attempt to get closer to the specified monster.\n");
  help_pair("steal target\n", "    Attempt to steal from the specified NPC.\n");
}

RowResult clear_wanted_row(const ChainMatch&) {
  clear_wanted_command();
  return RowResult::done;
}

RowResult stealing_help_row(const ChainMatch&) {
  stealing_help();
  return RowResult::done;
}

RowResult steal_galak_row(const ChainMatch&) {
  print("Galak looks straight at you and laughs.\n",
        dye_grey("You cannot steal from Galak! He is too alert! You come out of hiding.\n"));
  world.hidden = 1;
  return RowResult::done;
}

// Condition of the steal_galak binding, which ties that row to Galak's room.
bool galak_here() { return galak.npc_room == world.location; }

// Runs both stop routines, then prints the closing line even if no townsperson was being stalked.
RowResult stop_stalking_row(const ChainMatch&) {
  stop_stalking_command();
  stop_stalk_command();
  print("You stop stalking.\n");
  return RowResult::done;
}

const CommandBinding bind_clear_wanted("clear_wanted", clear_wanted_row);
const CommandBinding bind_stealing_help("q_stealing", stealing_help_row);
const CommandBinding bind_stop_stalking("stop_stalking", stop_stalking_row);
const CommandBinding bind_steal_galak("steal_galak", steal_galak_row, galak_here);

}  // namespace

void stop_stalking_command() {
  for (TownsfolkRecord& t : townsfolk) {
    if (t.stalked != 2) continue;
    // A kind without a row ends its stalk without a text of its own; the flag is reset either way.
    if (const TownsfolkTheftKind* k = townsfolk_theft_kind(t.townsfolk_kind)) print(k->stop_text);
    t.stalked = 1;
    return;
  }
}

void check_stalked_townsperson() {
  for (TownsfolkRecord& t : townsfolk) {
    if (t.stalked != 2) continue;
    if (t.townsfolk_room != world.location) {
      print("You stop stalking ", t.townsfolk_kind, ".\n");
      t.stalked = 1;
    }
    // Stops at the first stalked record, even if it is still here, so the code counts on one
    // target at a time.
    return;
  }
}
