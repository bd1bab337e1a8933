// The weapon skill a landed hit trains, chosen by the kind of weapon held in the main hand.
#include <array>
#include <string_view>

#include "character/training.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

struct WeaponSkillRow {
  std::string_view kind;
  bool whole_kind;  // every instance of the kind, or only the named one
  void (*train)();
};

// Tested in this order; the first that holds a weapon in the main hand trains.
constexpr std::array weapon_skill_rows = std::to_array<WeaponSkillRow>({
    {"longsword", true, train_one_handed_edged},
    {"electrified longsword", true, train_one_handed_edged},
    {"elven longsword", true, train_one_handed_edged},
    {"player crafted sword", true, train_one_handed_edged},
    {"dagger", true, train_daggers},
    {"rusty dagger", true, train_daggers},
    {"mithril dagger", true, train_daggers},
    {"player crafted dagger", true, train_daggers},
    {"hand axe", true, train_small_axe},
    {"player crafted small axe", true, train_small_axe},
    {"war axe", true, train_large_axe},
    {"dwarven greataxe", true, train_large_axe},
    {"player crafted large axe", true, train_large_axe},
    {"spear", true, train_polearms},
    {"adamantine spear", true, train_polearms},
    {"quarterstaff", true, train_polearms},
    {"mage staff", true, train_polearms},
    {"player crafted polearm", true, train_polearms},
    {"farming tools", true, train_polearms},
    {"player crafted mace", true, train_blunt},
    {"blaster 1a", false, train_blaster},
    {"heavy blaster 1a", false, train_heavy_blaster},
    {"shortbow", true, train_shortbow},
    {"longbow", true, train_longbow},
    {"light crossbow", true, train_light_crossbow},
    {"heavy crossbow", true, train_heavy_crossbow},
});

// An instance id is the kind, a space and a number-letter suffix ("longsword 1a").
bool of_kind(const WeaponRecord& w, std::string_view kind) {
  std::string_view id = w.id;
  const size_t space = id.rfind(' ');
  return space != std::string_view::npos && id.substr(0, space) == kind;
}

bool held_in_main_hand(const WeaponSkillRow& row) {
  for (const auto& w : weapons) {
    if (w.location != "in main hand") continue;
    if (row.whole_kind ? of_kind(w, row.kind) : w.id == row.kind) return true;
  }
  return false;
}

}  // namespace

void train_wielded_weapon_skill() {
  if (training.weapon_training_skip == 2) {
    training.weapon_training_skip = 1;
    return;
  }
  weapon_training_value_transfer();
  if (player.main_hand_used == 0) {
    train_unarmed();
    return;
  }
  for (const auto& row : weapon_skill_rows) {
    if (held_in_main_hand(row)) {
      row.train();
      return;
    }
  }
}
