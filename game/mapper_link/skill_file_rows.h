// The table of the skills file: which skill each row shows, under which group title, in file order.
#pragma once

#include <span>
#include <string_view>

#include "world/player.h"

struct SkillFileRow {
  std::string_view group_title;
  std::string_view name;
  int PlayerRecord::*level;
  int PlayerRecord::*progress;
  int PlayerRecord::*learning;
};

std::span<const SkillFileRow> skill_file_rows();
