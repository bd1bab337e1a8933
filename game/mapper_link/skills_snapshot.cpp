// Building the skills file's groups from the player's skills and the mind status.
#include "character/character_state.h"
#include "character/mind.h"
#include "mapper_link/skill_file_rows.h"
#include "mapper_link/skills_file.h"
#include "world/globals.h"

// Turns the player's skills into titled groups and hands them to write_skills_file. The mind
// status is refreshed first, because its text is copied into the first group.
void write_skills_snapshot() {
  update_mind_status();
  std::vector<SkillGroup> groups;
  groups.push_back({"Mind Status", {{"Mind Status", 0, 0, character.mind_status}}});
  for (const auto& row : skill_file_rows()) {
    // Only the last group is compared, so the table must keep equal titles together.
    if (groups.back().title != row.group_title) groups.push_back({std::string(row.group_title), {}});
    groups.back().rows.push_back({std::string(row.name), static_cast<double>(player.*row.level),
                                  static_cast<double>(player.*row.progress), mind_status_text(player.*row.learning)});
  }
  write_skills_file(groups);
}
