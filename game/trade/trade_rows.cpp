// The trade rows of the command chain: buying, selling, the banks, the farmers guilds and the workshop rent.
#include "commands/command_registry.h"
#include "trade/bank.h"
#include "trade/bounties.h"
#include "trade/contract_commands.h"
#include "trade/mount_commands.h"
#include "trade/trade.h"
#include "world/globals.h"
#include "world/trade_state.h"
#include "world/wielded_weapon.h"

namespace {

// Fits a plain routine to the handler signature the table needs. The routine is a template
// argument, so each gets a function of its own and nothing has to be stored. The match is ignored,
// and the row reports done even when the routine itself turned the player down.
template <void (*Routine)()>
RowResult run(const ChainMatch&) {
  Routine();
  return RowResult::done;
}

// Passes on the whole line, unlike the sell row, which passes only the rest after the matched
// words.
RowResult saddlebag_row(const ChainMatch& m) {
  rummage_saddlebag(m.line);
  return RowResult::done;
}

// Serves both "sell_my_" and "sell_", so the item's name arrives the same way with or without
// "my". The call to standard3 follows every attempt, whether or not anything was sold.
RowResult sell_row(const ChainMatch& m) {
  sell_item(m.rest);
  standard3();
  return RowResult::done;
}

// The purchases of the stables run only inside one; outside, the refusal is printed.
template <void (*Purchase)()>
RowResult stables_purchase(const ChainMatch&) {
  // The check comes first because it prints the refusal itself. The row is done in either case, so
  // a refused purchase still counts as a handled command.
  if (in_stables_room()) Purchase();
  return RowResult::done;
}

// Reads the rental's room at each call, so the row follows any change of that room.
bool in_workshop_rent_room() { return world.location == workshop_rental.workshop_rent_room; }

// The optional third field is a condition on the row. The clerk's services ask for the clerk to be
// present, while rummage_vault carries no such condition. Only the caravan, horse and wagon
// purchases go through stables_purchase; the other stable commands run directly, so any check of
// place is left to their own routines.
const CommandBinding rows[] = {
    {"buy_items", run<buy_items>},
    {"sell_my_", sell_row},
    {"sell_", sell_row},
    {"talk_to_bank_clerk", run<bank_clerk_menu>, bank_clerk_present},
    {"check_balance", run<check_bank_balance>, bank_clerk_present},
    {"deposit", run<bank_deposit>, bank_clerk_present},
    {"withdraw", run<bank_withdraw>, bank_clerk_present},
    {"rent_vault", run<rent_vault>, bank_clerk_present},
    {"rummage_vault", run<rummage_vault>},
    {"buy_farmhouse", run<buy_farmhouse_command>},
    {"buy_extra_field", run<buy_extra_field_command>},
    {"buy_farm_stable", run<buy_farm_stable_command>},
    {"rent_workshop", run<rent_alchemy_workshop>, in_workshop_rent_room},
    {"q_contracts", run<contracts_book>},
    {"complete_contract", run<give_contract>},
    {"abandon_contract", run<abandon_contract>},
    {"q_caravan", run<list_caravan_commands>},
    {"buy_caravan", stables_purchase<buy_caravan>},
    {"mount_caravan", run<mount_caravan>},
    {"dismount_caravan", run<dismount_caravan>},
    {"retrieve_caravan", run<retrieve_caravan>},
    {"check_caravan", run<inspect_cargo>},
    {"look_on_caravan", run<look_at_trader_caravan>},
    {"talk_trader", run<caravan_sales_pitch>},
    {"lean_caravan", run<caravan_lean>},
    {"tap_caravan", run<caravan_tap>},
    {"nod_caravan", run<caravan_nod>},
    {"smile_caravan", run<caravan_smile>},
    {"point_caravan", run<caravan_point>},
    {"retrieve_horse", run<retrieve_horse>},
    {"retrieve_wagon", run<retrieve_wagon>},
    {"dismount", run<dismount>},
    {"rent_stable", run<rent_stable>},
    {"read_stable_notice", run<read_stable_notice>},
    {"read_stable_map", run<read_stable_map>},
    {"complete_goblin_quest", run<complete_goblin_quest>},
    {"complete_ork_quest", run<complete_ork_quest>},
    {"complete_slimes_quest", run<complete_slimes_quest>},
    {"complete_cave_troll_quest", run<complete_cave_troll_quest>},
    {"pay_driver", run<board_passenger_caravan>},
    {"ask_driver_about_caravan", run<talk_to_caravan_driver>},
    {"q_horse", run<list_horse_commands>},
    {"buy_horse", stables_purchase<buy_horse>},
    {"mount_horse", run<mount_horse>},
    {"dismount_horse", run<dismount_horse>},
    {"look_in_my_saddlebag", saddlebag_row},
    {"rename_horse", run<rename_horse>},
    {"tap_horse", run<tap_horse>},
    {"hug_horse", run<hug_horse>},
    {"pet_horse", run<pet_horse>},
    {"feed_horse", run<feed_horse>},
    {"whisper_horse", run<whisper_to_horse>},
    {"brush_horse", run<brush_horse>},
    {"ride_horse", run<ride_horse_around>},
    {"scratch_horse", run<scratch_horse>},
    {"talk_horse", run<talk_to_horse>},
    {"kiss_horse", run<kiss_horse>},
    {"look_horse", run<look_at_horse>},
    {"q_wagon", run<list_wagon_commands>},
    {"buy_wagon", stables_purchase<buy_wagon>},
    {"mount_wagon", run<mount_wagon>},
    {"dismount_wagon", run<dismount_wagon>},
};

}  // namespace
