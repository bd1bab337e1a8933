// The farmers guilds of Esora and Yarom: their farmhouses, stables and extra fields, and the three commands.
#include <array>
#include <string>

#include "character/training.h"
#include "people/speech.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "trade/housing_grants.h"
#include "trade/prices.h"
#include "trade/trade.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Sells the farmhouse, stable and extra fields of two village guilds through one shared path, with
// the differences held in constant tables. Each command finds the guild from the player's
// location, then passes a property to the sale or picks a field to grant. Ownership lives in the
// shared property_ownership flags, where 2 means owned, and a guild's field is on offer while its
// flag is 1. The farmhouse has to come first, since the stable and field commands check its flag
// before going on.
constexpr std::string_view esora_guild = "esora village - inside farmers guild";
constexpr std::string_view yarom_guild = "yarom village - inside farmers guild";

// One property for sale, as constant data. The pointers to members name which flag and which
// reputation to use, so the same sale code reads and writes the right village's state.
struct FarmProperty {
  std::string_view room;  // the sale's own room test; empty where the guild command alone leads here
  int PropertyOwnership::*owned;
  int PropertyOwnership::*field;  // the farmhouse's own field, or none
  // Not only printed: is_stable compares this text, so a changed spelling would send a stable down
  // the farmhouse branches.
  std::string_view what;          // "farmhouse" or "stable"
  int TownReputations::*reputation;
  std::string_view village;  // "an Esora" or "a Yarom", and the name alone
  std::string_view village_name;
  int reputation_needed;
  std::int64_t start_price;
  std::string_view speaker;
  std::string_view greeting;
  std::string_view welcome;
  std::string_view command;  // the yellow command of the closing text
};

constexpr std::string_view esora_welcome = "We would be delighted to welcome you to Esora, \npurchasing the ";
constexpr std::string_view yarom_welcome = "We would be very happy to welcome you to Yarom, \npurchasing the ";

// clang-format off
constexpr FarmProperty esora_farmhouse{esora_guild, &PropertyOwnership::esora_farmhouse_owned,
                                       &PropertyOwnership::old_oak_farm_owned, "farmhouse",
                                       &TownReputations::esora_reputation, "an Esora", "Esora", 10, 12000,
                                       "The farmers guild clerk", " beams at you: ", esora_welcome, "buy extra field"};
// The empty room makes may_offer skip its place test, so only the lookup in guild_here ties this
// sale to the Yarom guild. The refusal text there names Esora and would not fit.
constexpr FarmProperty yarom_farmhouse{"", &PropertyOwnership::yarom_farmhouse_owned,
                                       &PropertyOwnership::seaview_farm_owned, "farmhouse",
                                       &TownReputations::yarom_reputation, "a Yarom", "Yarom", 10, 12000,
                                       "The guild farmer", " gives you a big smile: ", yarom_welcome, "buy extra field"};
constexpr FarmProperty esora_stable{esora_guild, &PropertyOwnership::esora_farm_stable_owned, nullptr, "stable",
                                    &TownReputations::esora_reputation, "an Esora", "Esora", 20, 3500,
                                    "The farmers guild clerk", " beams at you: ", esora_welcome, "purchase field"};
constexpr FarmProperty yarom_stable{"", &PropertyOwnership::yarom_farm_stable_owned, nullptr, "stable",
                                    &TownReputations::yarom_reputation, "a Yarom", "Yarom", 20, 3500, "The mayor",
                                    " gives you a big smile: ", yarom_welcome, "buy extra field"};
// clang-format on

bool is_stable(const FarmProperty& p) { return p.what == "stable"; }

// False, after the refusal, when the property cannot be offered.
bool may_offer(const FarmProperty& p) {
  if (!p.room.empty() && world.location != p.room) {
    print("You need to be inside the farmers guild in Esora Village to purchase this.\n");
    return false;
  }
  if (property_ownership.*p.owned == 2) {
    print("You already own this ", p.what, ".\n");
    return false;
  }
  // The 3500 repeats the start_price of both stables and has to change with it. A farmhouse is not
  // tested for money here, but in sell_property once its price has been worked out.
  if (is_stable(p) && !can_pay(3500)) {
    print("You do not have enough money to purchase the stable.\n");
    return false;
  }
  const int reputation = town_reputations.*p.reputation;
  // Reaching the threshold is enough: with 10 needed, a reputation of 10 passes and 9 is refused.
  // The farmhouse message below spells out 10 as text, so it must follow reputation_needed if that
  // changes.
  if (reputation < p.reputation_needed) {
    print("Your ", p.village_name, " reputation is not high enough to be considered for this purchase.\n");
    if (!is_stable(p)) {
      print(dye_grey("You need " + std::string(p.village) + " reputation of 10, currently you have "), reputation,
            "\n");
    }
    return false;
  }
  return true;
}

void print_closing(const FarmProperty& p) {
  const std::string thing = is_stable(p) ? "stable" : "farmhouse";
  // The headline capitalises Farmhouse while the later sentence uses lower case, which is why
  // p.what is not simply printed in both places.
  print(dye_light_aqua("Congratulations, you are now the proud owner of the Grasslands " +
                       std::string(is_stable(p) ? "stable" : "Farmhouse") +
                       "!\n"
                       "You can find it out of the villages west gate and then head south, you can't miss it.\n"
                       "The " +
                       thing +
                       " comes with one field, if you want to purchase more fields around it just\n"
                       "tell me "),
        dye_yellow(p.command),
        dye_light_aqua(is_stable(p) ? ", you can have an extra two\nfields at this time.\n"
                                    : ", you can have an extra two fields at this time.\n"));
}

// Checks, prices, asks, takes payment and then records ownership. Every early return comes before
// the payment and the flags, so a refused or declined sale changes neither.
void sell_property(const FarmProperty& p) {
  if (!may_offer(p)) return;
  // The price is kept in shared shop_prices because the checks, the offer text and the trading
  // training below all read it from there.
  shop_prices.current_price = rule_price(p.start_price, {.reputation = false, .floor = 16});
  if (!is_stable(p) && !can_pay(shop_prices.current_price)) {
    print("You do not have enough money to purchase the farmhouse.\n");
    return;
  }
  print(p.speaker, p.greeting, dye_light_aqua(std::string(p.welcome) + std::string(p.what) + " will only cost you "),
        shop_prices.current_price, " satoshi. Would you like it?\n");
  ask_yes_or_no();
  // Only the exact answer "yes" buys; any other reply is treated as a refusal.
  if (player_said() != "yes") {
    print(p.speaker, " sighs and says: ", dye_light_aqua("Maybe another time.\n"));
    return;
  }
  // For a stable this is the first test against the worked-out price, as may_offer compared only
  // with the flat 3500.
  if (!can_pay(shop_prices.current_price)) {
    print("You do not have enough money to purchase the ", p.what, ".\n");
    return;
  }
  pay_store_price();
  print(p.speaker, " shakes your hand enthusiastically, he then hands you a contract that you sign.\n");
  print_closing(p);
  property_ownership.*p.owned = 2;
  // A farmhouse brings its own field, so both flags become 2 together. Stables have a null pointer
  // here, and without the test it would be dereferenced.
  if (p.field != nullptr) property_ownership.*p.field = 2;
  train_trading_on_buy(shop_prices.current_price);
}

// Ties a village's two properties to its extra fields. The farmhouse and stable are references to
// the namespace constants above, which outlive the table.
struct Guild {
  std::string_view room;
  const FarmProperty& farmhouse;
  const FarmProperty& stable;
  std::string_view village_name;
  std::string_view farewell;
  int PropertyOwnership::*first_field;
  int PropertyOwnership::*second_field;
  void (*grant_first)();
  void (*grant_second)();
  std::string_view no_more_fields;
};

// Each field flag must be paired with the grant that sets that same flag. With a mismatch,
// sell_field would still find 1 in the flag it tests and repeat the same grant.
const std::array<Guild, 2> guilds{{
    {esora_guild, esora_farmhouse, esora_stable, "Esora", " Happy harvests.\n",
     &PropertyOwnership::straw_scarecrow_farm_owned, &PropertyOwnership::stonehaven_farm_owned, grant_field_1,
     grant_field_2, "The farmer guild clerk shakes his head: We currently do not have any more fields for sale.\n"},
    {yarom_guild, yarom_farmhouse, yarom_stable, "Yarom", " Gods bless ya crops!\n",
     &PropertyOwnership::willowshade_farm_owned, &PropertyOwnership::sunbeam_farm_owned, grant_field_3, grant_field_4,
     "The farmer guild clerk shakes his head: We do not have any more fields for sale.\n"},
}};

// Gives a pointer into the constant table, valid for the whole run, or null when the player is in
// neither guild; callers must test it.
const Guild* guild_here() {
  for (const Guild& guild : guilds)
    if (world.location == guild.room) return &guild;
  return nullptr;
}

// The guild's farewell text begins with a space, which separates it from the speaker's words.
void farewell(const Guild& guild, std::string_view who) { print(dye_light_aqua(who), guild.farewell); }

// The refusal completes a sentence, as in "You need to own the Yarom farmhouse to buy an extra
// field."
bool owns_farmhouse(const Guild& guild, std::string_view refusal) {
  if (property_ownership.*guild.farmhouse.owned == 2) return true;
  print("You need to own the ", guild.village_name, " farmhouse to ", refusal, ".\n");
  return false;
}

// Fields go in a fixed order. The first grant turns its flag from 1 to 2, so the next call falls
// through to the second field, and a third call reaches the sold-out message.
void sell_field(const Guild& guild) {
  if (property_ownership.*guild.first_field == 1) {
    guild.grant_first();
  } else if (property_ownership.*guild.second_field == 1) {
    guild.grant_second();
  } else {
    print(guild.no_more_fields);
  }
}

}  // namespace

// Does nothing, without a message, outside a guild. The farewell follows a refused sale too,
// because sell_property reports no result.
void buy_farmhouse_command() {
  const Guild* guild = guild_here();
  if (guild == nullptr) return;
  sell_property(guild->farmhouse);
  farewell(*guild, "The farmer nods at you:");
}

void buy_extra_field_command() {
  const Guild* guild = guild_here();
  // The null test has to stay on the left, since the ownership check dereferences guild.
  if (guild == nullptr || !owns_farmhouse(*guild, "buy an extra field")) return;
  sell_field(*guild);
  farewell(*guild, "The clerk nods at you:");
}

void buy_farm_stable_command() {
  const Guild* guild = guild_here();
  if (guild == nullptr) {
    print("You can't do that here.\n");
    return;
  }
  // Ownership of the farmhouse is settled before may_offer looks at the stable's own conditions,
  // including its higher reputation of 20.
  if (!owns_farmhouse(*guild, "purchase the farm stable")) return;
  sell_property(guild->stable);
  farewell(*guild, "The clerk nods at you:");
}
