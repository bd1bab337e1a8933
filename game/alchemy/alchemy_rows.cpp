// The alchemy subsystem's state instances and the command rows it binds: foraging, the listings, the oven, the
// mortar, the cauldron, appraisal and the potion command.
#include "alchemy/alchemy.h"
#include "alchemy/alchemy_state.h"
#include "alchemy/appraisal.h"
#include "alchemy/cauldron.h"
#include "alchemy/forage.h"
#include "alchemy/listings.h"
#include "alchemy/mortar.h"
#include "alchemy/oven.h"
#include "commands/command_registry.h"
#include "platform/state.h"

// Binds command ids to handlers that run the alchemy routines. A matched command reaches its row
// function, which runs the routine and reports done. The rows differ in when they charge the row's
// cost: before the routine, after it, or not at all. Two rows also lower a dialogue flag once
// their routine is back.
BRV_STATE(AlchemyState, alchemy_state)
BRV_STATE(AlchemyStationState, alchemy_station)

namespace {

RowResult forage_row(const ChainMatch& m) {
  // A result other than 2 from forage() leaves the cost uncharged.
  if (forage() == 2) add_command_cost(m.row->cost);
  return RowResult::done;
}

RowResult mortar_row(const ChainMatch& m) {
  add_command_cost(m.row->cost);
  use_mortar();
  // Lowered after use_mortar() returns, whichever way the dialogue ended.
  alchemy_state.in_mortar_dialogue = 1;
  return RowResult::done;
}

RowResult oven_row(const ChainMatch& m) {
  add_command_cost(m.row->cost);
  use_oven();
  return RowResult::done;
}

RowResult cauldron_row(const ChainMatch& m) {
  // Charged on top of the minutes use_cauldron() adds per stage, even if the player stops at once.
  add_command_cost(m.row->cost);
  use_cauldron();
  return RowResult::done;
}

RowResult appraise_herbs_row(const ChainMatch&) {
  appraise_herbs();
  return RowResult::done;
}

RowResult appraise_potion_row(const ChainMatch& m) {
  appraise_potion();
  add_command_cost(m.row->cost);
  // appraise_potion() raises this to 2 and has several exits that leave it so.
  alchemy_state.in_potion_appraisal = 1;
  return RowResult::done;
}

RowResult potion_row(const ChainMatch&) {
  use_potion();
  return RowResult::done;
}

// The listing is a template argument, so one body yields a plain handler per listing.
template <void (*listing)()>
RowResult listing_row(const ChainMatch&) {
  listing();
  return RowResult::done;
}

const CommandBinding bind_forage("forage", forage_row);
const CommandBinding bind_forage_pouch("q_forage", listing_row<list_forage_pouch>);
const CommandBinding bind_dried("q_dried", listing_row<list_dried_alchemy_items>);
const CommandBinding bind_satchel("q_satchel", listing_row<list_alchemy_satchel>);
const CommandBinding bind_mortar("use_mortar", mortar_row);
const CommandBinding bind_oven("use_oven", oven_row);
const CommandBinding bind_cauldron("use_cauldron", cauldron_row);
const CommandBinding bind_appraise_herbs("appraise_herbs", appraise_herbs_row);
const CommandBinding bind_appraise_potion("appraise_potion", appraise_potion_row);
const CommandBinding bind_potion("use_potion", potion_row);
const CommandBinding bind_potion_pouch("look_inside_potion_pouch", listing_row<list_potion_pouch>);

}  // namespace
