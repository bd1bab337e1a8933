// The skill table: group, screen label and the level, progress and learning load fields of every skill.
#include "world/skill_table.h"

#include <algorithm>

// Ties every skill to its three fields in the player record through member pointers, so screens
// and timers can walk one table instead of naming fields. The macro pastes the field names from
// one word: blaster gives skill_blaster, skill_blaster_progress and skill_blaster_learning.
// Compile-time checks hold the group sizes and the row order, and skills_of depends on both to cut
// out a group as one span. The table stores no values; reads and writes go to the global player.
#define BRV_SKILL(group, label, name) \
  SkillEntry { \
    SkillSet::group, label, &PlayerRecord::skill_##name, &PlayerRecord::skill_##name##_progress, \
        &PlayerRecord::skill_##name##_learning \
  }

constexpr std::array<SkillEntry, skill_count> skill_table = {
    BRV_SKILL(weapon, "Backstab", backstab),
    BRV_SKILL(weapon, "Blaster", blaster),
    BRV_SKILL(weapon, "Blunt", blunt),
    BRV_SKILL(weapon, "Daggers", daggers),
    BRV_SKILL(weapon, "Heavy Blaster", heavy_blaster),
    BRV_SKILL(weapon, "Heavy Crossbow", heavy_crossbow),
    BRV_SKILL(weapon, "Large Axe", large_axe),
    BRV_SKILL(weapon, "Light Crossbow", light_crossbow),
    BRV_SKILL(weapon, "Longbow", longbow),
    BRV_SKILL(weapon, "One-handed Edged", one_handed_edged),
    BRV_SKILL(weapon, "Polearms", polearms),
    BRV_SKILL(weapon, "Shortbow", shortbow),
    BRV_SKILL(weapon, "Short Sword", short_sword),
    BRV_SKILL(weapon, "Small Axe", small_axe),
    BRV_SKILL(weapon, "Staff", staff),
    BRV_SKILL(weapon, "Two-handed Blunt", two_handed_blunt),
    BRV_SKILL(weapon, "Two-handed Edged", two_handed_edged),
    BRV_SKILL(weapon, "Unarmed", unarmed),
    BRV_SKILL(defensive, "Evasion", evasion),
    BRV_SKILL(defensive, "Heavy Armour", heavy_armour),
    BRV_SKILL(defensive, "Large Shield", large_shield),
    BRV_SKILL(defensive, "Light Armour", light_armour),
    BRV_SKILL(defensive, "Massive Armour", massive_armour),
    BRV_SKILL(defensive, "Medium Armour", medium_armour),
    BRV_SKILL(defensive, "Parry", parry),
    BRV_SKILL(defensive, "Small Shield", small_shield),
    BRV_SKILL(general, "Climbing", climbing),
    BRV_SKILL(general, "Disarm", disarm),
    BRV_SKILL(general, "First Aid", first_aid),
    BRV_SKILL(general, "Forage", forage),
    BRV_SKILL(general, "Hiding", hiding),
    BRV_SKILL(general, "Lockpick", lockpick),
    BRV_SKILL(general, "Perception", perception),
    BRV_SKILL(general, "Sneak", sneak),
    BRV_SKILL(general, "Stealing", stealing),
    BRV_SKILL(general, "Swimming", swimming),
    BRV_SKILL(general, "Fishing", fishing),
    BRV_SKILL(lore, "Alchemy", alchemy),
    BRV_SKILL(lore, "Animal_lore", animal_lore),
    BRV_SKILL(lore, "Appraisal", appraisal),
    BRV_SKILL(lore, "Artificing", artificing),
    BRV_SKILL(lore, "Blacksmithing", blacksmithing),
    BRV_SKILL(lore, "Farming", farming),
    BRV_SKILL(lore, "Scholarship", scholarship),
    BRV_SKILL(lore, "Trading", trading),
    BRV_SKILL(lore, "Woodcrafting", woodcrafting),
    BRV_SKILL(magic, "Fire", fire),
    BRV_SKILL(magic, "Holy", holy),
    BRV_SKILL(magic, "Earth", earth),
    BRV_SKILL(magic, "Shadow", shadow),
    BRV_SKILL(magic, "Spirit", spirit),
    BRV_SKILL(magic, "Wind", wind),
    BRV_SKILL(magic, "Magical Items", magical_items),
};

#undef BRV_SKILL

namespace {

// Runs at compile time for the checks below and at run time for the length of a span.
constexpr size_t count_in(SkillSet g) {
  return static_cast<size_t>(
      std::count_if(skill_table.begin(), skill_table.end(), [g](const SkillEntry& s) { return s.group == g; }));
}
// The sizes add up to 18 + 8 + 11 + 9 + 7 = 53, which is skill_count. Adding a skill means
// changing its group's number here as well.
static_assert(count_in(SkillSet::weapon) == 18 && count_in(SkillSet::defensive) == 8 &&
              count_in(SkillSet::general) == 11 && count_in(SkillSet::lore) == 9 && count_in(SkillSet::magic) == 7);

// Each group's rows stand together in the table.
constexpr bool groups_contiguous() {
  // Asks for more than contiguity: the groups must follow the order of the enum. This also catches
  // a dropped weapon row, where the empty last entry counts as weapon and keeps the total at 18
  // but stands after magic.
  for (size_t i = 1; i < skill_table.size(); ++i) {
    if (static_cast<int>(skill_table[i].group) < static_cast<int>(skill_table[i - 1].group)) return false;
  }
  return true;
}
static_assert(groups_contiguous());

}  // namespace

// Starts at the group's first row and takes as many rows as the group has. For general that is
// index 26, after 18 weapon and 8 defensive rows, and 11 rows up to Fishing.
std::span<const SkillEntry> skills_of(SkillSet group) {
  auto first =
      std::find_if(skill_table.begin(), skill_table.end(), [group](const SkillEntry& s) { return s.group == group; });
  return {first, count_in(group)};
}

// Compares member pointers, not values, so two skills at the same level are never confused. A
// progress or learning field finds nothing.
const SkillEntry* skill_by_level(int PlayerRecord::*level) {
  for (const auto& s : skill_table) {
    if (s.level == level) return &s;
  }
  return nullptr;
}

void tick_cooldowns(int step) {
  for (const SkillEntry& skill : skill_table) {
    // Fishing is known by its level field, so a changed label would not affect the skip.
    if (skill.level == &PlayerRecord::skill_fishing) continue;
    int& load = skill_learning(skill);
    load -= step;
    // A load of 3 with a step of 5 goes to -2 and is brought back to 0.
    if (load < 0) load = 0;
  }
}
