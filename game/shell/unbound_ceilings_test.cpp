// The rows still unbound, owner by owner, held under a ceiling that only comes down as subsystems bind their rows.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "shell/command_registry.h"

namespace {

struct UnboundCeiling {
  std::string_view owner;
  int most;
};

// Lower a ceiling in the same change that binds rows; an owner not listed may leave none unbound.
constexpr auto unbound_ceilings = std::to_array<UnboundCeiling>({
    {"crime", 0},
    {"farming", 0},

});

std::map<std::string_view, std::string> unbound_rows_by_owner(std::map<std::string_view, int>& counts) {
  std::map<std::string_view, std::string> lists;
  auto rows = command_table();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (command_handlers(static_cast<int>(i)).action) continue;
    ++counts[rows[i].owner];
    lists[rows[i].owner] += " " + std::to_string(rows[i].position) + ":" + std::string(rows[i].id);
  }
  return lists;
}

TEST(CommandRegistry, UnboundRowsByOwner) {
  std::map<std::string_view, int> counts;
  auto lists = unbound_rows_by_owner(counts);
  std::map<std::string_view, int> ceilings;
  for (const auto& c : unbound_ceilings) EXPECT_TRUE(ceilings.emplace(c.owner, c.most).second) << c.owner << " listed twice";
  for (const auto& [owner, most] : ceilings) {
    const int count = counts[owner];
    EXPECT_LE(count, most) << owner << " has " << count << " unbound rows, more than its ceiling " << most << ":"
                           << lists[owner];
    EXPECT_GE(count, most) << owner << " has only " << count << " unbound rows: lower its ceiling from " << most
                           << " to " << count << (count == 0 ? " (remove its row)" : "");
  }
  for (const auto& [owner, count] : counts) {
    EXPECT_TRUE(ceilings.contains(owner)) << owner << " has " << count << " unbound rows and no ceiling:" << lists[owner];
  }
}

}  // namespace
