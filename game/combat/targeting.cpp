// Facing a creature: by command, automatically after a kill or retreat, within each family, and the presence check.
#include <algorithm>
#include <array>
#include <string>

#include "combat/fight.h"
#include "combat/fight_state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// The nearest taking-part instance of a kind (earliest letter on ties), or none when none takes part.
CreatureRecord* nearest_present(CreatureFamily family, int kind_index) {
  CreatureRecord* best = nullptr;
  for (CreatureRecord& r : kind_pool(family, kind_index))
    if (r.present == 1 && (!best || r.distance < best->distance)) best = &r;
  return best;
}

// Ends every engagement, engages `target` and says so; within a family the boss rat is "the boss rat".
void face_instance(CreatureFamily family, CreatureRecord& target, bool within_family = false) {
  disengage_all_creatures();
  target.engaged = "yes";
  player.engaged_with = std::string(traits(family).word);
  enemy_record(family).engaged = "yes";
  if (family == CreatureFamily::corvin_slate) print("You turn to face Corvin Slate.\n");
  else if (within_family && target.name == "boss rat") print("You turn to face the boss rat.\n");
  else print("You turn to face a ", target.name, ".\n");
  fight_state.facing_flag = 2;
}

// In developer mode the third and fourth kinds of each family tell when their third instance was faced; the later
// families write the kind's blanks as underscores.
void third_instance_line(CreatureFamily family, int kind_index, const CreatureRecord& target) {
  if (world.gm_mode != 1 || (kind_index != 2 && kind_index != 3)) return;
  const auto pool = kind_pool(family, kind_index);
  if (pool.size() < 3 || &target != &pool[2]) return;
  constexpr std::array<CreatureFamily, 3> underscored{CreatureFamily::demon, CreatureFamily::humanoid,
                                                      CreatureFamily::manimal};
  std::string label = target.name;
  if (std::ranges::find(underscored, family) != underscored.end()) std::ranges::replace(label, ' ', '_');
  print(dye_light_yellow(label + " c engaged = "), target.engaged, "\n");
}

// In developer mode facing the first space rat shows both families' current-enemy marks.
void first_space_rat_line(CreatureFamily family, int kind_index, const CreatureRecord& target) {
  if (world.gm_mode != 1 || family != CreatureFamily::rat || kind_index != 0) return;
  if (&target != &kind_pool(family, kind_index)[0]) return;
  print(dye_yellow("test face rat, goblin = "), enemy_record(CreatureFamily::goblin).engaged,
        "- rat = ", enemy_record(CreatureFamily::rat).engaged, "\n");
}

}  // namespace

void face_kind(CreatureFamily family, int kind_index) {
  CreatureRecord* target = nearest_present(family, kind_index);
  if (!target) {
    if (fight_state.suppress_not_here_message != 2) print("This creature is not here.\n");
    return;
  }
  face_instance(family, *target);
  first_space_rat_line(family, kind_index, *target);
}

void auto_face_kind(CreatureFamily family, int kind_index) {
  CreatureRecord* target = player.engaged_with == "no" ? nearest_present(family, kind_index) : nullptr;
  if (!target) {
    if (family == CreatureFamily::corvin_slate) {
      check_creatures_present();
      if (world.gm_mode == 1) print(dye_yellow("player OUT OF COMBAT, engaged = no\n"));
    }
    fight_state.facing_flag = 1;
    return;
  }
  face_instance(family, *target);
  third_instance_line(family, kind_index, *target);
}

void auto_face_next_target() {
  if (world.gm_mode == 1) print(dye_yellow("in combat = "), fight_state.facing_flag, "\n");
  for (CreatureFamily f : targeting_order()) {
    for (std::size_t k = 0; k < family_kind_names(f).size(); ++k) {
      auto_face_kind(f, static_cast<int>(k));
      if (fight_state.facing_flag == 2) return;
    }
  }
}

void check_creatures_present() {
  for (CreatureFamily f : targeting_order())
    for (const CreatureRecord& r : family_records(f).instances())
      if (r.present != 0) return;
  player.engaged_with = "no";
  fight_state.facing_flag = 1;
}

void auto_face_any(CreatureFamily family) {
  for (std::size_t k = 0; k < family_kind_names(family).size(); ++k) {
    CreatureRecord* target = nearest_present(family, static_cast<int>(k));
    if (!target) continue;
    face_instance(family, *target, true);
    return;
  }
}

void auto_face_all_families() {
  for (CreatureFamily f : targeting_order())
    if (f != CreatureFamily::corvin_slate) auto_face_any(f);
}
