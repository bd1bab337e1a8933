// The loader against broken files from a fixed seed: truncated, shuffled, mutated and random files never crash it, and
// a file it refuses leaves the world exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/files.h"
#include "save/save_game.h"
#include "save/save_test_files.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

class LoaderFuzz : public harness::GameTest {
 protected:
  // Every test starts from one valid save in slot 1, kept both as whole text and as separate
  // lines. The base SetUp runs first, and the player and world values must be set before save_game
  // for the file to hold them.
  void SetUp() override {
    GameTest::SetUp();
    player.health = 20;
    player.health_max = 40;
    world.location = "docking bay";
    save_game(1);
    good = save_test::slot_text(1);
    lines = save_test::file_lines(good);
  }

  std::string noise(std::size_t length) {
    // The distribution is over int because the standard does not allow char as its type. The bytes
    // may include NUL and line breaks.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text(length, '\0');
    for (char& c : text) c = static_cast<char>(byte(random));
    return text;
  }

  // Loads the text from slot 2; when it is refused nothing may have changed.
  void try_load(const std::string& text) {
    // A failed assertion leaves only this function, not the test; `tried` then stays behind and
    // the final count of 300 fails.
    ASSERT_TRUE(platform::write_file_atomic(save_file_name(2), text));
    // Moves the world away from the saved "docking bay" before the snapshot, so a refused load
    // that had already written the location would show up. The comparison sees only what the save
    // text contains.
    world.location = "armoury";
    const std::string before = save_file_text().value();
    if (load_game(2) != 0) {
      EXPECT_EQ(save_file_text().value(), before);
    }
    screen();
    ++tried;
  }

  // The engine's sequence is set by the standard, but distributions and std::shuffle may differ
  // between standard libraries, so a failing file may not recur on another one.
  std::mt19937 random{20261226};
  std::string good;
  std::vector<std::string> lines;
  int tried = 0;
};

TEST_F(LoaderFuzz, BrokenFilesNeverCrashAndARefusedOneChangesNothing) {
  // Both ends are included, so a cut can give an empty file or the whole good one.
  std::uniform_int_distribution<std::size_t> cut(0, good.size());
  for (int i = 0; i < 60; ++i) try_load(good.substr(0, cut(random)));
  for (int i = 0; i < 20; ++i) {
    auto shuffled = lines;
    // Entries 0 and 1 keep their places.
    std::shuffle(shuffled.begin() + 2, shuffled.end(), random);
    try_load(save_test::joined(shuffled));
  }
  std::uniform_int_distribution<std::size_t> pick(1, lines.size() - 1);
  std::uniform_int_distribution<std::size_t> length(0, 40);
  // Text at the edges of number parsing: empty, bare signs, both ends of a 32-bit int, 2 to the
  // 64th, hexadecimal, leading blanks and very long digits.
  const std::vector<std::string> awkward = {"",
                                            "-",
                                            "+",
                                            "-2147483648",
                                            "2147483647",
                                            "18446744073709551616",
                                            "99999999999999999999999",
                                            "0x10",
                                            " \t7",
                                            std::string(5000, '9')};
  std::uniform_int_distribution<std::size_t> which(0, awkward.size() - 1);
  for (int i = 0; i < 200; ++i) {
    auto mutated = lines;
    // Odd rounds use the awkward values and even ones noise. The same entry may be picked again,
    // so one to three entries change.
    for (int n = 0; n < 3; ++n) mutated[pick(random)] = i % 2 ? awkward[which(random)] : noise(length(random));
    try_load(save_test::joined(mutated));
  }
  std::uniform_int_distribution<std::size_t> size(0, 70000);
  for (int i = 0; i < 20; ++i) try_load(noise(size(random)));
  // 60 cuts, 20 shuffles, 200 mutations and 20 noise files.
  EXPECT_EQ(tried, 300);
}

}  // namespace
