// The person, townsfolk, spell, prayer, roar and burglary pools, and the townsfolk kinds written at start-up.
#include "world/people.h"

#include <string_view>

#include "platform/state.h"

namespace {

struct TownsfolkKindRow {
  std::string_view kind;
  int awareness;
};

// Records 4 to 39, in this order.
constexpr std::array<TownsfolkKindRow, 36> townsfolk_kind_rows{{
    {"elderly male villager", 2},
    {"elderly female villager", 4},
    {"teenage boy", 20},
    {"young man", 12},
    {"young woman", 16},
    {"nobleman", 38},
    {"noblewoman", 42},
    {"town guard", 50},
    {"night watchman", 75},
    {"castle guard", 100},
    {"spotty farmer", 10},
    {"tired farmer", 8},
    {"happy farmer", 12},
    {"baker", 15},
    {"blacksmith apprentice", 20},
    {"excited merchant", 30},
    {"old merchant", 38},
    {"young merchant", 34},
    {"tall fisherman", 16},
    {"small fisherman", 12},
    {"bard", 22},
    {"old beggar", 5},
    {"one legged beggar", 3},
    {"one armed beggar", 2},
    {"elderly priest", 28},
    {"young priest", 18},
    {"spotty teenage boy", 20},
    {"long haired teenage boy", 22},
    {"teenage girl", 24},
    {"handsome young man", 26},
    {"ugly young man", 14},
    {"beautiful young woman", 22},
    {"plain young woman", 16},
    {"old bearded servant", 38},
    {"young female servant", 20},
    {"middle aged male servant", 16},
}};
constexpr int first_townsfolk_kind_record = 4;

struct PetRow {
  int record;
  int skittishness;
  std::string_view kind;  // the name the room listing finds the roaming animal by
};
constexpr std::array<PetRow, 6> pet_rows{{{40, 1, "small dog"},
                                          {41, 2, "kitten"},
                                          {66, 3, "chicken"},
                                          {42, 4, "rabbit"},
                                          {43, 5, "squirrel"},
                                          {44, 6, "owl"}}};

}  // namespace

BRV_STATE(NpcPool, npcs)
BRV_STATE(DragonRecord, dragon)
BRV_STATE(TownsfolkPool, townsfolk)
BRV_STATE(SpellPool, spells)
BRV_STATE(PrayerPool, prayers)
BRV_STATE(RoarAbilityPool, roar_abilities)
BRV_STATE(BurglaryHousePool, burglary_houses)

void init_townsfolk_kinds() {
  mohrt.reputation = 1;
  mohrt.npc_room = "spaceship";
  mohrt.npc_value1 = 35;
  for (std::size_t i = 0; i < townsfolk_kind_rows.size(); ++i) {
    townsfolk[first_townsfolk_kind_record + static_cast<int>(i)].awareness = townsfolk_kind_rows[i].awareness;
  }
  for (const PetRow& pet : pet_rows) {
    townsfolk[pet.record].skittishness = pet.skittishness;
    townsfolk[pet.record].townsfolk_kind = std::string(pet.kind);
  }
  for (std::size_t i = 0; i < townsfolk_kind_rows.size(); ++i) {
    townsfolk[first_townsfolk_kind_record + static_cast<int>(i)].townsfolk_kind =
        std::string(townsfolk_kind_rows[i].kind);
  }
}
