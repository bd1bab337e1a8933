// Formatting the skill groups and the learning ladder of the skills file.
#include "mapper_link/skills_file.h"

#include <algorithm>
#include <cstdio>

#include "character/screens.h"
#include "mapper_link/status_files.h"

namespace {

std::string whole_number(double value) { return std::to_string(static_cast<long long>(value)); }

// Level and progress joined by a point, the progress always in two digits: 3.07, 12.45, 5.00.
std::string skill_value_text(double level, double progress) {
  if (progress == 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", level);
    return buffer;
  }
  std::string digits = whole_number(progress);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return whole_number(level) + "." + digits;
}

}  // namespace

std::string mind_status_text(double learning_load) {
  // The skill screens' own words; the ladder tops out at 210, so the cap changes no word.
  if (learning_load >= 1) return std::string(learning_status_word(static_cast<int>(std::min(learning_load, 210.0))));
  if (learning_load == 0) return "Clear";
  return "Unknown";
}

bool write_skills_file(const std::vector<SkillGroup>& groups) {
  std::string text;
  for (const auto& group : groups) {
    if (group.rows.empty()) continue;
    text += group.title + "\n";
    for (const auto& row : group.rows) {
      if (row.level != 0 || row.progress != 0) {
        text += row.name + " -------- " + skill_value_text(row.level, row.progress) + " ------ " + row.status + "\n";
      } else if (row.name == "Mind Status" && !row.status.empty()) {
        text += row.name + " -------- " + row.status + "\n";
      }
    }
    text += "\n";
  }
  return write_status_file(skills_file_name, text);
}
