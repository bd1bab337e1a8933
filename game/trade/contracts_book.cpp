// "?contracts": the contracts book, a page menu over the held contracts of each origin town.
#include <string>

#include "text/coloured_text.h"
#include "trade/contract_commands.h"
#include "trade/contract_table.h"
#include "trade/table_cells.h"
#include "world/answer_line.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Prints the trader's contracts book and runs its page menu until the player types back. Each
// choice draws one town's page from the fixed terms and the live states, showing held contracts
// only, and then returns to the menu. The book reads the trade values and changes none of them.
// Frame, header and ordinary rows share a width of 97 columns, so a changed column width has to be
// balanced in all three.
void frame() { print(dye_light_blue("+" + std::string(95, '~') + "+\n")); }

void header(const TownRow& town) {
  print(dye_light_blue(padded("||", 5)), dye_bright_white(padded(std::string(town.name) + " Contracts", 23)),
        dye_light_blue(padded("|", 6)), dye_bright_white(padded("Commodity", 29)), dye_light_blue(padded("|", 3)),
        dye_bright_white(padded("Deliver to", 15)), dye_light_blue(padded("|", 3)),
        dye_bright_white(padded("Days left", 11)), dye_light_blue("||\n"));
}

// One row; the herb contract's row pads its separators to 3.
void row(const TownRow& town, std::string_view commodity, std::string_view destination, std::string_view days,
         std::size_t separator_width) {
  // The fixed cells take 94 columns and three bars are added: width 1 gives 97, width 3 gives 103.
  const std::string bar = padded("|", separator_width);
  print(dye_light_blue(padded("||", 5)), dye_yellow(padded(std::string(town.name) + " Contract", 23)),
        dye_light_blue(bar), padded(" " + std::string(commodity), 34), dye_light_blue(bar),
        padded("  " + std::string(destination), 17), dye_light_blue(bar), "  ", padded(days, 11),
        dye_light_blue("||\n"));
}

void contracts_page(Town town) {
  const TownRow& t = town_row(town);
  frame();
  header(t);
  frame();
  // The herb contract is no row of the terms table, so it is read from its own state and has no
  // day count to show.
  if (town == Town::thornwick && herb_contract.herb_contract_state == 2)
    row(t, "5 pinewort, 5 mistbloom", "Thornwick", "n/a", 3);
  // Alysi is town 6, so its page takes the rows 42 to 48.
  for (const TradeContractTerms& c : trade_contract_terms().subspan(static_cast<std::size_t>(town) * 7, 7)) {
    const TradeContract& live = contract_live(contract_index(c.origin, c.board_number));
    if (live.state != static_cast<int>(ContractState::held)) continue;
    row(t, std::to_string(c.count) + " " + std::string(c.goods), town_row(c.destination).name,
        std::to_string(live.days_left), 1);
  }
  frame();
}

void page_menu() {
  print("Which page do you wish to turn to? Or type ", dye_yellow("back"), " to cancel.\n");
  const auto towns = town_rows();
  // Two towns go on a line, which needs an even number of towns because i + 1 is read unchecked.
  for (std::size_t i = 0; i < towns.size(); i += 2) {
    print(dye_yellow(std::to_string(i + 1) + "."), padded(" " + std::string(towns[i].name) + " contracts.", 25),
          dye_yellow(std::to_string(i + 2) + "."), " ", towns[i + 1].name, " contracts.\n");
  }
  print(dye_blue(">"));
}

}  // namespace

void contracts_book() {
  if (player.class_name != "Trader") {
    print(dye_light_red("You are not a trader. You cannot view the contracts book.\n"));
    return;
  }
  for (;;) {
    page_menu();
    const std::string& answer = read_command_answer();
    if (answer == "back") return;
    // The whole answer must be one digit, so "1." is refused. '7' minus '1' is 6, Alysi.
    if (answer.size() == 1 && answer[0] >= '1' && answer[0] <= '8') {
      contracts_page(static_cast<Town>(answer[0] - '1'));
      continue;
    }
    print(dye_light_red("Invalid choice. Please select a number from 1 to 8 or 'back'.\n"));
  }
}
