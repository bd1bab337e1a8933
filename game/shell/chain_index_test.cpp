// The indexed chain reaches every row a plain walk over the whole table finds, in order, with the same rest.
#include "shell/chain_index.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "commands/command_registry.h"
#include "shell/command_chain.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// What one walk left: each row that took the line, with its rest.
struct Walk {
  std::vector<std::string> rows;
  bool operator==(const Walk&) const = default;
};

std::vector<std::string> taken;

// Every row records and passes the line on, so the chain goes on to every later row that takes it.
RowResult record_and_pass(const ChainMatch& m) {
  taken.push_back(std::string(m.row->id) + "|" + std::string(m.rest));
  return RowResult::pass_on;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string raised(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// The line a word stands for with the current hands and name, as a lower-cased line would hold it.
std::string spelled(const Word& w) {
  if (w.slot == Slot::none) return std::string(w.text);
  const std::string& middle = w.slot == Slot::main_hand  ? player.main_hand
                              : w.slot == Slot::off_hand ? player.off_hand
                                                         : player.first_name;
  return std::string(w.text) + lowered(middle) + std::string(w.tail);
}

void add_word_forms(std::vector<std::string>& lines, const std::string& word) {
  lines.insert(lines.end(),
               {word, word + " now", raised(word), " " + word, word + " ", word.substr(0, word.find(' '))});
}

void add_prefix_forms(std::vector<std::string>& lines, const std::string& prefix) {
  lines.insert(lines.end(),
               {prefix.substr(0, prefix.size() - 1), prefix + "lantern", prefix + "old rope", prefix + prefix + "x"});
}

void add_container_forms(std::vector<std::string>& lines, const std::string& prefix, const std::string& phrase) {
  std::string bare = prefix.substr(0, prefix.size() - 1);
  lines.insert(lines.end(), {prefix + "rope" + phrase, prefix + phrase, bare + phrase, prefix + "a" + phrase + phrase,
                             phrase, phrase.substr(1), prefix + "rope" + phrase + " now", "get my rope" + phrase});
}

// Each word of each row in its forms, with the current hands and name.
std::vector<std::string> table_lines() {
  std::vector<std::string> lines;
  for (const CommandEntry& row : command_table()) {
    for (const Word& w : row.words) add_word_forms(lines, spelled(w));
    if (row.form == Form::prefix || row.form == Form::container) add_prefix_forms(lines, spelled(row.words.front()));
    if (row.form == Form::container) add_container_forms(lines, spelled(row.words.front()), std::string(row.phrase));
  }
  return lines;
}

std::vector<std::string> odd_lines() {
  return {"",
          " ",
          "   ",
          "\t",
          "n\t",
          std::string(10000, 'a'),
          "look at " + std::string(5000, 'x'),
          std::string(3000, ' ') + "north",
          "caf\xc3\xa9",
          "look at caf\xc3\xa9",
          "\xe6\x97\xa5\xe6\x9c\xac",
          "get \xe6\x97\xa5 from my backpack",
          "n\xff",
          std::string("look\0at sky", 11),
          std::string("north\0", 6),
          "GO NORTH",
          "Look At Sky",
          "look at",
          "look at ",
          "get my",
          "get my from my backpack",
          "get from my backpack",
          "put  in backpack",
          "put my  in backpack",
          "look bob",
          "look BOB",
          "peer",
          "peer  north",
          "north north",
          "juggle the three silver goblets"};
}

class IndexedChain : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (const CommandEntry& row : command_table())
      saved.emplace_back(std::string(row.id), replace_command_handlers(row.id, {record_and_pass}));
  }
  void TearDown() override {
    for (auto& [id, old] : saved) replace_command_handlers(id, old);
    GameTest::TearDown();
  }

  static Walk indexed(const std::string& line) {
    taken.clear();
    world.command_line = line;
    run_command_chain(world.command_line);
    return {taken};
  }

  static Walk plain(const std::string& line) {
    std::vector<std::string> rows;
    for (const CommandEntry& row : command_table()) {
      ChainMatch match{&row, {}, line};
      if (row_takes_line(row, line, match)) rows.push_back(std::string(row.id) + "|" + std::string(match.rest));
    }
    return {rows};
  }

  // Compares both walks for every line; returns the rows that took at least one.
  std::set<std::string> expect_same_walks(const std::vector<std::string>& lines) {
    std::set<std::string> reached;
    for (const std::string& line : lines) {
      Walk want = plain(line);
      EXPECT_EQ(indexed(line), want) << "line: \"" << line << "\"";
      for (const std::string& r : want.rows) reached.insert(r.substr(0, r.find('|')));
    }
    return reached;
  }

  std::vector<std::pair<std::string, CommandHandlers>> saved;
};

struct Hands {
  std::string_view main_hand, off_hand, first_name;
};

// The index is built once; the hands and the name change under it from one set to the next.
TEST_F(IndexedChain, ReachesWhatAPlainWalkFindsForEveryWordOfTheTableWhateverTheHands) {
  const Hands sets[] = {
      {"nothing", "nothing", "Bob"},
      {"short sword", "wooden shield", "Alia"},
      {"", "look at", "\xc3\x9cnal"},
      {"put", "from my backpack", "MARA LEE"},
  };
  for (const Hands& h : sets) {
    player.main_hand = h.main_hand;
    player.off_hand = h.off_hand;
    player.first_name = h.first_name;
    std::set<std::string> reached = expect_same_walks(table_lines());
    for (const CommandEntry& row : command_table())
      EXPECT_TRUE(reached.count(std::string(row.id))) << row.id << " took none of its own words";
  }
}

TEST_F(IndexedChain, ReachesWhatAPlainWalkFindsForOddLines) {
  player.main_hand = "short sword";
  player.first_name = "Alia";
  std::vector<std::string> lines = odd_lines();
  lines.insert(lines.end(), {"put my short sword in backpack", "look alia", "repair my short sword",
                             "put short sword on weapon rack", "put nothing in vault"});
  std::set<std::string> reached = expect_same_walks(lines);
  EXPECT_TRUE(reached.count("look_self"));
  EXPECT_TRUE(reached.count("put_my_main_in_backpack"));
}

// A jump to the movement words goes on from there whichever side of them the walk stands.
TEST(ChainCandidatesSeek, GoesOnAtTheFirstCandidateAtOrAfterTheRow) {
  int move = command_index("move");
  int ambush = command_index("step_ambush");
  ChainCandidates candidates("north");
  candidates.seek(move);
  ChainCandidate c;
  ASSERT_TRUE(candidates.next(c));
  EXPECT_EQ(c.index, move);
  EXPECT_TRUE(c.known);
  candidates.seek(0);
  ASSERT_TRUE(candidates.next(c));
  EXPECT_LE(c.index, ambush);
  EXPECT_FALSE(c.known);
}

}  // namespace
