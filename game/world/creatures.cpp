// The creature pools: construction with the record defaults, lookup by instance name and the template copy.
#include "world/creatures.h"

#include <algorithm>
#include <string>

#include "platform/state.h"
#include "world/creature_kinds.h"

namespace {

// Builds the creature pools and finds records in them by family and number, by instance name or by
// kind name. Each pool is filled with default records, and its counts come from the kind
// catalogue. The lookups share one layout: an instance's slot is its kind's place times five plus
// its letter's place. Results point into the global state, so a change through them lasts. The
// villain has no catalogue row, so the name lookups handle it first.
void build_creatures(CreatureState& state) {
  state = CreatureState{};
  for (int f = 0; f < creature_family_count; ++f) {
    CreatureFamilyRecords& family = state.families[f];
    const auto which = static_cast<CreatureFamily>(f);
    if (which == CreatureFamily::corvin_slate) {
      family.kind_count = 1;
      family.instance_count = 1;
      family.engaged[0] = "";
      continue;
    }
    family.kind_count = static_cast<int>(family_kinds(which).size());
    family.instance_count = family.kind_count * instances_per_kind;
    // Trimming shortens the pool at its end, so it is the last rat kind that keeps 1a alone; the
    // boss rat has to stay last among the rats.
    if (which == CreatureFamily::rat) family.instance_count -= instances_per_kind - 1;  // the boss rat is 1a only
    for (int k = 0; k < family.kind_count; ++k) family.engaged[k] = "no";
  }
}

}  // namespace

BRV_STATE_INIT(CreatureState, creatures, build_creatures)

CreatureRecord& creature_instance(CreatureFamily family, int kind, int letter) {
  CreatureFamilyRecords& records = family_records(family);
  // Kind 2, letter 3 gives slot 13. Nothing is range-checked here, so the caller must keep the
  // slot below the family's instance_count.
  const int index = kind * instances_per_kind + letter;
  return records.instances()[index];
}

CreatureRecord* find_creature(std::string_view id) {
  if (id == "corvin slate") return &corvin_slate_records.pool[0];
  for (int f = 0; f < creature_family_count; ++f) {
    const auto family = static_cast<CreatureFamily>(f);
    const auto kinds = family_kinds(family);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      const std::string_view name = kinds[k].name;
      // The three extra characters are a space and a two-character letter: "feral rat 1a" has 12,
      // its kind name 9. Testing the size first keeps the later index inside the string.
      if (id.size() != name.size() + 3 || id.substr(0, name.size()) != name || id[name.size()] != ' ') continue;
      const std::string_view letter = id.substr(name.size() + 1);
      for (int l = 0; l < instances_per_kind; ++l) {
        const int index = static_cast<int>(k) * instances_per_kind + l;
        // The count check refuses "boss rat 1b": that slot exists in the fixed array but is not an
        // instance.
        if (letter == instance_letters[l] && index < family_records(family).instance_count) {
          return &family_records(family).pool[index];
        }
      }
    }
  }
  return nullptr;
}

std::span<CreatureRecord> kind_instances(std::string_view kind) {
  const auto place = creature_kind_place(kind);
  if (!place) return {};
  auto all = family_records(place->family).instances();
  const std::size_t first = static_cast<std::size_t>(place->kind) * instances_per_kind;
  if (first >= all.size()) return {};
  // After the trim the last rat kind has one record left, so the length is the smaller of five and
  // what remains.
  return all.subspan(first, std::min<std::size_t>(instances_per_kind, all.size() - first));
}

std::string* kind_engaged(std::string_view kind_name) {
  if (kind_name == "corvin slate") return &corvin_slate_engaged;
  const auto place = creature_kind_place(kind_name);
  return place ? &family_records(place->family).engaged[place->kind] : nullptr;
}

// Both references start null and must be set before this call. Room, engaged flag, spell charges,
// hide skill, kill experience and potions stay as they were in the current creature.
void copy_creature_template() {
  const CreatureRecord& from = *creatures.creature_template;
  CreatureRecord& to = *creatures.current_creature;
  to.attack = from.attack;
  to.attack_base = from.attack_base;
  to.health = from.health;
  to.health_max = from.health_max;
  to.health_base = from.health_base;
  to.defense = from.defense;
  to.defense_base = from.defense_base;
  to.damage = from.damage;
  to.damage_base = from.damage_base;
  to.armour = from.armour;
  to.armour_base = from.armour_base;
  to.perception = from.perception;
  to.perception_base = from.perception_base;
  to.retreat_skill = from.retreat_skill;
  to.level = from.level;
  to.family = from.family;
  to.name = from.name;
}
