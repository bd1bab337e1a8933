// The save file: its frame, a round trip through a slot, the refusals that change nothing and the failures that keep
// the old file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "character/character_state.h"
#include "magic/magic.h"
#include "mapper_link/mapper_link.h"
#include "platform/files.h"
#include "save/save_game.h"
#include "save/save_schema.h"
#include "save/save_state.h"
#include "save/save_test_files.h"
#include "tests/harness/game_test.h"
#include "trade/shop_state.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/reset.h"

namespace {

using save_test::file_lines;
using save_test::joined;
using save_test::slot_text;

class SaveFile : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    sound_world();
  }
  // A new world with a player in good health in the medical bay.
  static void sound_world() {
    reset_world();
    player.health = 20;
    player.health_max = 40;
    player.stamina = 60;
    player.stamina_max = 105;
    player.mana = 7;
    player.mana_max = 107;
    player.strength = 12;
    world.location = "medical bay";
  }
  void TearDown() override {
    // The write limit outlives a single test, so it is lifted here even when a test stops early at
    // a failed assertion.
    platform::fail_writes_after(-1);
    GameTest::TearDown();
  }

  // A failed assertion here leaves this helper alone; the calling test carries on.
  void put_slot(int slot, const std::string& text) {
    ASSERT_TRUE(platform::write_file_atomic(save_file_name(slot), text));
  }
};

TEST_F(SaveFile, AWrittenSlotHasTheHeaderAndExactly11999LinesWithoutAFinalLineBreak) {
  save_game(1);
  EXPECT_EQ(screen(), "Game saved.\n");
  const std::string text = slot_text(1);
  const auto lines = file_lines(text);
  // Element 0 is unused, so 11,999 lines give 12,000 elements and lines[n] is line n.
  EXPECT_EQ(lines.size(), 12000u);
  EXPECT_EQ(lines[1], save_header);
  EXPECT_NE(text.back(), '\n');
  EXPECT_EQ(lines[47], "0");
  EXPECT_EQ(lines[11999], std::to_string(multiplier(FieldKind::K47)));  // the last contract's days left, 1
  EXPECT_EQ(lines[45], std::to_string(save_spares.save_marker * game_version));
}

TEST_F(SaveFile, ARoundTripGivesBackTheStateAndTheSameFile) {
  character.race = "Angel";
  player.title = "";
  // The tab is dropped, and already on saving: had it reached the file, the second save of the
  // loaded name would differ from the first.
  player.first_name = "Ada\tMae";
  player.worn_finger2 = "gold topaz solitaire ring";
  player.worn_finger2_used = 1;
  player.off_hand = "small amethyst";
  birthday.birth_month = "Inferni";
  birthday.birth_weekday = "Fenday";
  magic_words.word_luc_known = 2;
  player.satoshi = 1000000;
  bank_accounts.bank_balance_orlan = 500000;
  bank_accounts.bank_balance_tenate = 500000;
  save_game(2);
  const std::string first = slot_text(2);
  // Some fields are spoiled before the load, so that finding the old values again proves they came
  // from the file.
  world.location = "nowhere";
  character.race = "Elf";
  player.satoshi = 3;
  birthday.birth_month = "";
  ASSERT_EQ(load_game(2), 0);
  EXPECT_EQ(world.location, "medical bay");
  EXPECT_EQ(character.race, "Angel");
  EXPECT_EQ(player.race_copy, "Angel");
  EXPECT_EQ(player.title, "");
  EXPECT_EQ(player.first_name, "AdaMae");
  EXPECT_EQ(player.worn_finger2, "gold topaz solitaire ring");
  EXPECT_EQ(player.off_hand, "small amethyst");
  EXPECT_EQ(birthday.birth_month, "Inferni");
  EXPECT_EQ(birthday.birth_weekday, "Fenday");
  EXPECT_EQ(player.satoshi, 1000000u);
  EXPECT_EQ(bank_accounts.bank_balance_tenate, 500000u);
  EXPECT_EQ(magic_words.word_luc_known, 2);
  // Saving the loaded state must give the same text, which also covers the fields not checked one
  // by one above.
  save_game(2);
  EXPECT_EQ(slot_text(2), first);
}

TEST_F(SaveFile, AFileWithCarriageReturnsLooseNumbersAndExtraLinesLoads) {
  save_game(1);
  auto lines = file_lines(slot_text(1));
  // Blanks before a number and letters after it are tolerated, while a line with no number at all
  // is refused, as the next test shows.
  lines[215] = "  " + lines[215] + "xyz";
  // This is a 12,000th line; a file may be longer than the format but not shorter.
  lines.push_back("a line past the end");
  put_slot(3, joined(lines, "\r\n"));
  player.health = 1;
  EXPECT_EQ(load_game(3), 0);
  EXPECT_EQ(player.health, 20);
}

TEST_F(SaveFile, ADamagedOrForeignFileIsRefusedAndChangesNothing) {
  save_game(1);
  const auto good = file_lines(slot_text(1));
  struct Case {
    std::string_view what;
    int line;  // 0: the file loses its last line
    // The case owns its value because several are built on the spot and a view would outlive them.
    // The refusals can be views, since the two strings they point to live as long as the table.
    std::string value;
    std::string_view refusal;
  };
  const std::string damaged = "This save game is damaged and cannot be loaded.\n";
  const std::string foreign = "This save game was made by another version of the game and cannot be loaded.\n";
  const std::vector<Case> cases = {
      {"11,998 lines", 0, "", damaged},
      {"a letter", 212, "x", damaged},
      {"a number past its width", 120, "4294967296", damaged},
      {"an unknown code", 196, std::to_string(7 * 1000), damaged},
      {"an unknown place", 81, "0", damaged},
      {"line 43 with a leading zero", 43, "0" + good[43], damaged},
      {"another game version", 45, std::to_string(save_spares.save_marker * 1004), foreign},
      {"stat points below 0", 134, std::to_string(-1 * multiplier(FieldKind::K03)), damaged},
      {"a mount's retreat bonus of 11", 4506, std::to_string(11 * multiplier(FieldKind::K31)), damaged},
      {"a negative bank balance", 6457, "-1", damaged},
  };
  // The running game now differs from the good file, so a load that applied some lines before
  // refusing would show up in the comparison with the text taken here.
  world.location = "airlock";
  player.health = 33;
  const std::string before = save_file_text().value();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what));
    auto lines = good;
    if (c.line == 0) {
      lines.pop_back();
    } else {
      lines[c.line] = c.value;
    }
    put_slot(4, joined(lines));
    // Empties the screen, so that the refusal is the whole text read after the load.
    screen();
    EXPECT_EQ(load_game(4), 1);
    EXPECT_EQ(screen(), c.refusal);
    EXPECT_EQ(save_file_text().value(), before);
  }
}

TEST_F(SaveFile, AFailedWriteKeepsTheOldFileWhole) {
  save_game(1);
  screen();
  const std::string old = slot_text(1);
  // Makes the new save differ from the old one, so an overwritten file cannot pass for the kept
  // one.
  world.location = "armoury";
  // The write fails at once, early on, or far into the text. Even the last limit is reached:
  // 11,999 lines, nearly all with at least one character, and their line breaks come to more than
  // 23,000 bytes.
  for (long long bytes : {0LL, 100LL, 20000LL}) {
    platform::fail_writes_after(bytes);
    save_game(1);
    EXPECT_EQ(screen(), "Save failed: the game could not be written.\n");
    EXPECT_EQ(slot_text(1), old);
  }
  platform::fail_writes_after(-1);
  int files = 0;
  // One regular file in the folder means that no failed attempt left a partial file beside the
  // slot.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);
}

// A value play ran past its line is saved at the line's end rather than cost the whole save, and loads back so.
TEST_F(SaveFile, AValuePastItsLineIsSavedAtTheLinesEnd) {
  struct Case {
    std::string_view what;
    void (*set)();
    int (*read)();
    int saved;
  };
  // The copper comes back as 1073741823, which is 2 to the 30th less 1. A retreat bonus of 11 is
  // lowered to 10 on saving, whereas a file that already holds 11 is refused on loading.
  const Case cases[] = {
      {"a value too large for its line", [] { player.copper = 2000000000; }, [] { return player.copper; }, 1073741823},
      {"a mount's retreat bonus of 11", [] { player.mount_retreat_bonus = 11; },
       [] { return player.mount_retreat_bonus; }, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what));
    sound_world();
    c.set();
    save_game(5);
    EXPECT_EQ(screen(), "Game saved.\n");
    ASSERT_EQ(load_game(5), 0) << screen();
    EXPECT_EQ(c.read(), c.saved);
  }
}

// Values play reaches past the first bounds a save had: each is saved and loaded back as it was.
TEST_F(SaveFile, EveryValuePlayReachesSavesAndLoadsBack) {
  struct Case {
    std::string_view what;
    int PlayerRecord::*field;
    int value;
  };
  // The world set up for each case has maxima of 40 health, 105 stamina and 107 mana, so 47, 130
  // and 150 lie above them. Neither a maximum nor zero may act as a limit for these fields.
  const Case cases[] = {
      {"health 0 in the void", &PlayerRecord::health, 0},
      {"health below 0 after a death blow", &PlayerRecord::health, -35},
      {"health drained past its maximum", &PlayerRecord::health, 47},
      {"stamina past its maximum", &PlayerRecord::stamina, 130},
      {"stamina drained below 0", &PlayerRecord::stamina, -2},
      {"mana drained past its maximum", &PlayerRecord::mana, 150},
      {"mana drained below 0", &PlayerRecord::mana, -4},
      {"armour -1 after a lost tattoo", &PlayerRecord::armour, -1},
      {"armour past 99", &PlayerRecord::armour, 140},
      {"evasion -1 after a prayer's end", &PlayerRecord::skill_evasion, -1},
      {"evasion past 299", &PlayerRecord::skill_evasion, 320},
      {"daggers past 299", &PlayerRecord::skill_daggers, 310},
      {"blaster past 50", &PlayerRecord::skill_blaster, 75},
      {"appraisal past 399", &PlayerRecord::skill_appraisal, 420},
      {"strength past 34 on a birthday", &PlayerRecord::strength, 41},
      {"wisdom below 0 when drunk", &PlayerRecord::wisdom, -3},
      {"stat points past 40", &PlayerRecord::stat_points, 58},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what));
    sound_world();
    player.*c.field = c.value;
    save_game(2);
    ASSERT_EQ(screen(), "Game saved.\n");
    // None of the values in the table is 7, so a load that left the field alone would fail.
    player.*c.field = 7;
    ASSERT_EQ(load_game(2), 0) << screen();
    EXPECT_EQ(player.*c.field, c.value);
  }
  player.satoshi = 2000000;
  bank_accounts.bank_balance_orlan = 1000000000;
  bank_accounts.bank_balance_tenate = 600000;
  save_game(2);
  ASSERT_EQ(screen(), "Game saved.\n");
  ASSERT_EQ(load_game(2), 0) << screen();
  EXPECT_EQ(player.satoshi, 2000000u);
  EXPECT_EQ(bank_accounts.bank_balance_orlan, 1000000000u);
  EXPECT_EQ(bank_accounts.bank_balance_tenate, 600000u);
}

TEST_F(SaveFile, AMissingSlotSaysSoAndAnOversizedOneIsNotRead) {
  EXPECT_EQ(load_game(3), 1);
  EXPECT_EQ(screen(), "No save game.\n");
  EXPECT_FALSE(save_file_exists(save_file_name(3)));
  // This is 4,194,305 characters, one more than 4 MiB. The file exists, so the answer is "damaged"
  // and not "No save game".
  put_slot(3, std::string((4u << 20) + 1, '0'));
  EXPECT_TRUE(save_file_exists(save_file_name(3)));
  EXPECT_EQ(load_game(3), 1);
  EXPECT_EQ(screen(), "This save game is damaged and cannot be loaded.\n");
}

// A FIFO at a slot's name would hold the load for ever in its open; it and a folder hold no save game.
TEST_F(SaveFile, AFifoOrAFolderAtASlotsNameIsNoSaveGameAndLoadsAtOnce) {
  const std::filesystem::path pipe = folder.path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  // Slot 1 is a FIFO itself, slot 2 a link to one and slot 3 a folder, so the check must look at
  // what a link leads to. If a load opened a FIFO for reading, the test would hang and not fail,
  // as nothing ever writes to it.
  ASSERT_EQ(::mkfifo((folder.path() / save_file_name(1)).c_str(), 0644), 0);
  std::filesystem::create_symlink(pipe, folder.path() / save_file_name(2));
  std::filesystem::create_directory(folder.path() / save_file_name(3));
  const std::string before = save_file_text().value();
  for (int slot : {1, 2, 3}) {
    SCOPED_TRACE(slot);
    EXPECT_FALSE(save_file_exists(save_file_name(slot)));
    EXPECT_EQ(load_game(slot), 1);
    EXPECT_EQ(screen(), "No save game.\n");
    EXPECT_EQ(save_file_text().value(), before);
  }
}

// A save or a status file cut short by a signal leaves its temporary; the next save of any slot clears them, the
// ones dated ahead of a clock set back included, and nothing else.
TEST_F(SaveFile, ASaveSweepsTheTemporariesThatCutShortWritesLeft) {
  const auto now = std::filesystem::file_time_type::clock::now();
  // The hours are an age taken off the present time, so -1 dates a file one hour ahead. The names
  // belong to slot 4, the statistics and the room, while the save that sweeps them is to slot 1.
  const std::vector<std::pair<std::string, std::chrono::hours>> swept = {
      {save_file_name(4) + ".tmp0123456789abcdef", std::chrono::hours(1)},
      {std::string(stats_file_name) + ".tmp0123456789abcdef", std::chrono::hours(1)},
      {std::string(room_file_name) + ".tmpfedcba9876543210", std::chrono::hours(-1)},
  };
  // Begins like a save file's name but lacks the ".tmp" part, so it must stay. It is made an hour
  // old like the others, so its age cannot be what spares it.
  const std::string other = "save_game4.sav.txt";
  for (const auto& [name, age] : swept) {
    ASSERT_TRUE(platform::write_file_atomic(name, "half"));
    // The time is set after the write, because writing the file would date it to the present
    // again.
    std::filesystem::last_write_time(folder.path() / name, now - age);
  }
  ASSERT_TRUE(platform::write_file_atomic(other, "half"));
  std::filesystem::last_write_time(folder.path() / other, now - std::chrono::hours(1));
  save_game(1);
  EXPECT_EQ(screen(), "Game saved.\n");
  for (const auto& [name, age] : swept) EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
  EXPECT_TRUE(std::filesystem::exists(folder.path() / other));
}

}  // namespace
