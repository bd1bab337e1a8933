// The guarded seams a fuzzed game runs behind, the run of one game and the scripts in their written form.
#include "tests/fuzz/turn_fuzz.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <thread>
#include <typeinfo>

#include "character/guild_table.h"
#include "locations/room_model.h"
#include "platform/console.h"
#include "platform/sleep.h"
#include "save/save_game.h"
#include "shell/game.h"
#include "shell/gm_console.h"
#include "tests/fuzz/script_maker.h"
#include "tests/harness/scripted_console.h"
#include "tests/harness/seams.h"
#include "text/coloured_text.h"
#include "text/colours.h"
#include "trade/contract_table.h"
#include "world/attribute_bonus.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/trade_state.h"
#include "world/wielded_weapon.h"

namespace fuzz {
namespace {

// A seam call the run went too far on; only ever thrown on the run's own thread.
struct Stuck {
  std::string why;
};

// A save the game refused or a save it wrote and then refused to load; only ever thrown on the run's own thread.
struct SaveRefused {
  std::string why;
};

// Every save the game writes must load, and every state play reaches must save. The developer words can set
// values no play reaches, so after them a refused save is no fault.
void check_saves_in(std::string_view printed, bool developer_state) {
  for (std::string_view refusal : {damaged_save_text, other_version_save_text}) {
    if (printed.find(refusal) != std::string_view::npos) throw SaveRefused{"the game refused to load its own save"};
  }
  if (!developer_state && printed.find(unsaveable_state_text) != std::string_view::npos) {
    throw SaveRefused{"the game refused to save a state that play reached"};
  }
}

// The first line where two save files differ, both texts quoted.
std::string first_difference(std::string_view a, std::string_view b) {
  int line = 1;
  for (;;) {
    const size_t a_end = std::min(a.find('\n'), a.size());
    const size_t b_end = std::min(b.find('\n'), b.size());
    if (a.substr(0, a_end) != b.substr(0, b_end))
      return "line " + std::to_string(line) + ": \"" + std::string(a.substr(0, a_end)) + "\" became \"" +
             std::string(b.substr(0, b_end)) + "\"";
    if (a_end == a.size() || b_end == b.size()) return "the file's length";
    a.remove_prefix(a_end + 1);
    b.remove_prefix(b_end + 1);
    ++line;
  }
}

// A save loaded at once must save back as the same file: the loaded game, with what every load derives before play
// goes on, holds what the saved one held. Developer commands aside, a difference is a value the load or the save
// loses or a derived value that play left stale.
class RoundTrip {
 public:
  void saved(size_t line) {
    const std::optional<std::string> text = save_file_text();
    saved_ = text ? *text : std::string();
    saved_line_ = line;
  }
  void loaded(size_t line, bool developer_state) const {
    if (developer_state || saved_line_ + 1 != line || saved_.empty()) return;
    update_attribute_bonuses();
    standard3();
    const std::optional<std::string> again = save_file_text();
    if (!again || *again != saved_)
      throw SaveRefused{"a save loaded and saved again differs at " + first_difference(saved_, again.value_or(""))};
  }

 private:
  std::string saved_;
  size_t saved_line_ = 0;
};

// The step count of the line being worked on, shared by the console and the sleeper.
class Guard {
 public:
  explicit Guard(const Limits& limits) : limits_(limits) {}

  void step(std::string_view what) {
    const long long n = ++steps_;
    if (n <= limits_.steps_per_line || std::this_thread::get_id() != main_) return;
    throw Stuck{"one line took more than " + std::to_string(limits_.steps_per_line) +
                " seam calls without the game "
                "reading another (the last: " +
                std::string(what) + ")"};
  }
  void line_read() { steps_ = 0; }
  const Limits& limits() const { return limits_; }

 private:
  const Limits& limits_;
  std::thread::id main_ = std::this_thread::get_id();
  std::atomic<long long> steps_{0};
};

// Where the typed lines come from: a script's, or a maker's made as they are asked for.
class LineSource {
 public:
  explicit LineSource(const Script& script) : given_(&script.lines) {}
  explicit LineSource(ScriptMaker& maker) : maker_(&maker) {}
  std::optional<std::string> next(std::string_view printed, const std::vector<std::string>& hints) {
    if (given_ != nullptr) return at_ < given_->size() ? std::optional((*given_)[at_++]) : std::nullopt;
    if (at_ < maker_->opening().size()) return maker_->opening()[at_++];
    return maker_->next(printed, hints);
  }

 private:
  const std::vector<std::string>* given_ = nullptr;
  ScriptMaker* maker_ = nullptr;
  size_t at_ = 0;
};

// A scripted console that takes its lines one at a time from the source, counts every call and catches every
// read after the end of input.
class GuardedConsole final : public platform::Console {
 public:
  GuardedConsole(Guard& guard, LineSource& source, Script& typed, Milestones& reached, Heartbeat* heartbeat)
      : guard_(guard), source_(source), typed_(typed), reached_(reached), heartbeat_(heartbeat) {}

  void write(std::string_view bytes) override {
    guard_.step("a write");
    // Yellow text is what the game tells the player to type: "Type sell harvest", "1", "yes".
    if (inner_.attribute() == yellow_ && !bytes.empty()) {
      if (!hint_open_) hints_.emplace_back();
      hints_.back().append(bytes);
    }
    hint_open_ = inner_.attribute() == yellow_ && !bytes.empty();
    if (inner_.attribute() == yellow_ && (bytes == ">" || bytes == "\n>")) console_prompt_at_ = typed_.lines.size();
    if (inner_.attribute() == grey_ && bytes == "returned.\n") console_returned();
    // Off the map the player stands where every item no one placed lies.
    if (bytes == "You teleport to " && find_room(world.location) == nullptr) developer_state_ = true;
    if (bytes.find("You have gained a level, congratulations!") != std::string_view::npos) reach(Milestone::level_up);
    if (bytes.find("You died.") != std::string_view::npos) reach(Milestone::death);
    if (bytes == "Game saved.\n") round_trip_.saved(typed_.lines.size());
    if (bytes == "Game loaded.\n") {
      reach(Milestone::load);
      round_trip_.loaded(typed_.lines.size(), developer_state_);
    }
    inner_.write(bytes);
    printed_.append(bytes);
  }
  void set_attribute(int attribute) override { inner_.set_attribute(attribute); }
  int attribute() const override { return inner_.attribute(); }
  std::string next_line() override {
    if (closed) {
      if (++reads_after_close_ > guard_.limits().reads_after_close)
        throw Stuck{"the game read again after the input had ended"};
      throw platform::InputClosed{};
    }
    if (inner_.lines_left() == 0) {
      note_state();
      check_saves();
      std::optional<std::string> line = source_.next(printed_, hints_);
      printed_.clear();
      hints_.clear();
      hint_open_ = false;
      if (!line) {
        closed = true;
        throw platform::InputClosed{};
      }
      typed_.lines.push_back(std::move(*line));
      inner_.type(typed_.lines.back());
      if (heartbeat_ != nullptr) ++heartbeat_->beats;
    }
    guard_.line_read();
    return inner_.read_line();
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
  // What the game printed since the last line was read.
  void check_saves() const { check_saves_in(printed_, developer_state_); }

  bool closed = false;

 private:
  void reach(Milestone m) { reached_[static_cast<size_t>(m)] = true; }

  // The console read one line after its yellow prompt: a line that is no word did nothing, and the maker's
  // reach words keep saves judged while the state still saves; any other word may set what no play reaches.
  void console_returned() {
    const bool one_line = console_prompt_at_ + 1 == typed_.lines.size();
    const ConsoleRow* row = one_line ? find_console_row(typed_.lines.back()) : nullptr;
    if (one_line && row == nullptr) return;
    if (row != nullptr && keeps_saves_judged(row->word)) bounds_check_due_ = true;
    else developer_state_ = true;
  }

  // Before each new line: whether a reach word left a state a save holds (after the turn it ended), and the
  // progress the world shows.
  void note_state() {
    if (std::exchange(bounds_check_due_, false) && !save_file_text()) developer_state_ = true;
    if (typed_.lines.size() < typed_.opening_lines) return;
    const std::array<int, 3> date{calendar.year_number, calendar.month_number, calendar.day_of_month};
    if (date_ && *date_ != date && printed_.find("Game loaded.\n") == std::string::npos) reach(Milestone::new_day);
    date_ = date;
    for (Guild guild : {Guild::fighters, Guild::mages, Guild::rogues, Guild::traders, Guild::clerics})
      if (guilds.*guild_row(guild).rank > 1) reach(Milestone::guild_rank);
    const auto held = [](const TradeContract& c) { return c.state == static_cast<int>(ContractState::held); };
    if (herb_contract.herb_contract_state == 2 || std::ranges::any_of(trade_market.contracts, held))
      reach(Milestone::contract);
  }

  Guard& guard_;
  LineSource& source_;
  Script& typed_;
  Milestones& reached_;
  Heartbeat* heartbeat_;
  harness::ScriptedConsole inner_;
  std::string printed_;             // since the last line was made
  std::vector<std::string> hints_;  // the yellow pieces of it
  bool hint_open_ = false;          // the last write was yellow
  const int yellow_ = colour_code_to_attribute("y");
  const int grey_ = colour_code_to_attribute("grey");
  bool developer_state_ = false;            // a developer word may have set what no play reaches
  size_t console_prompt_at_ = -1;           // the line the console's prompt asked for
  bool bounds_check_due_ = false;           // a reach word ran: the state must still save
  std::optional<std::array<int, 3>> date_;  // year, month and day at the last line
  RoundTrip round_trip_;
  long long reads_after_close_ = 0;
};

class GuardedSleeper final : public platform::Sleeper {
 public:
  explicit GuardedSleeper(Guard& guard) : guard_(guard) {}
  void sleep_ms(long long) override { guard_.step("a sleep"); }

 private:
  Guard& guard_;
};

// The game writes its status files every turn: a folder in memory keeps that from being most of the time.
std::filesystem::path folder_base() {
  if (std::getenv("TMPDIR") == nullptr && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

constexpr std::string_view thanks = "Thank you for playing. \nCome back soon!\n";

// The end of input leaves through run_game's own catch; a quit ends with the last key wait.
void check_ending(const GuardedConsole& console, Outcome& out) {
  out.quit = !console.closed;
  const std::string ending =
      out.quit ? std::string(thanks) + std::string(platform::key_wait_text) + "\n" : std::string(thanks);
  if (out.transcript.ends_with(ending)) return;
  out.passed = false;
  out.failure = out.quit ? "the game ended before the input did, but not through its goodbye and key wait"
                         : "the input ended, but the game did not leave through its goodbye";
}

Outcome play(LineSource& source, unsigned seed, size_t opening_lines, const Limits& limits, Heartbeat* heartbeat) {
  Outcome out;
  out.script.seed = seed;
  out.script.opening_lines = opening_lines;
  out.script.lines.reserve(opening_lines + 256);
  if (heartbeat != nullptr) {
    heartbeat->seed = seed;
    heartbeat->lines = &out.script.lines;
  }
  Guard guard(limits);
  GuardedConsole console(guard, source, out.script, out.reached, heartbeat);
  GuardedSleeper sleeper(guard);
  harness::TempFolder folder(folder_base());
  harness::install_seams(console, sleeper, folder.path(), seed);
  // The game's stream would swallow what a guard throws from a write and then stay bad, printing nothing more:
  // let the throws through, and hand the stream back as it was.
  const std::ios::iostate mask = ::out.exceptions();
  ::out.clear();
  ::out.exceptions(std::ios::badbit);
  auto fail = [&](std::string why) {
    out.passed = false;
    out.failure = std::move(why);
  };
  try {
    if (const int code = run_game(); code != 0) fail("run_game returned " + std::to_string(code));
    console.check_saves();
  } catch (const Stuck& stuck) {
    fail(stuck.why);
  } catch (const SaveRefused& refused) {
    fail(refused.why);
  } catch (const std::exception& e) {
    fail(std::string("the game threw ") + typeid(e).name() + ": " + e.what());
  }
  ::out.clear();
  ::out.exceptions(mask);
  harness::uninstall_seams();
  if (heartbeat != nullptr) heartbeat->lines = nullptr;
  out.transcript = console.transcript();
  if (out.passed) check_ending(console, out);
  return out;
}

}  // namespace

Outcome run_seed(unsigned seed, const Limits& limits, Heartbeat* heartbeat) {
  ScriptMaker maker(seed);
  LineSource source(maker);
  return play(source, seed, maker.opening().size(), limits, heartbeat);
}

Outcome run_script(const Script& script, const Limits& limits, Heartbeat* heartbeat) {
  LineSource source(script);
  return play(source, script.seed, script.opening_lines, limits, heartbeat);
}

std::optional<Milestone> milestone_named(std::string_view name) {
  const auto found = std::ranges::find(milestone_names, name);
  if (found == milestone_names.end()) return std::nullopt;
  return static_cast<Milestone>(found - milestone_names.begin());
}

std::string milestones_line(const MilestoneCounts& counts) {
  std::string line = "milestones:";
  for (size_t i = 0; i < milestone_names.size(); ++i)
    line += (i == 0 ? " " : ", ") + std::string(milestone_names[i]) + " " + std::to_string(counts[i]);
  return line;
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

std::string script_text(const Script& script, int marked) {
  std::string t = "seed " + std::to_string(script.seed) + "\n";
  for (size_t i = 0; i < script.lines.size(); ++i) {
    t += static_cast<int>(i) == marked ? " >> " : "    ";
    t += quote_line(script.lines[i]) + (i + 1 == script.opening_lines ? "    (the character is made)\n" : "\n");
  }
  return t;
}

bool parse_script(std::string_view text, Script& script) {
  script = {};
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view row = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const size_t open = row.find('"');
    if (open == std::string_view::npos) {
      if (row.starts_with("seed ")) script.seed = static_cast<unsigned>(std::stoul(std::string(row.substr(5))));
      continue;
    }
    std::string line;
    if (!unquote(row.substr(open, row.rfind('"') - open + 1), line)) return false;
    script.lines.push_back(std::move(line));
    if (row.find("(the character is made)") != std::string_view::npos) script.opening_lines = script.lines.size();
  }
  return true;
}

std::string report(const Outcome& outcome, std::string_view replay_command) {
  std::string r = "seed " + std::to_string(outcome.script.seed) + " failed: " + outcome.failure + "\n";
  r +=
      "replay: " + std::string(replay_command) + "\nthe lines typed (saved to a file, brv_fuzz --script plays them):\n";
  r += script_text(outcome.script, static_cast<int>(outcome.script.lines.size()) - 1);
  constexpr size_t tail = 3000;
  const std::string& t = outcome.transcript;
  r += "the game's last output:\n" + (t.size() > tail ? "..." + t.substr(t.size() - tail) : t) + "\n";
  return r;
}

}  // namespace fuzz
