// The key fuzzer: its cases are fixed by the seed, and its first seeds pass through the real line editor.
#include "tests/fuzz/key_fuzz.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(KeyFuzz, TheSeedFixesTheKeysAndTheWindowsAndTheOldSixByteFormComesFirst) {
  const std::vector<fuzz::KeyCase> fixed = fuzz::key_cases(0);
  ASSERT_FALSE(fixed.empty());
  EXPECT_EQ(fixed.front().keys, "\xfc\xb4\xa2\x8f\x81\xa2\r");
  for (unsigned seed : {1u, 2u, 4000000000u}) {
    const std::vector<fuzz::KeyCase> cases = fuzz::key_cases(seed);
    const std::vector<fuzz::KeyCase> again = fuzz::key_cases(seed);
    ASSERT_EQ(cases.size(), again.size());
    for (size_t i = 0; i < cases.size(); ++i) {
      EXPECT_EQ(cases[i].keys, again[i].keys);
      EXPECT_EQ(cases[i].line, again[i].line);
      // A seed replays on the windows it ran on.
      EXPECT_EQ(cases[i].size, again[i].size);
      EXPECT_EQ(cases[i].resized, again[i].resized);
      EXPECT_EQ(cases[i].resize_at, again[i].resize_at);
      EXPECT_LE(cases[i].resize_at, cases[i].keys.size());
      // One line each: Enter only at the end, outside a paste.
      EXPECT_TRUE(cases[i].keys.back() == '\r' || cases[i].keys.back() == '\n');
    }
    EXPECT_NE(cases.front().keys, fuzz::key_cases(seed + 1).front().keys);
  }
}

TEST(KeyFuzz, TheFixedCasesAndTheFirstSeedsPass) {
  // brv_fuzz_keys_short types hundreds of seeds under the sanitizers; these keep the plain build honest too.
  fuzz::KeyTerminal terminal;
  ASSERT_TRUE(terminal.ready());
  for (unsigned seed = 0; seed <= 20; ++seed) {
    const fuzz::KeyOutcome out = terminal.play(seed);
    EXPECT_TRUE(out.passed) << out.failure;
    EXPECT_EQ(out.lines, static_cast<long long>(fuzz::key_cases(seed).size()));
  }
}

}  // namespace
