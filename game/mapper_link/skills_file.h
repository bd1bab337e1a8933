// The skills file "brv-map-skills.txt": the mind status and five groups of skills for the mapper's skills panel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view skills_file_name = "brv-map-skills.txt";

struct SkillRow {
  std::string name;
  double level = 0;
  double progress = 0;
  std::string status;
};

struct SkillGroup {
  std::string title;
  std::vector<SkillRow> rows;
};

void write_skills_snapshot();
bool write_skills_file(const std::vector<SkillGroup>& groups);
// A skill's own learning state from its learning load.
std::string mind_status_text(double learning_load);
