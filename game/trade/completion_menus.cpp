// "complete contract": the eight destinations' completion menus, one routine over each menu's seven entries.
#include <array>
#include <string>

#include "platform/console.h"
#include "text/coloured_text.h"
#include "trade/caravans.h"
#include "trade/contract_commands.h"
#include "trade/contract_completion.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Lets a trader hand in finished transport contracts at a town's office. The command checks the
// class, the caravan and the clerk in turn, picks the menu whose zone the player is in, and lists
// the contracts held for that destination. A typed number then picks one entry, the clerk speaks,
// and the contract id goes on to complete_trade_contract. Both tables are reached by the town's
// number, so their order is part of the logic. The caravan test reports through caravan_checks,
// which must be read straight after it.
struct CompletionMenuEntry {
  std::string_view contract;
  // Begins with a full stop because the menu prints the entry's number straight before it, giving
  // "1. Contract: ..." on the screen.
  std::string_view row_text;
  // Shown as the clerk's words before the contract is completed. The line break is added when it
  // is printed, so the text here has none.
  std::string_view clerk_line;
};

struct CompletionMenu {
  // Used as a number: multiplied by 7, it gives the first of this menu's entries, so it must match
  // the block of entries written for that town.
  Town destination;
  // Compared with the player's whole zone text, so a longer or shorter form of the same name
  // doesn't match. Tenate, Orlan and Esu name the guild's own zone, while the villages use the
  // village zone.
  std::string_view office_zone;
  // Ends with a space because the question about which contracts to complete follows on the same
  // line.
  std::string_view greeting;
};

// By destination in town order; each menu's seven entries follow in the entry table.
constexpr std::array<CompletionMenu, town_count> menus{{
    {Town::thornwick, "thornwick village", "The general store keeper smiles at you and asks: "},
    {Town::tenate, "town of tenate - inside traders guild", "The office clerk nods at you and asks: "},
    {Town::orlan, "town of orlan - inside traders guild", "The office clerk nods at you and asks: "},
    {Town::yarom, "yarom village", "The office clerk nods at you and asks: "},
    {Town::dengin, "dengin village", "The office clerk nods at you and asks: "},
    {Town::esora, "esora village", "The office clerk nods at you and asks: "},
    {Town::alysi, "alysi village", "The office clerk nods at you and asks: "},
    {Town::esu, "esu trading post - inside traders", "The office clerk nods at you and asks: "},
}};

// Seven rows for each destination, with the blocks in the same order as the menus. Rows 0 to 6 go
// to Thornwick, 7 to 13 to Tenate, and the last block, 49 to 55, to Esu. The place inside a block
// is the number the player types, not the digit in the id: "alysi5" is second in Orlan's block and
// is chosen with 2. Moving a row changes its number, and moving it across a block boundary puts it
// in another town's menu.
constexpr std::array<CompletionMenuEntry, town_count * 7> entries{{
    {"esu1", ". Contract: Transport 4 barrels of ale to Thornwick village from Esu Trading Post.",
     "Thank you, 4 barrels of ale from Esu Trading Post."},
    {"alysi1", ". Contract: Transport 4 barrels of flour to Thornwick village from Alysi Village.",
     "Brilliant, 4 barrels of flour from Alysi Village."},
    {"dengin1", ". Contract: Transport 3 barrels of iron ore to Thornwick village from Dengin Village.",
     "We needed these 3 barrels of iron ore from Dengin."},
    {"yarom1", ". Contract: Transport 4 barrels of salted meat to Thornwick village from Yarom Village.",
     "Thank you, 4 barrels of salted meat from Yarom Village."},
    {"esora1", ". Contract: Transport 3 barrels of mixed herbs to Thornwick village from Esora Village.",
     "Thank you, 3 barrels of mixed herbs from Esora Village."},
    {"orlan1", ". Contract: Transport 2 barrels of iron nails to Thornwick village from the town of Orlan.",
     "Thank you, 2 barrels of iron nails from the town of Orlan."},
    {"tenate1", ". Contract: Transport 5 assorted hunting equipment to Thornwick village from town of Tenate.",
     "Thank you, 5 assorted hunting equipment from town of Tenate."},
    {"thorn1", ". Contract: Transport 5 barrels of thornwick herbs to the Town of Tenate from Thornwick Village.",
     "Thank you, 5 barrels of thornwick herbs from Thornwick Village."},
    {"alysi2", ". Contract: Transport 6 barrels of flour to the Town of Tenate from Alysi Village.",
     "Brilliant, 6 barrels of flour from Alysi Village."},
    {"dengin2", ". Contract: Transport 6 barrels of coal to the Town of Tenate from Dengin Village.",
     "We needed these 6 barrels of coal from Dengin."},
    {"yarom2", ". Contract: Transport 5 barrels of milk to the Town of Tenate from Yarom Village.",
     "Thank you, 5 barrels of milk from Yarom Village."},
    {"esora2", ". Contract: Transport 5 barrels of wheat to the Town of Tenate from Esora Village.",
     "Thank you, 5 barrels of wheat from Esora Village."},
    {"orlan2", ". Contract: Transport 8 barrels of steel ingots to the Town of Tenate from the town of Orlan.",
     "Thank you, 8 barrels of steel ingots from the town of Orlan."},
    {"esu2", ". Contract: Transport 20 pine planks to the Town of Tenate from the trading post of Esu.",
     "Thank you, 20 pine planks from Esu Trading Post."},
    {"thorn4", ". Contract: Transport 5 birch logs to the Town of Orlan from Thornwick Village.",
     "Thank you, 5 birch logs from Thornwick Village."},
    {"alysi5", ". Contract: Transport 3 barrels of flour to the Town of Orlan from Alysi Village.",
     "Thank you, 3 barrels of flour from Alysi Village."},
    {"dengin4", ". Contract: Transport 8 barrels of iron ore to the Town of Orlan from Dengin Village.",
     "We needed these 8 barrels of iron ore from Dengin."},
    {"yarom4", ". Contract: Transport 3 barrels of milk to the Town of Orlan from Yarom Village.",
     "Thank you, 3 barrels of milk from Yarom Village."},
    {"esora4", ". Contract: Transport 3 barrels of salted meat to the Town of Orlan from Esora Village.",
     "Thank you, 3 barrels of salted meat from Esora Village."},
    {"esu5", ". Contract: Transport 20 oak planks to the Town of Orlan from the trading post of Esu.",
     "Thank you, 20 oak planks from Esu Trading Post."},
    {"tenate4", ". Contract: Transport 8 barrels of ale to the Town of Orlan from town of Tenate.",
     "Thank you, 8 barrels of ale from town of Tenate."},
    {"thorn2", ". Contract: Transport 6 barrels of resin to the village of Yarom from Thornwick Village.",
     "Thank you, 6 barrels of resin from Thornwick Village."},
    {"alysi3", ". Contract: Transport 3 barrels of flour to the village of Yarom from Alysi Village.",
     "Brilliant, 3 barrels of flour from Alysi Village."},
    {"dengin3", ". Contract: Transport 3 barrels of coal to the village of Yarom from Dengin Village.",
     "We needed these 3 barrels of coal from Dengin."},
    {"esu3", ". Contract: Transport 10 oak planks to the village of Yarom from the Esu trading post.",
     "Thank you, 10 oak planks from Esu Trading Post."},
    {"esora5", ". Contract: Transport 3 barrels of assorted vegetables to the village of Yarom from Esora Village.",
     "Thank you, 3 barrels of assorted vegetables from Esora Village."},
    {"orlan3", ". Contract: Transport 3 barrels of farmer tools to the village of Yarom from the town of Orlan.",
     "Thank you, 3 barrels of farmer tools from the town of Orlan."},
    {"tenate2", ". Contract: Transport 3 pine chairs to the village of Yarom from town of Tenate.",
     "Thank you, 3 pine chairs from town of Tenate."},
    {"thorn3", ". Contract: Transport 4 barrels of duskfern to the village of Dengin from Thornwick Village.",
     "We needed these 4 barrels of duskfern from Thornwick Village."},
    {"alysi4",
     ". Contract: Transport 3 barrels of assorted dairy products to the village of Dengin from Alysi Village.",
     "Brilliant, 3 barrels of assorted dairy products from Alysi Village."},
    {"yarom3", ". 3 barrels of assorted vegetables to the village of Dengin from Yarom Village.",
     "Thank you, 3 barrels of assorted vegetables from Yarom Village."},
    {"esora3", ". Contract: Transport 3 barrels of raw hide to the village of Dengin from Esora Village.",
     "Thank you, 3 barrels of raw hide from Esora Village."},
    {"orlan4", ". Contract: Transport 4 barrels of birch firewood to the village of Dengin from the town of Orlan.",
     "Thank you, 4 barrels of birch firewood from the town of Orlan."},
    {"tenate3", ". Contract: Transport 5 barrels of assorted bread to the village of Dengin from town of Tenate.",
     "Thank you, 5 barrels of assorted bread from town of Tenate."},
    {"esu4", ". Contract: Transport 3 barrels of raw hide to the village of Dengin from Esu trading post.",
     "Thank you, 3 barrels of raw hide from Esu Trading Post."},
    {"thorn5", ". Contract: Transport 3 barrels of thornwick herbs to the village of Esora from Thornwick Village.",
     "Thank you, 3 barrels of thornwick herbs from Thornwick Village."},
    {"alysi6", ". Contract: Transport 3 barrels of assorted seeds to the village of Esora from Alysi Village.",
     "Brilliant, 3 barrels of assorted seeds from Alysi Village."},
    {"dengin5", ". Contract: Transport 3 barrels of coal to the village of Esora from Dengin Village.",
     "We needed these 3 barrels of coal from Dengin."},
    {"yarom5", ". Contract: Transport 3 barrels of salt to the village of Esora from Yarom Village.",
     "Thank you, 3 barrels of salt from Yarom Village."},
    {"orlan5", ". Contract: Transport 3 barrels of assorted seeds to the village of Esora from the town of Orlan.",
     "Thank you, 3 barrels of assorted seeds from the town of Orlan."},
    {"tenate5", ". Contract: Transport 2 barrels of cheese to the village of Esora from town of Tenate.",
     "Thank you, 2 barrels of cheese from town of Tenate."},
    {"esu6", ". Contract: Transport 2 barrels of iron nails to the village of Esora from Esu trading post.",
     "Thank you, 2 barrels of iron nails from Esu Trading Post."},
    {"thorn6", ". Contract: Transport 5 pine logs to the village of Alysi from Thornwick Village.",
     "Thank you, 5 pine logs from Thornwick Village."},
    {"dengin6", ". Contract: Transport 5 barrels of coal to the village of Alysi from Dengin Village.",
     "We needed these 5 barrels of coal from Dengin."},
    {"yarom6", ". Contract: Transport 5 barrels of sheep wool to the village of Alysi from Yarom Village.",
     "Thank you, 5 barrels of sheep wool from Yarom Village."},
    {"esora6", ". Contract: Transport 6 barrels of wheat to the village of Alysi from Esora Village.",
     "Thank you, 6 barrels of wheat from Esora Village."},
    {"orlan6", ". Contract: Transport 3 barrels of steel tools to the village of Alysi from the town of Orlan.",
     "Thank you, 3 barrels of steel tools from the town of Orlan."},
    {"tenate6", ". Contract: Transport 3 barrels of ale to the village of Alysi from town of Tenate.",
     "Thank you, 3 barrels of ale from town of Tenate."},
    {"esu7", ". Contract: Transport 10 pine planks to the village of Alysi from Esu trading post.",
     "Brilliant, 10 pine planks from Esu Trading Post."},
    {"thorn7", ". Contract: Transport 5 oak logs to Esu Trading Post from Thornwick Village.",
     "Thank you, 5 oak logs from Thornwick Village."},
    {"alysi7", ". Contract: Transport 5 barrels of assorted fruits to Esu Trading Post from Alysi Village.",
     "Brilliant, 5 barrels of assorted fruits from Alysi Village."},
    {"dengin7", ". Contract: Transport 3 barrels of iron ore to Esu Trading Post from Dengin Village.",
     "We needed these 3 barrels of iron ore from Dengin."},
    {"yarom7", ". Contract: Transport 3 barrels of sheep wool to Esu Trading Post from Yarom Village.",
     "Thank you, 3 barrels of sheep wool from Yarom Village."},
    {"esora7", ". Contract: Transport 3 barrels of raw hide to Esu Trading Post from Esora Village.",
     "Thank you, 3 barrels of raw hide from Esora Village."},
    {"orlan7", ". Contract: Transport 2 barrels of iron nails to Esu Trading Post from the town of Orlan.",
     "Thank you, 2 barrels of iron nails from the town of Orlan."},
    {"tenate7", ". Contract: Transport 3 barrels of salted meat to Esu Trading Post from town of Tenate.",
     "Thank you, 3 barrels of salted meat from town of Tenate."},
}};

// The zones in the order "complete contract" tests them: Esu first.
constexpr std::array<Town, town_count> zone_order{Town::esu,   Town::thornwick, Town::tenate, Town::orlan,
                                                  Town::yarom, Town::dengin,    Town::esora,  Town::alysi};

// Reads the contract's live state on each call, so the answer is current both when the menu is
// listed and when a number has been typed.
bool held(std::string_view id) {
  return contract_live(contract_index(id)).state == static_cast<int>(ContractState::held);
}

// Runs one visit to a clerk: list, prompt, choice, completion. At most one contract is completed
// in a visit, so a trader holding several has to give the command again for each.
void run_completion_menu(const CompletionMenu& menu) {
  // A view into the entry table, without a copy; the table lives as long as the program, so the
  // view stays valid. Orlan is the third menu, number 2, and starts at 2 * 7 = 14, which is
  // "thorn4". A destination number at or past town_count would reach outside the table.
  const auto own = std::span(entries).subspan(static_cast<std::size_t>(menu.destination) * 7, 7);
  print(dye_light_aqua(menu.greeting), "Which contracts do you wish to complete?\n");
  bool any = false;
  for (std::size_t i = 0; i < own.size(); ++i) {
    // Contracts not held are skipped, but the numbers don't close up. A trader who holds only the
    // third and fifth entries sees 3 and 5, and types those same numbers.
    if (!held(own[i].contract)) continue;
    any = true;
    print(dye_yellow(std::to_string(i + 1)), dye_light_yellow(own[i].row_text), dye_light_red(" incomplete\n"));
  }
  // Leaves before the prompt, so a player with nothing to hand in isn't asked to type a line.
  if (!any) {
    print(dye_grey("You do not have any contracts to complete right now.\n"));
    return;
  }
  print(dye_grey("Type the number of the contract you wish to complete, or type "), dye_yellow("back"),
        dye_grey(" to exit.\n"), dye_blue(">"));
  const std::string line = platform::console().read_line();
  // Accepts exactly one character from 1 to 7. The word "back", an empty line, "12" or a digit
  // with a space beside it all leave the menu without a message. The length is tested first, so
  // the character is only looked at when there is one.
  if (line.size() != 1 || line[0] < '1' || line[0] > '7') return;
  // Turns the digit into an index: "3" gives 2, the third entry of the block. The range test above
  // keeps the result within 0 to 6.
  const CompletionMenuEntry& entry = own[static_cast<std::size_t>(line[0] - '1')];
  // All seven digits get this far, even those that weren't listed. Without this second test, a
  // trader could complete a contract that was never accepted by typing its number.
  if (!held(entry.contract)) return;
  print("The office clerk takes your contract and offers you one back and says: \n",
        dye_aqua(std::string(entry.clerk_line) + "\n"), dye_aqua("Just sign here and the contract is complete.\n"));
  // Comes after the clerk's lines, so whatever the completion prints appears below them. Only the
  // id is passed on; the menu itself changes no contract.
  complete_trade_contract(entry.contract);
}

}  // namespace

// The tests run from the player to the place: class, caravan, clerk, then zone. Each refusal
// prints one message and returns before the clock moves, so a failed attempt costs no time.
void give_contract() {
  if (player.class_name != "Trader") {
    print("You are not a trader.\n");
    return;
  }
  // Prints its own refusal, which is why the next line returns without adding one. It also runs
  // before the search for the clerk, so a trader without a caravan hears about that first, even in
  // a room with no clerk. With a caravan, a room that is no office passes here and is left for the
  // clerk test to judge.
  require_caravan_at_local_stables();
  if (caravan_checks.caravan_stable_check == 2) return;
  // The clerk's current room counts, not a fixed one, so the same office can refuse when the clerk
  // isn't there.
  if (trader_clerk.npc_room != world.location) {
    print("There is no one here to give a contract to.\n");
    return;
  }
  // The eight zone texts all differ and are compared whole, so at most one menu can match,
  // whatever the order of the scan.
  for (Town town : zone_order) {
    // Indexed by the town's number, so the menus must stand in the order of the Town values; a
    // swapped row would open another town's menu.
    const CompletionMenu& menu = menus[static_cast<std::size_t>(town)];
    if (menu.office_zone != world.zone) continue;
    run_completion_menu(menu);
    // Two minutes pass once the menu has run, however it ended: with a contract completed, with
    // "back", or with nothing to hand in.
    calendar.clock_minutes += 2;
    return;
  }
  // Reached when the clerk is in the room but the zone belongs to none of the eight menus. The
  // player reads the same line as when the clerk is absent.
  print("There is no one here to give a contract to.\n");
}
