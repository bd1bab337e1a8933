// The container ids with the place each keeps its load and capacity, the load bookkeeping and the size lookup.
#include <array>
#include <string>
#include <string_view>

#include "items/containers.h"
#include "items/item_instances.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/mounts.h"

// Finds where a container's load and capacity are kept and hands out pointers to them, so that one
// id-based interface covers pooled records, single stores, caravans and horses. An id goes through
// the fixed table to a keeper, and the keeper picks the object that holds the two numbers. Adding
// and removing then change the load in place, using the target container and moved item size that
// must already stand in containers_state. A separate path turns an item word into a kind and reads
// the size of that kind's first instance.
BRV_STATE(ContainerState, containers_state)

namespace {

// Where a container id keeps its load.
enum class Keeper { pouch, holder, storage_box, pine_chest, orlan_vault, tenate_vault, caravan, saddlebag };

// The number is read only for caravans and saddlebags, where place_of subtracts 1 to get an array
// index, so such a row must not leave it at 0.
struct ContainerIdRow {
  std::string_view id;
  Keeper keeper;
  int number = 0;  // caravans and horses: 1 to 3
};

// The length is written out, so a new id needs it raised as well: too many rows will not compile,
// while too high a length leaves blank rows at the end. An id absent from this table has no load
// or capacity for the lookups below.
constexpr std::array<ContainerIdRow, 31> container_ids{{
    {"small pouch 1a", Keeper::pouch},
    {"small pouch 1b", Keeper::pouch},
    {"small pouch 1c", Keeper::pouch},
    {"large pouch 1a", Keeper::pouch},
    {"large pouch 1b", Keeper::pouch},
    {"large pouch 1c", Keeper::pouch},
    {"backpack 1a", Keeper::pouch},
    {"backpack 1b", Keeper::pouch},
    {"backpack 1c", Keeper::pouch},
    {"dagger sheath 1a", Keeper::holder},
    {"dagger sheath 1b", Keeper::holder},
    {"dagger sheath 1c", Keeper::holder},
    {"longsword sheath 1a", Keeper::holder},
    {"longsword sheath 1b", Keeper::holder},
    {"longsword sheath 1c", Keeper::holder},
    {"small axe harness 1a", Keeper::holder},
    {"small axe harness 1b", Keeper::holder},
    {"small axe harness 1c", Keeper::holder},
    {"quiver 1a", Keeper::holder},
    {"quiver 1b", Keeper::holder},
    {"quiver 1c", Keeper::holder},
    {"storage box thornwick", Keeper::storage_box},
    {"pine chest thornwick", Keeper::pine_chest},
    {"orlan bank vault", Keeper::orlan_vault},
    {"tenate bank vault", Keeper::tenate_vault},
    {"caravan 1", Keeper::caravan, 1},
    {"caravan 2", Keeper::caravan, 2},
    {"caravan 3", Keeper::caravan, 3},
    {"saddlebag 1a", Keeper::saddlebag, 1},
    {"saddlebag 2a", Keeper::saddlebag, 2},
    {"saddlebag 3a", Keeper::saddlebag, 3},
}};

// Matches the whole id, so "small pouch" without its "1a" finds nothing. The pointer leads into
// the constant table and stays valid; null means the id is unknown.
const ContainerIdRow* find_row(std::string_view id) {
  for (const ContainerIdRow& row : container_ids)
    if (row.id == id) return &row;
  return nullptr;
}

// Either both pointers are set or both are null, which means there is no such place. They point at
// the live values, so writing through them changes the game state directly.
struct LoadPlace {
  int* load = nullptr;
  int* capacity = nullptr;
};

// Being a template, it serves both containers and weapon_containers whatever their record types,
// as long as the records have load and capacity members.
template <class Pool>
LoadPlace record_place(Pool& pool, std::string_view id) {
  auto* r = find_by_id(pool, id);
  // An id can be in the table and still have no record in the pool; that ends in the same null
  // pair as an unknown id.
  if (!r) return {};
  return {&r->load, &r->capacity};
}

LoadPlace place_of(std::string_view id) {
  const ContainerIdRow* row = find_row(id);
  if (!row) return {};
  ContainerState& s = containers_state;
  // Pooled containers still need the full id to find their record, while the single stores need
  // nothing beyond the keeper. A new Keeper value needs a case here, or its ids end in the null
  // pair at the bottom.
  switch (row->keeper) {
    case Keeper::pouch: return record_place(containers, id);
    case Keeper::holder: return record_place(weapon_containers, id);
    case Keeper::storage_box: return {&s.storage_box_load, &containers_state.storage_box_capacity};
    case Keeper::pine_chest: return {&s.pine_chest_load, &containers_state.pine_chest_capacity};
    case Keeper::orlan_vault: return {&s.orlan_vault_load, &containers_state.orlan_vault_capacity};
    case Keeper::tenate_vault: return {&s.tenate_vault_load, &containers_state.tenate_vault_capacity};
    case Keeper::caravan: {
      // Numbers start at 1 and the array at 0: "caravan 2" has number 2 and lands on
      // trader_caravans[1].
      TraderCaravanRecord& c = trader_caravans[row->number - 1];
      return {&c.cargo_load, &c.cargo_capacity};
    }
    case Keeper::saddlebag: {
      // The horse comes from the row's number, not from parsing the id: "saddlebag 3a" carries 3
      // and uses horses[2].
      HorseRecord& h = horses[row->number - 1];
      return {&h.saddlebag_load, &h.saddlebag_capacity};
    }
  }
  return {};
}

// The words the size lookup knows beyond every jewellery and clothes kind, with the kind each names.
struct SizeWord {
  std::string_view word;
  std::string_view kind = {};  // empty: the word is the kind's own
};

// Seven entries carry a second name because the word differs from the kind: the six player crafted
// weapons and "wallet". The word "ppolearm", for one, leads to "player crafted polearm".
constexpr SizeWord size_words[] = {
    {"cabinet key"},
    {"glow orb"},
    {"small pouch"},
    {"foraging pouch"},
    {"broken wiring"},
    {"broken pipes"},
    {"wallet", "paper wallet"},
    {"medipack"},
    {"healing salve"},
    {"common bandages"},
    {"expert bandages"},
    {"elven bandages"},
    {"small sapphire"},
    {"small emerald"},
    {"small ruby"},
    {"small amethyst"},
    {"small topaz"},
    {"small diamond"},
    {"bent tin cup"},
    {"rusty spoon"},
    {"animal teeth"},
    {"simple lockpick"},
    {"apprentice lockpick"},
    {"master lockpick"},
    {"blaster"},
    {"heavy blaster"},
    {"dagger"},
    {"rusty dagger"},
    {"hand axe"},
    {"mithril dagger"},
    {"pdagger", "player crafted dagger"},
    {"psmall axe", "player crafted small axe"},
    {"light phase helm"},
    {"heavy phase helm"},
    {"leather helm"},
    {"leather gloves"},
    {"studded leather helm"},
    {"studded leather gloves"},
    {"chainmail coif"},
    {"chainmail gloves"},
    {"scale mail helm"},
    {"scale mail gloves"},
    {"plate mail gauntlets"},
    {"full plate gauntlets"},
    {"dwarven full plate gauntlets"},
    {"elven leather helm"},
    {"elven leather gloves"},
    {"mithril helm"},
    {"mithril gloves"},
    {"adamantine gauntlets"},
    {"dragonplate helm"},
    {"dragonplate gauntlets"},
    {"large pouch"},
    {"dagger sheath"},
    {"small axe harness"},
    {"longsword sheath"},
    {"quiver"},
    {"holster"},
    {"lantern"},
    {"worn out boot"},
    {"human skull"},
    {"ruined animal pelt"},
    {"old alchemy recipe"},
    {"worn alchemy recipe"},
    {"dusty alchemy recipe"},
    {"old oak chest"},
    {"worn chest"},
    {"rusty chest"},
    {"tarnished chest"},
    {"dented chest"},
    {"iron banded chest"},
    {"longsword"},
    {"elven longsword"},
    {"quarterstaff"},
    {"mage staff"},
    {"psword", "player crafted sword"},
    {"pmace", "player crafted mace"},
    {"wooden buckler"},
    {"steel buckler"},
    {"mithril buckler"},
    {"dwarven buckler"},
    {"oak kite shield"},
    {"plate mail helm"},
    {"full plate helm"},
    {"dwarven full plate helm"},
    {"adamantine helm"},
    {"thornwick cloak"},
    {"farming tools"},
    {"thornwick spellbook"},
    {"war axe"},
    {"dwarven greataxe"},
    {"plarge axe", "player crafted large axe"},
    {"light body suit"},
    {"elven leather armour"},
    {"spear"},
    {"adamantine spear"},
    {"ppolearm", "player crafted polearm"},
    {"mithril armour"},
    {"steel kite shield"},
    {"adamantine kite shield"},
    {"dragonscale kite shield"},
    {"leather armour"},
    {"studded leather armour"},
    {"chainmail armour"},
    {"scale mail armour"},
    {"heavy body suit"},
    {"plate mail armour"},
    {"full plate armour"},
    {"adamantine armour"},
    {"dwarven full plate armour"},
    {"dragonplate armour"},
};

// The kind whose first instance gives the word's size class, or none.
const ItemKindRow* sized_kind(std::string_view word) {
  // This table is tried first and a hit settles the matter: whatever find_kind gives is returned,
  // without going on to the second search.
  for (const SizeWord& w : size_words)
    if (w.word == word) return find_kind(w.kind.empty() ? w.word : w.kind);
  // Jewellery and clothes are matched by kind name, so a new kind in either category is found
  // without a row in size_words.
  for (const ItemKindRow& kind : item_kinds())
    if ((kind.category == ItemCategory::jewellery || kind.category == ItemCategory::clothes) && kind.name == word)
      return &kind;
  return nullptr;
}

}  // namespace

// Null for an id without a place, so test it before use. Each call searches afresh and gives
// access to the live number, not a copy.
int* container_load(std::string_view id) { return place_of(id).load; }
int* container_capacity(std::string_view id) { return place_of(id).capacity; }

// A target without a load place is skipped silently. Capacity is not compared here, so a caller
// that must respect the limit has to check it beforehand. With a load of 4 and a moved size of 3,
// the load becomes 7.
void add_to_container_load() {
  if (int* load = container_load(containers_state.target_container)) *load += containers_state.moved_item_size;
}

// Cancels an earlier add only if target_container and moved_item_size hold the same values as they
// did then: 7 less 3 gives 4 again.
void remove_from_container_load() {
  if (int* load = container_load(containers_state.target_container)) *load -= containers_state.moved_item_size;
}

int lookup_item_size(std::string_view word) {
  if (world.gm_mode == 1) print("item = ", word, "\n");
  const ItemKindRow* kind = sized_kind(word);
  int size = 0;
  // Instance 0 stands for the whole kind. The generic lambda accepts whatever record type the kind
  // is kept in, and size stays 0 if it is not run.
  if (kind) with_instance(*kind, 0, [&](const auto& record) { size = record.size; });
  // Zero doubles as the failure mark, so an unknown word and a record whose size is 0 end in the
  // same error.
  if (size == 0) {
    print(dye_red("Error: item size check failed. Item not found."), "\n");
    return 0;
  }
  // Written only on success. After a failure item_size still holds its previous value, so callers
  // have to go by the returned 0.
  containers_state.item_size = size;
  return size;
}
