// The stat transfers over a family's instances, first match in pool order, with their developer lines.
#include "combat/stat_transfers.h"

#include <string>
#include <string_view>

#include "combat/families.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

bool developer_mode() { return world.gm_mode == 1; }

void value_before(std::string_view lead, int value) {
  if (developer_mode() && !lead.empty()) print(dye_red_string(std::string(lead) + std::to_string(value) + "\n"));
}

// No instance matched: the destination keeps what an earlier creature left there.
void none_found(CreatureFamily family, std::string_view value) {
  if (developer_mode())
    print(dye_red_string(std::string(traits(family).name_part) + " " + std::string(value) + " transfer done\n"));
}

CreatureRecord* first_searching(CreatureFamily family) {
  for (CreatureRecord& r : family_records(family).instances())
    if (r.turn_state == 4) return &r;
  return nullptr;
}

}  // namespace

void transfer_damage(CreatureFamily family) {
  CreatureRecord& record = enemy_record(family);
  value_before(traits(family).damage_before_debug, record.damage);
  if (const CreatureRecord* r = first_acting(family)) record.damage = r->damage;
  else none_found(family, "damage");
}

void transfer_health(CreatureFamily family) {
  if (const CreatureRecord* r = first_engaged(family)) enemy_record(family).health = r->health;
  else none_found(family, "health");
}

void transfer_defense_and_armour(CreatureFamily family) {
  // The armour's own transfer says nothing when it finds none.
  if (const CreatureRecord* r = first_engaged(family)) {
    enemy_record(family).defense = r->defense;
    enemy_record(family).armour = r->armour;
  } else {
    none_found(family, "defense");
  }
}

void transfer_perception(CreatureFamily family) {
  value_before("enemy perception before = ", fight_state.enemy_perception);
  if (const CreatureRecord* r = first_searching(family)) fight_state.enemy_perception = r->perception;
  else none_found(family, "perception");
}
