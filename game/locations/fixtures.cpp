// The texts of the fixtures that many rooms share.
#include "locations/fixtures.h"

#include <array>
#include <string_view>

#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

struct CaravanStop {
  std::string_view room;
  std::string_view sign;
  std::string_view price;
};

// The sign's opening quote is never closed and every price names Esu: the signs read so.
constexpr std::array<CaravanStop, 6> caravan_stops{{
    {"eastern woods edge",
     "The caravan sign reads: 'Welcome, this caravan is from Thornwick to the Trading Post of Esu.\n",
     "The price for a ride to Esu is 0.0006 BSV.\n"},
    {"thornwick caravan route - esu west gate",
     "The caravan sign reads: 'Welcome, this caravan is from Esu to the village of Thornwick.\n",
     "The price for a ride to Esu is 0.0006 BSV.\n"},
    {"tenate caravan route - esu north gate",
     "The caravan sign reads: 'Welcome, this caravan is from Esu to the Town of Tenate.\n",
     "The price for a ride to Esu is 0.0004 BSV.\n"},
    {"town of tenate - south gate",
     "The caravan sign reads: 'Welcome, this caravan is from the Town of Tenate to Esu Trading Post.\n",
     "The price for a ride to Esu is 0.0004 BSV.\n"},
    {"orlan caravan route - esu south gate",
     "The caravan sign reads: 'Welcome, this caravan is from Esu to the Town of Orlan.\n",
     "The price for a ride to Esu is 0.0004 BSV.\n"},
    {"town of orlan - north gate",
     "The caravan sign reads: 'Welcome, this caravan is from the Town of Orlan to Esu Trading Post.\n",
     "The price for a ride to Esu is 0.0004 BSV.\n"},
}};

}  // namespace

// Looks the player's room up in the table and prints that stop's sign, the hours common to all
// stops, then its price. The early return keeps the closing line for rooms without a match: the
// village square is not in the table, so there the loop runs out.
void caravan_route_sign() {
  for (const auto& stop : caravan_stops) {
    if (world.location != stop.room) continue;
    print(stop.sign, "It will be here between 7 am and 4 pm every day.\n", stop.price);
    return;
  }
  print("There is no sign here.\n");
}

void mention_caravan_sign() { print("You see a ", dye_light_blue("caravan sign"), " here. Maybe you can read it.\n"); }

// Ends without a line break because mention_stable_notice() carries the same line on with its
// "And"; a room that calls both must keep this order.
void mention_stable_map() { print("A ", dye_blue("stable map"), " is attached to one wall. "); }

void mention_stable_notice() { print("And a ", dye_blue("stable notice"), " is attached to another wall.\n"); }

void mention_clock() {
  print("There is also a ", dye_light_blue("clock"), " on the wall.\n");
  // There is one clock record for all rooms, so each mention moves it to the room the player is
  // in, and the room mentioned before loses it.
  wall_clock.npc_room = world.location;
}

void repair_help() {
  // Only a help setting of 2 shows the hint; any other value prints nothing.
  if (world.help_text != 2) return;
  print(dye_grey("Hold the item you want repaired in your main or off hand and say "), dye_yellow("repair <item>"),
        dye_grey(".\n"),
        dye_grey("Repairing weapons and armour takes time and the more damaged the longer the wait.\n"));
}

void vault_help() {
  print("It reads:\n", dye_grey("Use the commands "), dye_yellow("put <item> in vault"), dye_grey(" or "),
        dye_yellow("get <item> from vault"), dye_grey(".\n"),
        dye_grey("And then type the name of the item you want to get.\n"));
}

void sell_harvest_dialogue() {
  print("--------------------\n", "Say ", dye_yellow("back"), " to end this dialogue.\n");
  // The farmer trader's presence in the player's room switches the advice from selling single
  // items to selling the harvest, and only one of the two lines is printed. The balance at the end
  // is shown in either case, whatever the help setting.
  if (farmer_trader.npc_room == world.location) {
    print("End dialogue and type ", dye_yellow("sell harvest"), " to sell any harvest you have.\n");
  } else {
    print("End dialogue and type ", dye_yellow("sell <item>"), " to sell an item.\n");
  }
  if (world.help_text == 2) {
    print(dye_grey("Type your choice exactly as shown or type the corresponding number(e.g., 'lantern', '1').\n"));
  }
  print(dye_grey("You have "), dye_yellow_u64(player.satoshi), dye_grey(" Satoshi.\n"));
}
