// The skills file's groups and rows in file order, each row bound to the three values of its skill.
#include "mapper_link/skill_file_rows.h"

#include <array>

namespace {

// Builds the fixed table that ties each row of the skills file to a group title, a shown name and
// three members of PlayerRecord. The macro pastes one field name into the level, progress and
// learning members, so the three cannot drift apart within a row. The table holds member pointers
// and no values; write_skills_snapshot walks it through skill_file_rows and applies the pointers
// to the player. A misspelt field fails to compile.
#define BRV_FILE_SKILL(group, name, field) \
  SkillFileRow { \
    group, name, &PlayerRecord::skill_##field, &PlayerRecord::skill_##field##_progress, \
        &PlayerRecord::skill_##field##_learning \
  }

// The order here is the order in the file. Rows of one group must stay together, because the
// snapshot starts a new group whenever the title differs from that of the row before; a stray row
// would print its title twice. Names are not sorted throughout: Fishing follows Swimming, and
// Magical Items closes its group.
constexpr std::array skill_file_table = {
    BRV_FILE_SKILL("Weapon Skills", "Backstab", backstab),
    BRV_FILE_SKILL("Weapon Skills", "Blaster", blaster),
    BRV_FILE_SKILL("Weapon Skills", "Blunt", blunt),
    BRV_FILE_SKILL("Weapon Skills", "Daggers", daggers),
    BRV_FILE_SKILL("Weapon Skills", "Heavy Blaster", heavy_blaster),
    BRV_FILE_SKILL("Weapon Skills", "Heavy Crossbow", heavy_crossbow),
    BRV_FILE_SKILL("Weapon Skills", "Large Axe", large_axe),
    BRV_FILE_SKILL("Weapon Skills", "Light Crossbow", light_crossbow),
    BRV_FILE_SKILL("Weapon Skills", "Longbow", longbow),
    BRV_FILE_SKILL("Weapon Skills", "One-handed Edged", one_handed_edged),
    BRV_FILE_SKILL("Weapon Skills", "Polearms", polearms),
    BRV_FILE_SKILL("Weapon Skills", "Shortbow", shortbow),
    BRV_FILE_SKILL("Weapon Skills", "Short Sword", short_sword),
    BRV_FILE_SKILL("Weapon Skills", "Small Axe", small_axe),
    BRV_FILE_SKILL("Weapon Skills", "Staff", staff),
    BRV_FILE_SKILL("Weapon Skills", "Two-handed Blunt", two_handed_blunt),
    BRV_FILE_SKILL("Weapon Skills", "Two-handed Edged", two_handed_edged),
    BRV_FILE_SKILL("Weapon Skills", "Unarmed", unarmed),
    BRV_FILE_SKILL("Defensive Skills", "Evasion", evasion),
    BRV_FILE_SKILL("Defensive Skills", "Heavy Armour", heavy_armour),
    BRV_FILE_SKILL("Defensive Skills", "Large Shield", large_shield),
    BRV_FILE_SKILL("Defensive Skills", "Light Armour", light_armour),
    BRV_FILE_SKILL("Defensive Skills", "Massive Armour", massive_armour),
    BRV_FILE_SKILL("Defensive Skills", "Medium Armour", medium_armour),
    BRV_FILE_SKILL("Defensive Skills", "Parry", parry),
    BRV_FILE_SKILL("Defensive Skills", "Small Shield", small_shield),
    BRV_FILE_SKILL("General Skills", "Climbing", climbing),
    BRV_FILE_SKILL("General Skills", "Disarm", disarm),
    BRV_FILE_SKILL("General Skills", "First Aid", first_aid),
    BRV_FILE_SKILL("General Skills", "Forage", forage),
    BRV_FILE_SKILL("General Skills", "Hiding", hiding),
    BRV_FILE_SKILL("General Skills", "Lockpick", lockpick),
    BRV_FILE_SKILL("General Skills", "Perception", perception),
    BRV_FILE_SKILL("General Skills", "Sneak", sneak),
    BRV_FILE_SKILL("General Skills", "Stealing", stealing),
    BRV_FILE_SKILL("General Skills", "Swimming", swimming),
    BRV_FILE_SKILL("General Skills", "Fishing", fishing),
    BRV_FILE_SKILL("Lore Skills", "Alchemy", alchemy),
    BRV_FILE_SKILL("Lore Skills", "Animal Lore", animal_lore),
    BRV_FILE_SKILL("Lore Skills", "Appraisal", appraisal),
    BRV_FILE_SKILL("Lore Skills", "Artificing", artificing),
    BRV_FILE_SKILL("Lore Skills", "Blacksmithing", blacksmithing),
    BRV_FILE_SKILL("Lore Skills", "Farming", farming),
    BRV_FILE_SKILL("Lore Skills", "Scholarship", scholarship),
    BRV_FILE_SKILL("Lore Skills", "Trading", trading),
    BRV_FILE_SKILL("Lore Skills", "Woodcrafting", woodcrafting),
    BRV_FILE_SKILL("Magic Skills", "Fire", fire),
    BRV_FILE_SKILL("Magic Skills", "Holy", holy),
    BRV_FILE_SKILL("Magic Skills", "Earth", earth),
    BRV_FILE_SKILL("Magic Skills", "Shadow", shadow),
    BRV_FILE_SKILL("Magic Skills", "Spirit", spirit),
    BRV_FILE_SKILL("Magic Skills", "Wind", wind),
    BRV_FILE_SKILL("Magic Skills", "Magical Items", magical_items),
};

#undef BRV_FILE_SKILL

// The groups hold 18, 8, 11, 9 and 7 rows, 53 together. Adding or dropping a row stops the build
// until this number is changed too; a row swapped for a duplicate would still pass.
static_assert(skill_file_table.size() == 53);

}  // namespace

// The span points at a constant with static lifetime, so callers may keep it and need not copy the
// rows.
std::span<const SkillFileRow> skill_file_rows() { return skill_file_table; }
