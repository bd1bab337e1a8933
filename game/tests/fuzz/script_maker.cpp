// The seed's lines: the vocabulary of the command table and the rooms, the creation answers and the random lines.
#include "tests/fuzz/script_maker.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <span>
#include <stdexcept>
#include <utility>

#include "character/creation_tables.h"
#include "commands/command_registry.h"
#include "commands/command_table.h"
#include "locations/room_model.h"

namespace fuzz {
namespace {

using Piece = std::pair<std::string, std::string>;

// The command table's words by form, a list per row, so that a row of many words is not picked more often.
struct Words {
  std::vector<std::vector<std::string>> words;     // typed as they stand
  std::vector<std::vector<std::string>> prefixes;  // take a rest after them
  std::vector<std::vector<Piece>> containers;      // the word, then an item, then the phrase
  std::vector<std::vector<Piece>> built;           // a hand's item or the first name goes between
};

// Everything a line is made of: all words, the words of bound rows (which do something), the room keys and
// the single words of both.
struct Vocabulary {
  Words all;
  Words bound;
  std::vector<std::string> rooms;
  std::vector<std::string> nouns;
  std::vector<Piece> slot_words;  // each slot's hidden save word and its load word
};

void add_nouns(std::string_view text, std::set<std::string>& nouns) {
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    if (end > at) nouns.emplace(text.substr(at, end - at));
    at = end + 1;
  }
}

void add_row(const CommandEntry& entry, Words& into) {
  std::vector<std::string> plain;
  std::vector<Piece> pieces;
  std::vector<Piece> built;
  for (const Word& w : entry.words) {
    if (w.slot != Slot::none) built.emplace_back(w.text, w.tail);
    else if (entry.form == Form::container) pieces.emplace_back(w.text, entry.phrase);
    else plain.emplace_back(w.text);
  }
  const bool prefix = entry.form == Form::prefix;
  if (!plain.empty()) (prefix ? into.prefixes : into.words).push_back(std::move(plain));
  if (!pieces.empty()) into.containers.push_back(std::move(pieces));
  if (!built.empty()) into.built.push_back(std::move(built));
}

Vocabulary build_vocabulary() {
  Vocabulary v;
  std::set<std::string> nouns;
  const auto table = command_table();
  for (size_t i = 0; i < table.size(); ++i) {
    for (const Word& w : table[i].words) add_nouns(w.text, nouns);
    add_row(table[i], v.all);
    if (command_handlers(static_cast<int>(i)).action != nullptr) add_row(table[i], v.bound);
    // The save folder's rows but its two pages are the slots' hidden words, in pairs, the save word first.
    if (table[i].owner == "save" && table[i].id != "save" && table[i].id != "load") {
      if (v.slot_words.empty() || !v.slot_words.back().second.empty())
        v.slot_words.emplace_back(table[i].words[0].text, "");
      else v.slot_words.back().second = table[i].words[0].text;
    }
  }
  for (std::span<const RoomRow> region : room_regions()) {
    for (const RoomRow& row : region) {
      v.rooms.emplace_back(row.key);
      add_nouns(row.key, nouns);
    }
  }
  v.nouns.assign(nouns.begin(), nouns.end());
  // Without its five pairs the fuzzer would stop saving and loading without a word.
  if (v.slot_words.size() != 5 || v.slot_words.back().second.empty())
    throw std::logic_error("fuzz vocabulary: the save folder's rows are no longer five save and load pairs");
  return v;
}

const Vocabulary& vocabulary() {
  static const Vocabulary v = build_vocabulary();
  return v;
}

// Answers the game's questions and menus take.
constexpr std::array<std::string_view, 34> answers = {
    "yes",  "no",    "y",   "n",      "Yes",  "NO",   "back", "exit", "x",    "q",    "quit", "buy",
    "sell", "leave", "all", "cancel", "done", "stop", "ok",   "help", "list", "more", "next", "previous",
    "1",    "2",     "3",   "4",      "5",    "6",    "7",    "8",    "9",    "10"};
constexpr std::array<std::string_view, 12> odd_numbers = {
    "0", "-1", "11", "12", "20", "99", "100", "1000", "65536", "2147483647", "2147483648", "-99999999999999999999"};
constexpr std::array<std::string_view, 8> first_names = {"Ada", "Rhaz",          "Bo",     "Ela",
                                                         "x",   "Zanzibar-Quux", "o'neil", "Ya"};
constexpr std::array<std::string_view, 5> surnames = {"Lovelace", "Ember", "Stone", "de la Mare", "Q"};
// What the player does to someone he sees.
constexpr std::array<std::string_view, 9> deeds = {"attack ",  "att ",   "attack ", "look ", "l ",
                                                   "talk to ", "tease ", "greet ",  "pay "};

// Progress plain play rarely reaches in a short game, brought by the developer console: each word is typed
// `times` over, each time after the console's own word, then the lines that use it.
struct ReachStep {
  std::string_view word;
  int times;
  std::array<std::string_view, 2> then;
};
constexpr std::string_view console_opener = "wz63";
// clang-format off
constexpr std::array<ReachStep, 7> reach_steps = {{
    {"k gob", 2, {"mgvwl7 elders cottage interior", "complete goblin quest"}},  // a bounty's experience: a level
    {"hours9", 3, {}},  // the clock past midnight: the next turn turns the day
    {"rank5", 1, {}},
    {"be fighter", 1, {}},
    {"giv thorn con1", 1, {}},
    {"giv contract", 1, {}},
    {"lower health", 5, {}},  // last, so that the steps before it are not undone by the death
}};
// clang-format on

// The seeded choices every maker's step takes.
class Dice {
 public:
  explicit Dice(std::mt19937& random) : random_(random) {}
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool chance(int percent) { return below(100) < percent; }
  template <typename List>
  std::string pick(const List& list) {
    return std::string(list[static_cast<size_t>(below(static_cast<int>(list.size())))]);
  }
  template <typename T>
  const T& pick_one(const std::vector<T>& list) {
    return list[static_cast<size_t>(below(static_cast<int>(list.size())))];
  }
  // Mostly the words of rows that do something; the rest must pass on to the fallback unharmed. A row first,
  // then one of its words.
  template <typename T>
  const T& word(std::vector<std::vector<T>> Words::*list) {
    const auto& bound = vocabulary().bound.*list;
    return pick_one(pick_one(!bound.empty() && chance(80) ? bound : vocabulary().all.*list));
  }

  std::string random_bytes() {
    std::string s(static_cast<size_t>(below(40)), ' ');
    for (char& c : s) {
      do c = static_cast<char>(below(256));
      while (c == '\n');
    }
    return s;
  }

  std::string number() { return chance(70) ? std::to_string(below(31)) : pick(odd_numbers); }

  std::string room_line() {
    const std::string room = pick(vocabulary().rooms);
    switch (below(4)) {
      case 0: return room;
      case 1: return "go " + room;
      default: return "mgvwl7 " + room;  // the hidden teleport word reaches every room
    }
  }

  std::string argument() {
    switch (below(5)) {
      case 0: return pick(vocabulary().nouns);
      case 1: return pick(vocabulary().nouns) + " " + pick(vocabulary().nouns);
      case 2: return number();
      case 3: return pick(vocabulary().rooms);
      default: return random_bytes();
    }
  }

  // Case, blanks, a cut, a tail, a doubling or one byte changed: the near misses the chain must refuse.
  std::string mutated(std::string s) {
    switch (below(6)) {
      case 0:
        for (char& c : s)
          if (chance(50) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return s;
      case 1:
        return std::string(static_cast<size_t>(below(3)), ' ') + s + std::string(static_cast<size_t>(below(3)), '\t');
      case 2: return s.substr(0, static_cast<size_t>(below(static_cast<int>(s.size()) + 1)));
      case 3: return s + " " + argument();
      case 4: return s + s;
      default: {
        if (s.empty()) return s;
        s[static_cast<size_t>(below(static_cast<int>(s.size())))] = static_cast<char>(below(256));
        return s;
      }
    }
  }

 private:
  std::mt19937& random_;
};

// The names of a printed list, "a goblin, an ork and Corvin" as goblin, ork and corvin.
std::vector<std::string> names_in(std::string_view list) {
  std::string text(list);
  for (char& c : text) {
    if (c == '\n') c = ' ';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  std::vector<std::string> names;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = std::min(text.find(", ", at), text.find(" and ", at));
    if (end == std::string::npos) end = text.size();
    std::string name = text.substr(at, end - at);
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    for (std::string_view article : {"a ", "an ", "the "})
      if (name.starts_with(article)) name.erase(0, article.size());
    if (!name.empty()) names.push_back(name);
    at = end + (text.compare(end, 5, " and ") == 0 ? 5 : 2);
  }
  return names;
}

// The text between the last `open` and the next `close` after it, or nothing.
std::optional<std::string_view> last_between(std::string_view printed, std::string_view open, std::string_view close) {
  const size_t from = printed.rfind(open);
  if (from == std::string_view::npos) return std::nullopt;
  const size_t start = from + open.size();
  const size_t end = printed.find(close, start);
  if (end == std::string_view::npos) return std::nullopt;
  return printed.substr(start, end - start);
}

// The menu numbers at the start of printed lines ("1. Male", "3 Dwarf").
std::vector<std::string> menu_numbers(std::string_view printed) {
  std::vector<std::string> numbers;
  for (size_t at = 0; at < printed.size(); at = printed.find('\n', at) + 1) {
    size_t end = at;
    while (end < printed.size() && printed[end] >= '0' && printed[end] <= '9') ++end;
    if (end > at && end < printed.size() && (printed[end] == '.' || printed[end] == ' '))
      numbers.emplace_back(printed.substr(at, end - at));
    if (printed.find('\n', at) == std::string_view::npos) break;
  }
  return numbers;
}

}  // namespace

bool keeps_saves_judged(std::string_view console_word) {
  return std::ranges::any_of(reach_steps, [&](const ReachStep& step) { return step.word == console_word; });
}

ScriptMaker::ScriptMaker(unsigned seed) : random_(seed) {
  Dice dice(random_);
  if (dice.chance(10)) opening_.emplace_back("probez91");
  if (dice.chance(10)) {
    opening_.emplace_back("vtrax7");
  } else {
    opening_.emplace_back("1");
    creation();
  }
  // Mostly short games, so that many openings are tried; now and then a long one that gets further.
  left_ = dice.chance(80) ? dice.below(60) + 1 : 60 + dice.below(190);
  reach(seed);
}

// One script in seven or so types some of the reach steps, in their order, at least one. Their own generator
// leaves every other seed's lines as they were.
void ScriptMaker::reach(unsigned seed) {
  std::mt19937 random(seed ^ 0x9e3779b9u);
  Dice dice(random);
  if (!dice.chance(15)) return;
  std::vector<const ReachStep*> chosen;
  for (const ReachStep& step : reach_steps)
    if (dice.chance(40)) chosen.push_back(&step);
  if (chosen.empty())
    chosen.push_back(&reach_steps[static_cast<size_t>(dice.below(static_cast<int>(reach_steps.size())))]);
  for (const ReachStep* step : chosen) {
    for (int n = 0; n < step->times; ++n) {
      reach_.emplace_back(console_opener);
      reach_.emplace_back(step->word);
    }
    for (std::string_view line : step->then)
      if (!line.empty()) reach_.emplace_back(line);
  }
}

void ScriptMaker::creation() {
  Dice dice(random_);
  // A wrong answer the question refuses now and then before the right one.
  auto answer = [&](std::string right) {
    if (dice.chance(5)) opening_.push_back(dice.pick(std::array<std::string_view, 3>{"0", "x", "-1"}));
    opening_.push_back(std::move(right));
  };
  first_name_ = dice.chance(5) ? dice.random_bytes() : dice.pick(first_names);
  opening_.push_back(first_name_);
  opening_.push_back(dice.chance(5) ? dice.random_bytes() : dice.pick(surnames));
  const bool male = dice.chance(50);
  answer(male ? "1" : "2");
  const int race = dice.below(static_cast<int>(race_rows.size()));
  answer(std::to_string(race + 1));
  const AgeBand& band = race_rows[static_cast<size_t>(race)].bands[static_cast<size_t>(dice.below(3))];
  answer(std::to_string(band.from + dice.below(band.to - band.from + 1)));
  answer(std::to_string(dice.below(28) + 1));
  answer(std::to_string(dice.below(static_cast<int>(birth_month_choices.size())) + 1));
  answer(std::to_string(dice.below(static_cast<int>(eye_choices.size())) + 1));
  answer(std::to_string(dice.below(static_cast<int>(creation_hair_colour_choices.size())) + 1));
  std::vector<int> styles;
  for (const HairStyleChoice& c : creation_hair_style_choices)
    if (c.gender.empty() || c.gender == (male ? "male" : "female")) styles.push_back(c.number);
  answer(std::to_string(dice.pick_one(styles)));
  const bool dragonkin = race_rows[static_cast<size_t>(race)].race == "Dragonkin";
  answer(std::to_string(dice.below(dragonkin ? static_cast<int>(skin_choices.size()) : 4) + 1));
  // Twenty points of one each: no stat passes 18, where a point starts to cost more.
  std::array<int, 6> boosts{};
  for (int spent = 0; spent < 20;) {
    const int stat = dice.below(6);
    if (boosts[static_cast<size_t>(stat)] == 8) continue;
    ++boosts[static_cast<size_t>(stat)];
    ++spent;
    answer(std::to_string(stat + 1));
  }
}

// Remembers the exits and the company of the room last shown.
void ScriptMaker::notice(std::string_view printed) {
  if (auto exits = last_between(printed, "<Exits: ", ">"))
    exits_ = *exits == "You can't see" ? std::vector<std::string>{} : names_in(*exits);
  if (printed.find("Also here is nothing") != std::string_view::npos) others_.clear();
  if (auto others = last_between(printed, "Also here is, ", ".")) others_ = names_in(*others);
}

// A line that answers what the game just asked or uses what it just showed.
std::optional<std::string> ScriptMaker::reply(std::string_view printed, const std::vector<std::string>& hints) {
  Dice dice(random_);
  std::vector<std::string> typable;
  for (const std::string& hint : hints)
    if (std::any_of(hint.begin(), hint.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
      typable.push_back(hint);
  // Every game is to end by its input running out, the way the fuzzer checks.
  if (printed.find("Do you wish to end the game?") != std::string_view::npos) return "no";
  if (printed.find("yes or no") != std::string_view::npos && dice.chance(70)) return dice.chance(50) ? "yes" : "no";
  if (const auto numbers = menu_numbers(printed); !numbers.empty() && dice.chance(60)) return dice.pick_one(numbers);
  if (!typable.empty() && dice.chance(25)) return dice.pick_one(typable);
  if (!dice.chance(30)) return std::nullopt;
  if (!others_.empty() && dice.chance(50)) return dice.pick(deeds) + dice.pick_one(others_);
  if (!exits_.empty()) return dice.pick_one(exits_);
  return std::nullopt;
}

std::optional<std::string> ScriptMaker::next(std::string_view printed, const std::vector<std::string>& hints) {
  if (queued_) return std::exchange(queued_, std::nullopt);
  if (reach_at_ < reach_.size()) return reach_[reach_at_++];
  if (left_ == 0) return std::nullopt;
  --left_;
  notice(printed);
  // About every fifty lines a save into a slot, at once loaded back: every save the game writes must load.
  Dice dice(random_);
  if (dice.chance(2)) {
    const auto& [save, load] = dice.pick_one(vocabulary().slot_words);
    queued_ = load;
    return save;
  }
  if (auto line = reply(printed, hints)) return line;
  return random_line();
}

std::string ScriptMaker::random_line() {
  Dice dice(random_);
  const int roll = dice.below(100);
  if (roll < 30) return dice.word(&Words::words);
  if (roll < 38) return dice.word(&Words::prefixes) + dice.argument();
  if (roll < 43) {
    const auto& [text, phrase] = dice.word(&Words::containers);
    return text + dice.argument() + phrase;
  }
  if (roll < 46) {
    const auto& [text, tail] = dice.word(&Words::built);
    return text + (dice.chance(50) ? first_name_ : dice.pick(vocabulary().nouns)) + tail;
  }
  if (roll < 56) return dice.room_line();
  if (roll < 72) return dice.chance(70) ? dice.pick(answers) : dice.number();
  if (roll < 77) return dice.random_bytes();
  if (roll < 78) {
    // A very long line: a word over and over, as a stuck key or a paste would type it.
    std::string word = dice.word(&Words::words) + " ";
    std::string line;
    for (int n = dice.below(2000); n > 0; --n) line += word;
    return line;
  }
  if (roll < 90) return dice.mutated(dice.word(&Words::words));
  return dice.word(&Words::words) + " " + dice.pick(vocabulary().nouns);
}

}  // namespace fuzz
