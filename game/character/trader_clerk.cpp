// The trader clerk: the greeting to members, the town reputations, and the contract board of the town by area.
#include <array>
#include <string_view>

#include "character/guild_talks.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Prints the clerk's replies and opens the contract board that belongs to the player's zone. Two
// tables drive the work: one maps zone names to board functions, the other maps labels to
// reputation fields, so a new town needs a row in both. The greeting and the board require a
// Trader in the clerk's room, while the reputation list checks neither and leaves that to its
// caller.
bool clerk_here() { return trader_clerk.npc_room == world.location; }

struct Board {
  std::string_view zone;
  void (*open)();
};

// The zone text must equal world.zone to the letter, since the lookup is a plain string
// comparison; a renamed zone loses its board.
constexpr std::array<Board, 8> boards{{
    {"esu trading post - inside traders", contract_board_esu},
    {"thornwick village", contract_board_thornwick},
    {"town of tenate - inside traders guild", contract_board_tenate},
    {"town of orlan - inside traders guild", contract_board_orlan},
    {"yarom village", contract_board_yarom},
    {"dengin village", contract_board_dengin},
    {"esora village", contract_board_esora},
    {"alysi village", contract_board_alysi},
}};

struct Standing {
  std::string_view label;
  int TownReputations::*reputation;
};

// Labels start with a newline, which ends the row before; the closing print in show_reputations
// ends the last row.
constexpr std::array<Standing, 8> standings{{
    {"\nThornwick = ", &TownReputations::thornwick_reputation},
    {"\nEsu = ", &TownReputations::esu_reputation},
    {"\nTenate = ", &TownReputations::tenate_reputation},
    {"\nOrlan = ", &TownReputations::orlan_reputation},
    {"\nYarom = ", &TownReputations::yarom_reputation},
    {"\nDengin = ", &TownReputations::dengin_reputation},
    {"\nEsora = ", &TownReputations::esora_reputation},
    {"\nAlysi = ", &TownReputations::alysi_reputation},
}};

}  // namespace

void trader_clerk_command() {
  if (!clerk_here()) {
    print("There is no trader clerk here.\n");
  } else if (player.class_name != "Trader") {
    print("You are not a trader, the clerk ignores you.\n");
  } else {
    print("The clerk smiles and says: ", dye_light_aqua("Hello, you can ask me about - "),
          dye_yellow("available contracts"), ", ", dye_yellow("complete contract"), ",\n",
          dye_yellow("abandon contract"), " or ", dye_yellow("reputation"), ".\n");
  }
}

void show_reputations() {
  print("The clerk nods at you and pulls out a rolled piece of paper from his desk. \n",
        "He mutters some words of magic, and says: ", dye_light_aqua("Your reputation is as follows;\n"),
        dye_light_blue("Reputations"), "\nMorht = ", mohrt.reputation);
  for (const Standing& s : standings) print(s.label, town_reputations.*s.reputation);
  print("\n");
}

void available_contracts_command() {
  if (player.class_name != "Trader") {
    print("You are not a trader.\n");
    return;
  }
  if (!clerk_here()) {
    print("There is no trader clerk here.\n");
    return;
  }
  for (const Board& b : boards) {
    if (b.zone != world.zone) continue;
    b.open();
    // Time passes after a board was opened; refusals and zones without a board cost no minutes.
    calendar.clock_minutes += 2;
    return;
  }
  print("There is no one here to get contracts from.\n");
}
