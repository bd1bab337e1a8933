// The skills file's groups, rows, value texts and the learning ladder.
#include "mapper_link/skills_file.h"

#include <cmath>

#include "platform/files.h"
#include "tests/harness/game_test.h"

namespace {

class SkillsFileTest : public harness::GameTest {
 protected:
  std::string file() { return platform::read_file(skills_file_name).value_or("<missing>"); }
};

TEST_F(SkillsFileTest, RowsAndValues) {
  std::vector<SkillGroup> groups = {
      {"Mind Status", {{"Mind Status", 0, 0, "Totally Clear"}}},
      {"Weapon Skills",
       {{"Backstab", 3, 7, "Learning"},
        {"Blaster", 12, 45, "Hazy"},
        {"Blunt", 5, 0, "Clear"},
        {"Daggers", 0, 40, "Thoughtful"},
        {"Unarmed", 0, 0, "Mind frozen"}}},
      {"Defensive Skills", {{"Evasion", 0, 0, "Clear"}}},
      {"Empty", {}},
  };
  write_skills_file(groups);
  EXPECT_EQ(file(),
            "Mind Status\n"
            "Mind Status -------- Totally Clear\n"
            "\n"
            "Weapon Skills\n"
            "Backstab -------- 3.07 ------ Learning\n"
            "Blaster -------- 12.45 ------ Hazy\n"
            "Blunt -------- 5.00 ------ Clear\n"
            "Daggers -------- 0.40 ------ Thoughtful\n"
            "\n"
            "Defensive Skills\n"
            "\n");
}

TEST_F(SkillsFileTest, EmptyMindStatusLeavesOutItsRow) {
  write_skills_file({{"Mind Status", {{"Mind Status", 0, 0, ""}}}});
  EXPECT_EQ(file(), "Mind Status\n\n");
}

TEST_F(SkillsFileTest, LearningLadder) {
  struct Case {
    double load;
    std::string_view text;
  };
  const Case cases[] = {{225, "Mind frozen"}, {210, "Mind frozen"}, {209, "Mind foggy"}, {180, "Mind foggy"},
                        {150, "Hazy"},        {120, "Deep in thought"}, {90, "Concentrating"},
                        {60, "Contemplating"}, {30, "Thoughtful"}, {29, "Learning"},  {1, "Learning"},
                        {0, "Clear"},          {0.5, "Unknown"},   {-1, "Unknown"},   {std::nan(""), "Unknown"}};
  for (const auto& c : cases) EXPECT_EQ(mind_status_text(c.load), c.text) << c.load;
}

}  // namespace
