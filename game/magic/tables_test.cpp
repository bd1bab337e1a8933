// The magic tables check themselves: gods, spells, words of power and the book hold every member once, in order.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "magic/book_of_gods.h"
#include "magic/casting.h"
#include "magic/religion.h"
#include "magic/sermons.h"
#include "tests/harness/game_test.h"
#include "world/words_of_power.h"

namespace {

// Walks the magic tables row by row and checks the links between them that the compiler cannot
// see. Uniqueness is tested by inserting each key into a set, where a second insertion of the same
// text reports false. Lookups are run in both directions, from number to row and from key back to
// number, so a row in the wrong place shows up. The checks are EXPECT ones, so one bad row does
// not hide the next, and most of them print the row's key, phrase or title to point at the
// culprit.
class MagicTables : public harness::GameTest {};

// The three tests of each row tie the god table to itself and to the records of the gods: the key
// must be new, must lead back to the same number, and both spoken lines must contain the name held
// in the god's record. A row pasted from another god and left half edited fails on at least one of
// them.
TEST_F(MagicTables, EveryGodRowNamesItsOwnRecordAndItsOpponentsAreOtherGods) {
  std::set<std::string_view> keys;
  // God numbers start at 1, because 0 is the answer for an unknown key.
  for (int g = 1; g <= god_count; ++g) {
    const GodRow& row = god_row(g);
    EXPECT_TRUE(keys.insert(row.key).second) << row.key;
    EXPECT_EQ(god_number(row.key), g);
    EXPECT_NE(row.pray_line.find(god_by_number(g).name), std::string_view::npos) << row.key;
    EXPECT_NE(row.preach_line.find(god_by_number(g).name), std::string_view::npos) << row.key;
    // Only the first entry of the two opponent lists is looked at, together with the single rival.
    // Each must be a real god number, so at least 1, and must differ from the god of the row.
    for (int opponent : {row.devotion_opponents[0], row.place_opponents[0], row.difficulty_rival}) {
      EXPECT_GE(opponent, 1) << row.key;
      EXPECT_NE(opponent, g) << row.key;
    }
    EXPECT_NE(row.boost_first, nullptr) << row.key;
  }
  // Keys match exactly: a trailing space or a capital letter makes the key unknown and gives 0.
  // Code that looks up typed text has to trim and lower it first.
  EXPECT_EQ(god_number("fenimyr "), 0);
  EXPECT_EQ(god_number("Fenimyr"), 0);
}

// Besides being unique, a spell row must carry a cast function, as a null one would leave a phrase
// with nothing to run. The first and last phrases are pinned so that an addition at either end, or
// a reordering that moves them, is noticed.
TEST_F(MagicTables, SpellPhrasesAndWordsAreEachListedOnce) {
  std::set<std::string_view> phrases;
  for (const SpellRow& row : spell_rows()) {
    EXPECT_TRUE(phrases.insert(row.phrase).second) << row.phrase;
    EXPECT_NE(row.cast, nullptr) << row.phrase;
  }
  EXPECT_EQ(spell_rows().front().phrase, "ignis");
  EXPECT_EQ(spell_rows().back().phrase, "ator");
  std::set<std::string_view> words;
  for (const PowerWord& word : power_words) EXPECT_TRUE(words.insert(word.word).second) << word.word;
  // Pins one word to its index, so inserting or removing a word anywhere before it fails here even
  // when all the words are still unique.
  EXPECT_EQ(power_words[43].word, "mentis");
}

TEST_F(MagicTables, EveryChapterAndPassageIsWritten) {
  for (const BookChapter& chapter : book_chapters()) {
    EXPECT_FALSE(chapter.text.empty()) << chapter.title;
    // Compares two yes-or-no answers: a chapter has both a word and something in teaches, or it
    // has neither. A chapter with a word but a null teaches gives false against true and fails.
    EXPECT_EQ(chapter.teaches == nullptr, chapter.word.empty()) << chapter.title;
  }
  // The closing newline also proves that a passage is not empty, since an empty view cannot end
  // with one. This is what catches a lost comma or a forgotten passage in the sermon table.
  for (const Sermon& sermon : sermons()) {
    EXPECT_FALSE(sermon.crowd_line.empty());
    for (const auto& stage : sermon.stages)
      for (std::string_view passage : stage) EXPECT_TRUE(passage.ends_with("\n")) << passage;
  }
}

}  // namespace
