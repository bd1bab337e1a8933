// The turn-loop fuzzer: the vocabulary, the seeded script maker, the guarded seams and the run of one script.
#include "tests/fuzz/turn_fuzz.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <exception>
#include <random>
#include <set>
#include <thread>
#include <typeinfo>

#include "character/creation_tables.h"
#include "locations/room_model.h"
#include "platform/console.h"
#include "platform/sleep.h"
#include "shell/command_registry.h"
#include "shell/command_table.h"
#include "shell/game.h"
#include "tests/harness/scripted_console.h"
#include "tests/harness/seams.h"

namespace fuzz {
namespace {

using Piece = std::pair<std::string, std::string>;

// The command table's words by form, a list per row, so that a row of many words is not picked more often.
struct Words {
  std::vector<std::vector<std::string>> words;  // typed as they stand
  std::vector<std::vector<std::string>> prefixes;  // take a rest after them
  std::vector<std::vector<Piece>> containers;   // the word, then an item, then the phrase
  std::vector<std::vector<Piece>> built;        // a hand's item or the first name goes between
};

// Everything a line is made of: all words, the words of bound rows (which do something), the room keys and
// the single words of both.
struct Vocabulary {
  Words all;
  Words bound;
  std::vector<std::string> rooms;
  std::vector<std::string> nouns;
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
  const bool prefix = entry.form == Form::prefix || entry.form == Form::prefix_own;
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
  }
  for (std::span<const RoomRow> region : room_regions()) {
    for (const RoomRow& row : region) {
      v.rooms.emplace_back(row.key);
      add_nouns(row.key, nouns);
    }
  }
  v.nouns.assign(nouns.begin(), nouns.end());
  return v;
}

const Vocabulary& vocabulary() {
  static const Vocabulary v = build_vocabulary();
  return v;
}

// Answers the game's questions and menus take.
constexpr std::array<std::string_view, 34> answers = {
    "yes", "no", "y", "n", "Yes", "NO", "back", "exit", "x", "q", "quit", "buy", "sell", "leave", "all", "cancel", "done",
    "stop", "ok", "help", "list", "more", "next", "previous", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
constexpr std::array<std::string_view, 12> odd_numbers = {
    "0", "-1", "11", "12", "20", "99", "100", "1000", "65536", "2147483647", "2147483648", "-99999999999999999999"};
constexpr std::array<std::string_view, 8> first_names = {"Ada", "Rhaz", "Bo", "Ela", "x", "Zanzibar-Quux", "o'neil", "Ya"};
constexpr std::array<std::string_view, 5> surnames = {"Lovelace", "Ember", "Stone", "de la Mare", "Q"};

class Maker {
 public:
  explicit Maker(unsigned seed) : random_(seed) {}

  Script make(unsigned seed) {
    Script s;
    s.seed = seed;
    if (chance(10)) s.lines.emplace_back("probez91");
    if (chance(10)) {
      s.lines.emplace_back("vtrax7");
    } else {
      s.lines.emplace_back("1");
      creation(s.lines);
    }
    s.creation_lines = s.lines.size();
    const int count = below(60) + 1;
    for (int i = 0; i < count; ++i) s.lines.push_back(line());
    return s;
  }

 private:
  int below(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random_)); }
  bool chance(int percent) { return below(100) < percent; }
  template <typename List>
  std::string pick(const List& list) {
    return std::string(list[static_cast<size_t>(below(static_cast<int>(list.size())))]);
  }

  template <typename T>
  const T& pick_one(const std::vector<T>& list) {
    return list[static_cast<size_t>(below(static_cast<int>(list.size())))];
  }

  // A wrong answer the question refuses before the right one comes.
  void answer(std::vector<std::string>& lines, std::string right) {
    if (chance(5)) lines.push_back(pick(std::array<std::string_view, 3>{"0", "x", "-1"}));
    lines.push_back(std::move(right));
  }

  void creation(std::vector<std::string>& lines) {
    first_name_ = chance(5) ? random_bytes() : pick(first_names);
    lines.push_back(first_name_);
    lines.push_back(chance(5) ? random_bytes() : pick(surnames));
    const bool male = chance(50);
    answer(lines, male ? "1" : "2");
    const int race = below(static_cast<int>(race_rows.size()));
    answer(lines, std::to_string(race + 1));
    const AgeBand& band = race_rows[static_cast<size_t>(race)].bands[static_cast<size_t>(below(3))];
    answer(lines, std::to_string(band.from + below(band.to - band.from + 1)));
    answer(lines, std::to_string(below(28) + 1));
    answer(lines, std::to_string(below(static_cast<int>(birth_month_choices.size())) + 1));
    answer(lines, std::to_string(below(static_cast<int>(eye_choices.size())) + 1));
    answer(lines, std::to_string(below(static_cast<int>(creation_hair_colour_choices.size())) + 1));
    std::vector<int> styles;
    for (const HairStyleChoice& c : creation_hair_style_choices)
      if (c.gender.empty() || c.gender == (male ? "male" : "female")) styles.push_back(c.number);
    answer(lines, std::to_string(styles[static_cast<size_t>(below(static_cast<int>(styles.size())))]));
    const bool dragonkin = race_rows[static_cast<size_t>(race)].race == "Dragonkin";
    answer(lines, std::to_string(below(dragonkin ? static_cast<int>(skin_choices.size()) : 4) + 1));
    // Twenty points of one each: no stat passes 18, where a point starts to cost more.
    std::array<int, 6> boosts{};
    for (int spent = 0; spent < 20;) {
      const int stat = below(6);
      if (boosts[static_cast<size_t>(stat)] == 8) continue;
      ++boosts[static_cast<size_t>(stat)];
      ++spent;
      answer(lines, std::to_string(stat + 1));
    }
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

  // Case, spaces, a cut or a tail: the near misses the chain must refuse.
  std::string mutated(std::string s) {
    switch (below(6)) {
      case 0:
        for (char& c : s)
          if (chance(50) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return s;
      case 1: return std::string(static_cast<size_t>(below(3)), ' ') + s + std::string(static_cast<size_t>(below(3)), '\t');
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

  // Mostly the words of rows that do something; the rest must pass on to the fallback unharmed.
  // A row first, then one of its words.
  template <typename T>
  const T& word(std::vector<std::vector<T>> Words::*list) {
    const auto& bound = vocabulary().bound.*list;
    return pick_one(pick_one(!bound.empty() && chance(80) ? bound : vocabulary().all.*list));
  }

  std::string line() {
    const int roll = below(100);
    if (roll < 30) return word(&Words::words);
    if (roll < 38) return word(&Words::prefixes) + argument();
    if (roll < 43) {
      const auto& [text, phrase] = word(&Words::containers);
      return text + argument() + phrase;
    }
    if (roll < 46) {
      const auto& [text, tail] = word(&Words::built);
      return text + (chance(50) ? first_name_ : pick(vocabulary().nouns)) + tail;
    }
    if (roll < 56) return room_line();
    if (roll < 72) return chance(70) ? pick(answers) : number();
    if (roll < 78) return random_bytes();
    if (roll < 90) return mutated(word(&Words::words));
    return word(&Words::words) + " " + pick(vocabulary().nouns);
  }

  std::mt19937 random_;
  std::string first_name_ = "Ada";
};

// A seam call the run went too far on; only ever thrown on the run's own thread.
struct Stuck {
  std::string why;
};

// The step count of the line being worked on, shared by the console and the sleeper.
class Guard {
 public:
  Guard(const Limits& limits, Heartbeat* heartbeat) : limits_(limits), heartbeat_(heartbeat) {}

  void step(std::string_view what) {
    const long long n = ++steps_;
    if (n <= limits_.steps_per_line || std::this_thread::get_id() != main_) return;
    throw Stuck{"one line took more than " + std::to_string(limits_.steps_per_line) + " seam calls without the game "
                "reading another (the last: " + std::string(what) + ")"};
  }
  void line_read(int index) {
    steps_ = 0;
    if (heartbeat_ == nullptr) return;
    heartbeat_->line = index;
    ++heartbeat_->beats;
  }
  const Limits& limits() const { return limits_; }

 private:
  const Limits& limits_;
  Heartbeat* heartbeat_;
  std::thread::id main_ = std::this_thread::get_id();
  std::atomic<long long> steps_{0};
};

// The scripted console with every call counted and every read after the end of input caught.
class GuardedConsole final : public platform::Console {
 public:
  GuardedConsole(Guard& guard, const Script& script) : guard_(guard) {
    for (const std::string& l : script.lines) inner_.type(l);
  }

  void write(std::string_view bytes) override {
    guard_.step("a write");
    inner_.write(bytes);
  }
  void set_attribute(int attribute) override { inner_.set_attribute(attribute); }
  int attribute() const override { return inner_.attribute(); }
  std::string read_line() override {
    if (closed) {
      if (++reads_after_close > guard_.limits().reads_after_close)
        throw Stuck{"the game read again after the input had ended"};
      throw platform::InputClosed{};
    }
    std::string line;
    try {
      line = inner_.read_line();
    } catch (const platform::InputClosed&) {
      closed = true;
      throw;
    }
    guard_.line_read(inner_.lines_read - 1);
    return line;
  }
  void wait_key() override {
    guard_.step("a key wait");
    inner_.wait_key();
  }
  void clear_screen() override {
    guard_.step("a screen clear");
    inner_.clear_screen();
  }
  void wake_input() override { inner_.wake_input(); }

  std::string transcript() const { return inner_.transcript(); }
  int lines_read() const { return inner_.lines_read; }
  int key_waits() const { return inner_.key_waits; }

  bool closed = false;
  long long reads_after_close = 0;

 private:
  Guard& guard_;
  harness::ScriptedConsole inner_;
};

class GuardedSleeper final : public platform::Sleeper {
 public:
  explicit GuardedSleeper(Guard& guard) : guard_(guard) {}
  void sleep_ms(long long) override { guard_.step("a sleep"); }

 private:
  Guard& guard_;
};

constexpr std::string_view thanks = "Thank you for playing. \nCome back soon!\n";

// The end of input leaves through run_game's own catch; a quit ends with the last key wait.
void check_ending(const GuardedConsole& console, Outcome& out) {
  out.quit = !console.closed;
  const std::string ending = out.quit ? std::string(thanks) + std::string(platform::key_wait_text) + "\n"
                                      : std::string(thanks);
  if (out.transcript.ends_with(ending)) return;
  out.passed = false;
  out.failure = out.quit ? "the game ended before the input did, but not through its goodbye and key wait"
                         : "the input ended, but the game did not leave through its goodbye";
}

}  // namespace

Script make_script(unsigned seed) { return Maker(seed).make(seed); }

Outcome run_script(const Script& script, const Limits& limits, Heartbeat* heartbeat) {
  Guard guard(limits, heartbeat);
  GuardedConsole console(guard, script);
  GuardedSleeper sleeper(guard);
  harness::TempFolder folder;
  harness::install_seams(console, sleeper, folder.path(), script.seed);
  Outcome out;
  auto fail = [&](std::string why) {
    out.passed = false;
    out.failure = std::move(why);
  };
  try {
    if (const int code = run_game(); code != 0) fail("run_game returned " + std::to_string(code));
  } catch (const Stuck& stuck) {
    fail(stuck.why);
  } catch (const std::exception& e) {
    fail(std::string("the game threw ") + typeid(e).name() + ": " + e.what());
  }
  harness::uninstall_seams();
  out.transcript = console.transcript();
  out.lines_read = console.lines_read();
  out.failed_line = out.lines_read - 1;
  if (out.passed) check_ending(console, out);
  return out;
}

std::string quote_line(std::string_view line) {
  std::string q = "\"";
  for (char ch : line) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      q += '\\';
      q += ch;
    } else if (c >= 0x20 && c < 0x7f) {
      q += ch;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      q += hex;
    }
  }
  return q + "\"";
}

bool unquote(std::string_view text, std::string& line) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
  line.clear();
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] != '\\') {
      line += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return false;
    const char next = text[++i];
    if (next == '"' || next == '\\') {
      line += next;
      continue;
    }
    if (next != 'x' || i + 3 >= text.size()) return false;
    const std::string hex(text.substr(i + 1, 2));
    if (!std::all_of(hex.begin(), hex.end(), [](char h) { return std::isxdigit(static_cast<unsigned char>(h)); }))
      return false;
    line += static_cast<char>(std::stoi(hex, nullptr, 16));
    i += 2;
  }
  return true;
}

std::string report(const Script& script, const Outcome& outcome, std::string_view replay_command) {
  std::string r = "seed " + std::to_string(script.seed) + " failed: " + outcome.failure + "\n";
  r += "replay: " + std::string(replay_command) + "\nscript (" + std::to_string(script.lines.size()) +
       " lines, the first " + std::to_string(script.creation_lines) + " make the character):\n";
  for (size_t i = 0; i < script.lines.size(); ++i) {
    r += static_cast<int>(i) == outcome.failed_line ? " >> " : "    ";
    r += quote_line(script.lines[i]) + "\n";
  }
  constexpr size_t tail = 3000;
  const std::string& t = outcome.transcript;
  r += "the game's last output:\n" + (t.size() > tail ? "..." + t.substr(t.size() - tail) : t) + "\n";
  return r;
}

}  // namespace fuzz
