// Every row of the command table has its owner's action bound; an unbound row would fall through to "Computer says no."
#include <gtest/gtest.h>

#include <string>

#include "commands/command_registry.h"

namespace {

TEST(CommandRegistry, EveryRowIsBound) {
  std::string unbound;
  auto rows = command_table();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (command_handlers(static_cast<int>(i)).action) continue;
    unbound +=
        " " + std::string(rows[i].owner) + " " + std::to_string(rows[i].position) + ":" + std::string(rows[i].id);
  }
  EXPECT_EQ(unbound, "");
}

}  // namespace
