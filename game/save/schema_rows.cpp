// The shared runs of the blocks: skill triples through the skill table.
#include "save/schema_rows.h"

#include "world/skill_table.h"

void skill_rows(SchemaRows& rows, FieldKind kind, int PlayerRecord::*level) {
  const SkillEntry* skill = skill_by_level(level);
  if (!skill) throw std::logic_error("save schema: a skill outside the skill table");
  // The getters below capture nothing and receive only an index, so each row stores the skill's
  // position in the table.
  const int at = static_cast<int>(skill - skill_table.data());
  // Level, progress and learning take three consecutive lines in this order; only the level
  // carries a bound.
  rows.scaled(
      kind, [](int i) -> int& { return skill_level(skill_table[i]); }, at, bound_of(skill_limit));
  rows.scaled(
      kind, [](int i) -> int& { return skill_progress(skill_table[i]); }, at);
  rows.scaled(
      kind, [](int i) -> int& { return skill_learning(skill_table[i]); }, at);
}
