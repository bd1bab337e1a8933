// Lines 4506 to 4577: the mount value, the three trader caravans, the farmer wagon, the three horses, the respawn
// stables and the returns to them.
#include "locations/locations_state.h"
#include "save/save_blocks.h"
#include "save/save_links.h"
#include "save/schema_rows.h"
#include "world/mounts.h"
#include "world/player.h"

namespace {

using enum FieldKind;

// These two helpers let the row lambdas stay without captures: a lambda gets only the index and
// finds the record through them. The index counts from 0, and the loops below pass 0 to 2.
TraderCaravanRecord& caravan(int at) { return trader_caravans[static_cast<std::size_t>(at)]; }
HorseRecord& horse(int at) { return horses[static_cast<std::size_t>(at)]; }

}  // namespace

void caravan_horse_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 4506);
  r.scaled(K31, BRV_INT(player.mount_retreat_bonus), 0, {0, 10});
  // Six lines for each caravan, so caravan c starts at 4507 + 6 * c: 4507, 4513 and 4519. The
  // location is the fifth of them and is a text row, not a number.
  for (int c = 0; c < 3; ++c) {
    r.scaled(
         K21, [](int i) -> int& { return caravan(i).goods_load; }, c)
        .scaled(
            K21, [](int i) -> int& { return caravan(i).condition; }, c)
        .scaled(
            K21, [](int i) -> int& { return caravan(i).stabled; }, c)
        .scaled(
            K21, [](int i) -> int& { return caravan(i).owned; }, c)
        .location([](int i) -> std::string& { return caravan(i).location; }, c)
        .scaled(
            K21, [](int i) -> int& { return caravan(i).driven; }, c);
  }
  // The wagon repeats the caravans' six-line layout on 4525 to 4530. It is a single record, so its
  // rows need no index.
  r.scaled(K21, BRV_INT(farmer_wagon1.spare_load))
      .scaled(K21, BRV_INT(farmer_wagon1.condition))
      .scaled(K21, BRV_INT(farmer_wagon1.stabled))
      .scaled(K21, BRV_INT(farmer_wagon1.owned))
      .location(BRV_TEXT(farmer_wagon1.location))
      .scaled(K21, BRV_INT(farmer_wagon1.driven));
  // Seven lines for each horse, the last being its name, so horse h starts at 4531 + 7 * h: 4531,
  // 4538 and 4545.
  for (int h = 0; h < 3; ++h) {
    r.scaled(
         K21, [](int i) -> int& { return horse(i).spare_int1; }, h)
        .scaled(
            K21, [](int i) -> int& { return horse(i).stamina; }, h)
        .scaled(
            K21, [](int i) -> int& { return horse(i).stabled; }, h)
        .scaled(
            K21, [](int i) -> int& { return horse(i).owned; }, h)
        .location([](int i) -> std::string& { return horse(i).location; }, h)
        .scaled(
            K21, [](int i) -> int& { return horse(i).ridden; }, h)
        .text([](int i) -> std::string& { return horse(i).name; }, h);
  }
  // From here the rows go field by field, not record by record: the days away of all three horses
  // are 4552 to 4554. Joining these loops into one would mix the fields and put values on the
  // wrong lines.
  for (int h = 0; h < 3; ++h)
    r.scaled(
        K21, [](int i) -> int& { return horse(i).days_away; }, h);
  for (int h = 0; h < 3; ++h)
    r.scaled(
        K21, [](int i) -> int& { return horse(i).saddlebag_load; }, h);
  for (int h = 0; h < 3; ++h)
    r.scaled(
        K21, [](int i) -> int& { return horse(i).stable_fee; }, h);
  // The caravans follow the same way with three fields on 4561 to 4569, the days away first, then
  // the cargo load and the stable fee.
  for (int c = 0; c < 3; ++c)
    r.scaled(
        K21, [](int i) -> int& { return caravan(i).days_away; }, c);
  for (int c = 0; c < 3; ++c)
    r.scaled(
        K21, [](int i) -> int& { return caravan(i).cargo_load; }, c);
  for (int c = 0; c < 3; ++c)
    r.scaled(
        K21, [](int i) -> int& { return caravan(i).stable_fee; }, c);
  // The wagon has two lines here where a caravan has three, as no cargo load is saved for it. The
  // death count is reached through a pointer from save_links(), so that link must give a valid one
  // when the row is used.
  r.scaled(K21, BRV_INT(farmer_wagon1.days_away))
      .scaled(K21, BRV_INT(farmer_wagon1.stable_fee))
      .scaled(K32, BRV_INT(locations_state.respawn_stable_index))
      .scaled(K33, BRV_INT(*save_links().death_count()))
      .scaled(K33, BRV_INT(player.block))
      .scaled(K33, BRV_INT(mount_returns.caravan_returned_count))
      .scaled(K33, BRV_INT(mount_returns.wagon_returned_count))
      .scaled(K33, BRV_INT(mount_returns.horse_returned_count));
  // 1 + 18 + 6 + 21 + 9 + 9 + 8 is 72 rows, and 4506 + 72 is 4578.
  r.at(4578);
}
