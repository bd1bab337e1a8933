// The items' part of the look-at command: the carried things with texts of their own, then the held-item words.
#include <string_view>

#include "items/held_items.h"
#include "items/things.h"
#include "locations/look_at.h"

namespace {

struct OwnText {
  std::string_view word;
  void (*look)();
};

// These print whether or not the thing is held, unless their routine tests a hand itself.
constexpr OwnText own_texts[] = {
    {"thornwick cloak", look_at_thornwick_cloak},
    {"dusty alchemy recipe", look_at_dusty_alchemy_recipe},
    {"worn alchemy recipe", look_at_worn_alchemy_recipe},
    {"old alchemy recipe", look_at_old_alchemy_recipe},
    {"thornwick spellbook", look_at_thornwick_spellbook},
    {"medipack", look_at_medipack},
    {"lantern", look_at_lantern},
    {"glow orb", look_at_glow_orb},
    {"healing salve", look_at_healing_salve},
    {"common bandages", look_at_common_bandages},
    {"expert bandages", look_at_expert_bandages},
    {"elven bandages", look_at_elven_bandages},
    {"worn chest", look_at_worn_chest},
    {"old oak chest", look_at_old_oak_chest},
    {"tarnished chest", look_at_tarnished_chest},
    {"dented chest", look_at_dented_chest},
    {"iron banded chest", look_at_iron_banded_chest},
};

bool item_look(ItemLookStep step, std::string_view word) {
  if (step == ItemLookStep::own_text) {
    for (const OwnText& row : own_texts) {
      if (row.word == word) {
        row.look();
        return true;
      }
    }
    return false;
  }
  const auto category = select_item_record(word);
  if (!category) return false;
  const bool armour_or_weapon = *category == ItemCategory::armour || *category == ItemCategory::weapon;
  if ((step == ItemLookStep::armour_or_weapon) != armour_or_weapon) return false;
  describe_held_item(*category, word);
  return true;
}

const ItemLookPlug plug(item_look);

}  // namespace
