// "sell harvest": the farmer trader's stall in Esora and Yarom, the offer, the payout and the market's answer.
#include "farming/farmer_trade.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "character/experience.h"
#include "character/training.h"
#include "farming/crop_texts.h"
#include "farming/farm_links.h"
#include "farming/farming.h"
#include "people/speech.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/answer_line.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"
#include "world/purse.h"
#include "world/trade_state.h"
#include "world/value_limits.h"

namespace {

// Runs the sale of crops from the wagon and its effect on the village market. The player's path
// goes from the zone to the stall, the chosen crop, the offer and then the completion; another
// farmer's sale enters at the completion directly. Both paths share the tallies in the farm state,
// which build up until the market reacts. The payout comes before any tally, so a refused payment
// leaves the market unchanged.
struct VillageRow {
  Village village;
  std::string_view zone;
  std::string_view market;
  std::string_view town;  // the board's town and the word of the debug line
};
constexpr std::array<VillageRow, village_count> villages{{
    {Village::esora, "esora village", "esora village - market place", "esora"},
    {Village::yarom, "yarom village", "yarom village - market square", "yarom"},
}};

// Indexes by the enum value, so the table rows must stay in the order of Village.
const VillageRow& village_row(Village village) { return villages[static_cast<std::size_t>(village)]; }
std::size_t at(Village village) { return static_cast<std::size_t>(village); }

// Widens the count before multiplying, so a large load cannot overflow int. The offer and the
// payout both use this sum: 7 carrots at 3 sats give 21.
std::int64_t quoted_sum(Village village, const CropRow& row) {
  return static_cast<std::int64_t>(stock_of(row.crop).wagon_count) * row.price[at(village)];
}

// False, with the crops still on the wagon, when the purse cannot hold the sum.
bool crop_sale_payout(Village village, const CropRow& row) {
  // The credit comes first because it can fail, and nothing else has changed by then. The floor of
  // 0 keeps a negative sum from turning into a huge unsigned amount.
  if (!credit_satoshi(static_cast<std::uint64_t>(std::max<std::int64_t>(quoted_sum(village, row), 0)))) {
    print("The trader frowns: your purse cannot hold that much more; the crops stay on your wagon.\n");
    return false;
  }
  print(dye_light_yellow("The trader accepts your signed contract and hands you a bag of satoshi.\n"));
  CropStock& stock = stock_of(row.crop);
  // Integer division drops the rest: 100 units give a training value of 5 and 50 experience, while
  // a single unit gives 0 of both.
  training.trading_training_value = stock.wagon_count / 20;
  farm_links().sale_trading_gain();
  gain_experience(stock.wagon_count / 2);
  check_level_up();
  // Emptied last, since the training value and the experience are worked out from this count.
  stock.wagon_count = 0;
  return true;
}

// Enough vegetables sold in the village turn into a board supply and a lower vegetable price.
void market_demand_update(Village village) {
  auto& tallies = farms.crop_sale_tally[at(village)];
  // Each of the seven vegetables must have reached 4; one below that ends the pass. Herb and wheat
  // come after them in the enum and are not looked at.
  for (int crop = 0; crop < vegetable_count; ++crop)
    if (tallies[static_cast<std::size_t>(crop)] < 4) return;
  // Takes off 3 instead of clearing, so surplus sales count towards the next round: 10 becomes 7,
  // and 4 returns to the starting 1.
  for (int crop = 0; crop < vegetable_count; ++crop) tallies[static_cast<std::size_t>(crop)] -= 3;
  for (int barrel = 0; barrel < 5; ++barrel) raise_board_supply(village_row(village).town, "assorted vegetables");
  int* modifier =
      village == Village::esora ? &farms.market_price_modifier_vegetables_esora : contract_market_factor("esora5");
  // With no price factor to lower, the tallies and the board supply have already been updated and
  // stay so.
  if (modifier == nullptr) return;
  *modifier -= 1;
  // The factor falls by one a round and stops at 50.
  if (*modifier < 50) *modifier = 50;
}

void crop_offer(Village village, const CropRow& row) {
  const int count = stock_of(row.crop).wagon_count;
  print("The farmer trader inspects your wagon and says: ", dye_light_aqua("I see you have "),
        dye_light_aqua_int(count), dye_light_aqua(row.offer_text[at(village)]), dye_light_aqua("I can pay you "),
        dye_light_aqua_i64(quoted_sum(village, row)), dye_light_aqua(" sats for them all.\n"));
  ask_yes_or_no();
  // Any answer but the exact "yes" leaves the wagon and the market as they are.
  if (player_said() != "yes") return;
  crop_sale_completion(village, row.crop, true);
}

void farmer_trader_stall(Village village) {
  if (farmer_trader.npc_room != world.location) {
    print("There is no farmer trader here to buy your crops.\n");
    return;
  }
  if (farmer_wagon1.location != world.location) {
    print("You need your farmer's wagon here to sell your crops.\n");
    return;
  }
  print("The trader leans on his stall and smiles:\n", "\"Morning, farmer! Got anything good for me today?\"\n\n");
  bool any = false;
  // Lists only crops with a positive count; the same test is repeated on the answer, so a crop
  // left off the list cannot be sold by typing its name.
  for (const CropRow& row : crop_rows()) {
    const int count = stock_of(row.crop).wagon_count;
    if (count <= 0) continue;
    print(dye_light_yellow(row.stall_label), row.stall_pad, "- ", row.price[at(village)], " sats each. You have ",
          count, ".\n");
    any = true;
  }
  if (!any) {
    print("Your farmers wagon is empty, nothing to sell today.\n\n");
    return;
  }
  print("\n", dye_grey("Type the crop name to sell, or "), dye_yellow("back"), dye_grey(" to leave.\n"),
        dye_light_blue(">"));
  const std::string& answer = read_command_answer();
  for (const CropRow& row : crop_rows()) {
    if (row.sale_word == answer && stock_of(row.crop).wagon_count > 0) {
      crop_offer(village, row);
      return;
    }
  }
  if (answer == "back") {
    print("You give the trader a nod and head back to your wagon.\n");
  } else {
    print(dye_light_red("You don't have any of those to sell.\n"));
  }
}

}  // namespace

void crop_sale_completion(Village village, Crop crop, bool by_player) {
  const VillageRow& place = village_row(village);
  if (by_player) {
    // Leaving here on a failed payout keeps the sale out of the tallies and the board supply.
    if (!crop_sale_payout(village, crop_row(crop))) return;
  } else if (world.location == place.market) {
    print(
        dye_grey("You see a farmer chatting to a trader representative by a stall. \nHe signs some papers and then "
                 "walks off.\n"));
    wake_input();
  }
  // Esora's wheat skips the tally and raises the board's wheat supply; Yarom's wheat is tallied
  // like other crops.
  if (village == Village::esora && crop == wheat) {
    raise_board_supply(place.town, "wheat");
  } else {
    farms.crop_sale_tally[at(village)][static_cast<std::size_t>(crop)] += 1;
  }
  market_demand_update(village);
  // Set for another farmer's sale even when the player is not at the market to see it.
  if (!by_player) text_state.injected_enter = 2;
  if (world.gm_mode == 1)
    print(dye_aqua(std::string("farmer ") + std::string(place.town) + " selling " +
                   std::string(crop_row(crop).sale_word) + " complete\n"));
}

// In a zone that belongs to neither village the command prints nothing.
void sell_harvest() {
  for (const VillageRow& row : villages)
    if (world.zone == row.zone) farmer_trader_stall(row.village);
}
