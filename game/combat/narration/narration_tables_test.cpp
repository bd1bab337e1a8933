// Checks over every narration table: catalogued with its own count, store and record, and every cell written out.
#include <gtest/gtest.h>

#include <string>

#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

std::string joined(const Cell& cell) {
  std::string text;
  for (std::string_view piece : cell) text += piece;
  return text;
}

TEST(NarrationTables, EveryTableIsCataloguedAndEveryCellEndsItsLines) {
  for (const NarrationTable* table : narration_tables()) {
    EXPECT_TRUE(catalogued(*table)) << table->routine;
    for (int v = 0; v < table->variant_count(); ++v)
      for (int band = 1; band <= band_count; ++band) {
        const std::string text = joined(table->cell(v, band));
        ASSERT_FALSE(text.empty()) << table->routine << " " << v << " " << band;
        EXPECT_EQ(text.back(), '\n') << table->routine << " " << v << " " << band;
      }
  }
}

}  // namespace
