// The trader caravan's commands: buying and upgrading, driving, the cargo and the looks, and the emotes.
#include <array>
#include <string>

#include "locations/locations.h"
#include "people/speech.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "trade/caravans.h"
#include "trade/mount_commands.h"
#include "trade/mount_steps.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guards.h"
#include "world/guild_state.h"
#include "world/mounts.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Sells the three trader caravans and carries out the commands that need one nearby. Buying lists
// the tiers the player's rank allows, reads a number, refuses the same or a lower tier, asks for a
// yes, and only then takes the money and swaps the records. The other commands look for a caravan
// record in the player's room, act or print, and move the clock forward. Ownership, place and load
// live in trader_caravans, and the choice being made lives in caravan_checks.
struct CaravanTier {
  std::string_view choice;
  unsigned min_rank;
  std::string_view offer_line;
  std::uint64_t full_price;
  int stamina;
  std::string_view congrats;
  std::string_view arrival;   // without an old caravan
  std::string_view exchange;  // with an old caravan led away
};

// A row's index is also the index of its record in trader_caravans, and its choice text is that
// index plus one, so the two lists must keep the same order. Prices have to rise from row to row,
// because an upgrade subtracts the old price from the new one.
constexpr std::array<CaravanTier, 3> tiers{{
    {"1", 1, ". Basic caravan.", 1000, 150, " Congrats on your new caravan!",
     "Other stablehands arrive leading your new traders caravan into the stables.", ""},
    {"2", 7, ". Reinforced caravan.", 2000, 220, " Congrats on your new reinforced caravan!", "",
     "Other stablehands come and lead your old caravan away and others bring your new reinforced caravan into the stables."},
    {"3", 15, ". Armoured caravan.", 4000, 300, " Congrats on your new armoured caravan!", "",
     "Other stablehands come and lead your old caravan away and others bring your new armoured caravan into the stables."},
}};

// Index of the owned caravan, or -1.
int owned_tier() {
  // An owned value of 2 means the caravan belongs to the player. The first such record decides,
  // which is enough because purchase gives up the old caravan before it marks the new one.
  for (std::size_t i = 0; i < trader_caravans.size(); ++i)
    if (trader_caravans[i].owned == 2) return static_cast<int>(i);
  return -1;
}

// Compares places only and doesn't look at ownership, which is why a caravan that was traded in
// has to be moved out of the room.
bool caravan_here() {
  for (const TraderCaravanRecord& c : trader_caravans)
    if (c.location == world.location) return true;
  return false;
}

// The new caravan starts in the room where it is bought, with its condition set to the tier's full
// stamina.
void own_caravan(std::size_t tier) {
  TraderCaravanRecord& c = trader_caravans[tier];
  c.owned = 2;
  c.condition = tiers[tier].stamina;
  c.location = world.location;
}

// Expects a tier that choice_allowed has let through. An upgrade costs the difference between the
// two full prices: going from the basic to the armoured caravan costs 4000 - 1000 = 3000. The
// prices are unsigned, so a lower tier would wrap round to a huge sum instead of going negative.
void purchase(std::size_t chosen) {
  const int old = owned_tier();
  const std::uint64_t price =
      tiers[chosen].full_price - (old >= 0 ? tiers[static_cast<std::size_t>(old)].full_price : 0);
  // Tested before anything changes, so a player who is short of coin keeps both the money and the
  // old caravan.
  if (player.satoshi < price) {
    print("The stablehand shakes his head at you:", dye_light_aqua(" You ain't got enough coin.\n"));
    return;
  }
  pay_money(price);
  print("The stablehand shakes your hand:", dye_light_aqua(std::string(tiers[chosen].congrats) + "\n"));
  const std::string_view grey_line = old >= 0 ? tiers[chosen].exchange : tiers[chosen].arrival;
  // A tier whose text is empty for this case prints no grey line.
  if (!grey_line.empty()) print(dye_grey(std::string(grey_line) + "\n"));
  // The old index was taken before the sale. Giving up that record first leaves a single owned
  // caravan once the new one is marked, and the place "nowhere" keeps caravan_here from finding
  // the old one.
  if (old >= 0) {
    trader_caravans[static_cast<std::size_t>(old)].owned = 1;
    trader_caravans[static_cast<std::size_t>(old)].location = "nowhere";
  }
  own_caravan(chosen);
}

// The ownership refusals; true when the choice may go on to its price.
bool choice_allowed(std::size_t chosen) {
  // Without a caravan this is -1, and every tier may be bought. Otherwise only a higher index
  // passes: an owner of tier 1 may choose 2, but not 1 or 0.
  const int old = owned_tier();
  if (old < 0 || static_cast<int>(chosen) > old) return true;
  print("The stablehand tilts his head at you:",
        dye_light_aqua(static_cast<int>(chosen) == old
                           ? " You already own this caravan. Check the magic board to see where it is.\n"
                           : " You have a better caravan, you can't downgrade.\n"));
  // A value outside 1 to 3, so it can't be taken for a tier. The caller returns at once on false
  // and leaves it standing.
  caravan_checks.caravan_purchase_choice = 10;
  return false;
}

struct CaravanEmote {
  std::string_view line;
  int seconds;
};

// The clock moves only when the line was really printed; without a caravan in the room, no time
// passes.
void emote(const CaravanEmote& e) {
  if (!caravan_here()) {
    print("The trader caravan is not here.\n");
    return;
  }
  print(e.line, "\n");
  calendar.clock_seconds += e.seconds;
}

}  // namespace

void list_caravan_commands() {
  if (owned_tier() < 0) {
    print("You do not own a caravan.\n");
    return;
  }
  print("Your caravan commands are ", dye_yellow("mount caravan"), ", ", dye_yellow("dismount caravan"), ", ",
        dye_yellow("look in/rummage caravan"), ", ", dye_yellow("check caravan"), ".\n");
}

void buy_caravan() {
  if (player.class_name != "Trader") {
    print("You need to be the Trader class to buy a trader caravan.\n");
    return;
  }
  // Zero stands for no valid choice. Without this reset, a number left from an earlier purchase
  // would pass the test after the loop.
  caravan_checks.caravan_purchase_choice = 0;
  print("The available caravans to buy are as follows;\n");
  for (const CaravanTier& t : tiers)
    if (guilds.trader_rank >= t.min_rank) print(dye_yellow(t.choice), t.offer_line, "\n");
  print(dye_grey("Respond with the number of the caravan you would like.\n"));
  const std::string choice = player_said();
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    // The rank is tested again here because the player can type a number that wasn't listed. At
    // rank 6, typing 2 is skipped, the choice stays 0 and the stablehand turns away.
    if (choice != tiers[i].choice || guilds.trader_rank < tiers[i].min_rank) continue;
    if (!choice_allowed(i)) return;
    print("This caravan will cost you ", tiers[i].full_price, " satoshi. Would you like it?\n");
    // Stored as index plus one to keep 0 free for no choice; the call to purchase takes the one
    // off again.
    caravan_checks.caravan_purchase_choice = static_cast<int>(i) + 1;
  }
  if (caravan_checks.caravan_purchase_choice == 0) {
    print("The stablehand shakes his head at you and turns away.\n");
    return;
  }
  ask_yes_or_no();
  const std::string answer = player_said();
  // Only an exact "yes" buys. An answer other than "yes" or "no" ends the command without a word.
  if (answer == "yes") purchase(static_cast<std::size_t>(caravan_checks.caravan_purchase_choice - 1));
  else if (answer == "no") print("The stablehand nods at you and says:", dye_light_aqua(" Maybe another time.\n"));
}

void mount_caravan() {
  if (!caravan_here()) {
    print("You do not have a caravan here to mount.\n");
    return;
  }
  // Mounting and dismounting share one helper: the member pointer picks the driven field, and the
  // flag tells the two directions apart.
  shift_mounts(trader_caravans, &TraderCaravanRecord::driven, true, 2,
               "You climb onto the driver's seat and take the reins. The mules flick their ears.\n");
  calendar.clock_seconds += 20;
}

void dismount_caravan() {
  // This asks whether a caravan is being driven, not whether one stands in the room, so it reads
  // the driven marks of all records.
  bool driven = false;
  for (const TraderCaravanRecord& c : trader_caravans) driven = driven || c.driven == 2;
  if (!driven) {
    print("You are not riding a caravan.\n");
    return;
  }
  shift_mounts(trader_caravans, &TraderCaravanRecord::driven, false, 2, "You dismount your caravan.\n");
  calendar.clock_seconds += 20;
}

void inspect_cargo() {
  if (!caravan_here()) {
    print("The trader caravan is not here.\n");
    return;
  }
  std::string listing;
  for (std::size_t i = 0; i < cargo_kind_count; ++i) {
    const Cargo kind = static_cast<Cargo>(i);
    if (cargo_count(kind) < 1) continue;
    if (!listing.empty()) listing += ", ";
    // Number and phrase are joined with nothing between them, so a space has to come from the
    // phrase itself. The comma is added only from the second kind onwards.
    listing += std::to_string(cargo_count(kind)) + std::string(cargo_phrase(kind));
  }
  print("You inspect the cargo: ", listing.empty() ? "nothing but your caravan storage chest" : listing, ".\n");
  calendar.clock_seconds += 15;
}

// The first caravan found in the room decides the answer. The figure printed as current capacity
// is the load already carried, not the space left.
void look_at_trader_caravan() {
  for (const TraderCaravanRecord& c : trader_caravans) {
    if (c.location != world.location) continue;
    if (c.goods_load <= 0) {
      print("You see a trader caravan, but it is empty.\n");
    } else {
      print("You see a trader caravan with some goods loaded in it. Its current capacity is ", c.goods_load, ".\n",
            "Its max capacity is ", c.goods_capacity, ".\n");
    }
    return;
  }
  print("There is no trader caravan here.\n");
}

void look_in_caravan() {
  if (!caravan_here()) {
    print("The trader caravan is not here.\n");
    return;
  }
  print("The colorful trader caravan is loaded with goods and pulled by two sturdy mules.\n",
        dye_grey("Use the commands "), dye_yellow("put <item> in caravan"), dye_grey(" or "),
        dye_grey("To get an item from the storage box type "), dye_yellow("get item from caravan"), dye_grey("."), "\n",
        dye_grey("And then type the name of the item you want to get.\n"));
  calendar.clock_seconds += 10;
}

// This and the commands below differ only in their line and their seconds; emote does the test for
// a caravan and moves the clock.
void caravan_sales_pitch() {
  emote({"You practice your sales pitch out loud: \"Fine wares! Spices from the east! Roll up!\"", 20});
}
void caravan_lean() { emote({"You lean against your caravan, arms crossed, looking like a proper merchant.", 10}); }
void caravan_tap() { emote({"You tap the wooden side of the caravan. It echoes solidly, good craftsmanship.", 4}); }
void caravan_nod() { emote({"You nod approvingly at your caravan and mules. Everything is in order.", 4}); }
void caravan_smile() { emote({"You smile proudly at your colourful caravan, your livelihood on wheels.", 4}); }
void caravan_point() { emote({"You point dramatically at the caravan and declare, \"Best goods on the road!\"", 8}); }
