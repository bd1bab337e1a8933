// The animals' base study difficulties, restored at every preparation pass, and the study command's animal words.
#include <array>
#include <string_view>

#include "world/people.h"

namespace {

// Ties each animal's word to its slot in townsfolk and its base study difficulty. One table serves
// both the reset, which writes the difficulties, and the lookup, which turns a word into the
// record, so the two cannot disagree about a slot.
struct AnimalRow {
  std::string_view word;
  int record;
  int study_difficulty;
};

constexpr std::array<AnimalRow, 27> animal_rows{{
    {"thornwick small dog", 40, 1}, {"thornwick kitten", 41, 1}, {"thornwick rabbit", 42, 1},
    {"thornwick squirrel", 43, 2},  {"thornwick owl", 44, 2},    {"yarom small dog", 45, 2},
    {"yarom kitten", 46, 2},        {"yarom rabbit", 47, 2},     {"alysi small dog", 48, 2},
    {"alysi kitten", 49, 2},        {"alysi rabbit", 50, 2},     {"dengin small dog", 51, 3},
    {"dengin kitten", 52, 2},       {"dengin rabbit", 53, 3},    {"esora small dog", 54, 3},
    {"esora kitten", 55, 2},        {"esora rabbit", 56, 2},     {"tenate small dog", 57, 3},
    {"tenate kitten", 58, 4},       {"tenate rabbit", 59, 3},    {"orlan small dog", 60, 4},
    {"orlan kitten", 61, 3},        {"orlan rabbit", 62, 4},     {"esu small dog", 63, 2},
    {"esu kitten", 64, 2},          {"esu rabbit", 65, 2},       {"chicken", 66, 5},
}};

// Checked at compile time: 27 different records, all from 40 to 66, must fill that range exactly
// once each. A repeated or stray number stops the build.
constexpr bool records_are_distinct_animals() {
  for (std::size_t i = 0; i < animal_rows.size(); ++i) {
    if (animal_rows[i].record < 40 || animal_rows[i].record > 66) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (animal_rows[i].record == animal_rows[j].record) return false;
    }
  }
  return true;
}
static_assert(records_are_distinct_animals());

}  // namespace

void init_townsfolk_traits() {
  // Assigns rather than adds, so running it again restores the same values.
  for (const AnimalRow& row : animal_rows) townsfolk[row.record].study_difficulty = row.study_difficulty;
}

// The word must match exactly. The result is the live record, not a copy, or null for an unknown
// word.
TownsfolkRecord* find_studied_animal(std::string_view word) {
  for (const AnimalRow& row : animal_rows) {
    if (row.word == word) return &townsfolk[row.record];
  }
  return nullptr;
}
