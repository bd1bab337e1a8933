// Lines 4448 to 4505: eighteen junk items' places, four guilds' fees and ranks, petting flags 3 to 24 with the Animal
// Pet Master title, the elder's bounty counts and the spares between them.
#include <array>

#include "people/people.h"
#include "save/save_blocks.h"
#include "save/save_state.h"
#include "save/schema_rows.h"
#include "trade/bounties.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/trade_state.h"

namespace {

using enum FieldKind;

// Each kind stands for three records with one line each, so kind i begins at 4448 + 3i and the six
// kinds end on 4465.
constexpr std::array<std::string_view, 6> junk_kinds = {"bent tin cup", "worn out boot", "rusty spoon",
                                                        "animal teeth", "human skull",   "ruined animal pelt"};
// Both ends are included, which makes 22 lines.
constexpr int first_petting_flag = 3, last_petting_flag = 24;

}  // namespace

void junk_guild_petting_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 4448);
  for (std::string_view kind : junk_kinds) {
    for (int letter = 0; letter < 3; ++letter) location_of<junk_items>(r, kind_instance_id(kind, letter));
  }
  r.count(K21, BRV_UINT(guilds.paladin_join_fee))
      .count(K21, BRV_UINT(guilds.paladin_rank))
      .count(K21, BRV_UINT(guilds.cleric_join_fee))
      .count(K21, BRV_UINT(guilds.cleric_rank))
      .count(K21, BRV_UINT(guilds.trader_join_fee))
      .count(K21, BRV_UINT(guilds.trader_rank))
      .count(K21, BRV_UINT(guilds.farmer_join_fee))
      .count(K21, BRV_UINT(guilds.farmer_rank))
      .scaled(K22, BRV_INT(save_spares.guild_spare));
  for (int flag = first_petting_flag; flag <= last_petting_flag; ++flag) {
    r.scaled(K21, BRV_INT_AT(pet_state.petted[static_cast<std::size_t>(at - 1)]), flag);
  }
  r.scaled(K21, BRV_INT(pet_state.animal_pet_master_flag))
      .count(K21, BRV_UINT(save_spares.petting_spare))
      .scaled(K21, BRV_INT(bounty_state.goblin_clearings))
      .scaled(K21, BRV_INT(bounty_state.ork_clearings));
  for (int i = 0; i < static_cast<int>(save_spares.bounty_spares.size()); ++i) {
    r.scaled(K21, BRV_INT_AT(save_spares.bounty_spares[static_cast<std::size_t>(at)]), i);
  }
  r.at(4506);
}
