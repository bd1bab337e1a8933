// The save loader: the whole file read and checked first, then the world reset and every bound line applied.
#include <string>
#include <vector>

#include "alchemy/reagents.h"
#include "items/things.h"
#include "platform/files.h"
#include "platform/state.h"
#include "save/code_tables.h"
#include "save/line_reach.h"
#include "save/loader.h"
#include "save/location_codes.h"
#include "save/save_game.h"
#include "save/save_lines.h"
#include "save/save_schema.h"
#include "save/save_state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "time/sleepiness.h"
#include "world/globals.h"
#include "world/reset.h"

BRV_STATE(LoaderState, loader_state)

namespace {

constexpr std::size_t largest_save_file = 4u << 20;

// One line's value, checked and ready to apply.
struct Staged {
  std::int64_t number = 0;
  std::uint64_t money = 0;
  std::string text;
};

// Lines 1 to 11999 (index 0 unused), the line end and the carriage return before it removed, each cut to the limit.
std::optional<std::vector<std::string>> split_lines(std::string_view file) {
  std::vector<std::string> lines(1);
  lines.reserve(save_file_lines + 1);
  while (static_cast<int>(lines.size()) <= save_file_lines) {
    const std::size_t end = file.find('\n');
    std::string_view line = file.substr(0, end);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line.substr(0, save_line_limit));
    if (end == std::string_view::npos) break;
    file.remove_prefix(end + 1);
  }
  if (static_cast<int>(lines.size()) <= save_file_lines) return std::nullopt;
  return lines;
}

Width width_of(LineKind kind) {
  if (kind == LineKind::scaled_unsigned) return Width::uint32;
  if (kind == LineKind::scaled_u64) return Width::uint64;
  return Width::int32;
}

bool is_race_text(const std::string& line) {
  if (line == race_line_text(no_match_code)) return true;
  for (const CodeEntry& race : save_vocabularies::races) {
    if (line == race_line_text(race.code)) return true;
  }
  return false;
}

// The line's value, or none when the line is not one the writer could have written for this row.
std::optional<Staged> stage(const SaveLine& row, const std::string& line) {
  Staged staged;
  if (row.kind == LineKind::text || row.kind == LineKind::repeated_code2) {
    staged.text = bounded_text(line);
    return staged;
  }
  if (row.kind == LineKind::reserved) return staged;
  if (row.kind == LineKind::race_text) {
    if (!is_race_text(line)) return std::nullopt;
    return staged;
  }
  const std::optional<ParsedNumber> parsed = parse_number(line, width_of(row.kind));
  if (!parsed) return std::nullopt;
  if (row.kind == LineKind::scaled_u64) {
    staged.money = parsed->magnitude / static_cast<std::uint64_t>(multiplier(row.field_kind));
    return staged;
  }
  const auto value = static_cast<std::int64_t>(parsed->magnitude) * (parsed->negative ? -1 : 1);
  const int factor = row.kind == LineKind::raw       ? 1
                     : row.kind == LineKind::product ? game_version
                                                     : multiplier(row.field_kind);
  staged.number = value / factor;
  if (row.kind == LineKind::code && !is_written_code(*find_code_table(row.table), static_cast<int>(staged.number))) {
    return std::nullopt;
  }
  if (row.kind == LineKind::location && !location_of_code(static_cast<int>(staged.number))) return std::nullopt;
  return staged;
}

// Within the line's bound and what every line of its variable holds, so that a save gives the value back.
bool within_reach(const SaveLine& row, const std::vector<Staged>& staged) {
  const Bound reach = line_reach(row);
  if (!reach.any()) return true;
  const Staged& value = staged[row.line];
  if (row.kind == LineKind::scaled_u64) return value.money <= static_cast<std::uint64_t>(reach.high);
  return value.number >= reach.low && value.number <= reach.high;
}

struct Checked {
  FileVerdict verdict = FileVerdict::damaged;
  std::vector<std::string> lines;
  std::vector<Staged> staged;
};

Checked check(std::string_view file) {
  Checked result;
  std::optional<std::vector<std::string>> lines = split_lines(file);
  if (!lines) return result;
  result.staged.resize(lines->size());
  bool marker_matches = true;
  for (const SaveLine& row : save_schema()) {
    std::optional<Staged> staged = stage(row, (*lines)[row.line]);
    if (!staged) return result;
    if (row.kind == LineKind::product) marker_matches = staged->number == save_spares.save_marker;
    result.staged[row.line] = std::move(*staged);
  }
  if (!marker_matches) {
    result.verdict = FileVerdict::other_version;
    return result;
  }
  for (const SaveLine& row : save_schema()) {
    if (!within_reach(row, result.staged)) return result;
  }
  result.verdict = FileVerdict::sound;
  for (std::string& line : *lines) {
    std::string bounded = bounded_text(line);
    if (bounded.size() != line.size()) line = std::move(bounded);
  }
  result.lines = std::move(*lines);
  return result;
}

void apply(const SaveLine& row, const Staged& value) {
  switch (row.kind) {
    case LineKind::scaled_unsigned: row.uint(row.index) = static_cast<unsigned>(value.number); return;
    case LineKind::scaled:
    case LineKind::raw:
    case LineKind::product: row.number(row.index) = static_cast<int>(value.number); return;
    case LineKind::scaled_u64: row.money(row.index) = value.money; return;
    case LineKind::code:
      save_codes.load_code = static_cast<int>(value.number);
      decode(*find_code_table(row.table));
      return;
    case LineKind::location:
      save_codes.location_code = static_cast<int>(value.number);
      row.text(row.index) = decode_location();
      return;
    case LineKind::race_text: decode_race_text(); return;
    case LineKind::placeholder:
    case LineKind::reserved: return;
    case LineKind::text:
    case LineKind::repeated_code2: row.text(row.index) = value.text; return;
  }
}

// A new world, but the developer modes and the prompt style the player chose stay.
void reset_for_load() {
  const int gm_mode = world.gm_mode;
  const int console_time_display = world.console_time_display;
  const int modes = text_state.modes;
  reset_world();
  world.gm_mode = gm_mode;
  world.console_time_display = console_time_display;
  text_state.modes = modes;
}

}  // namespace

// A FIFO, a device or a folder at the slot's name holds no save game.
bool save_file_exists(std::string_view file_name) { return platform::regular_file_exists(file_name); }

FileVerdict check_save_text(std::string_view text) { return check(text).verdict; }

int load_game(int slot) {
  const std::string name = save_file_name(slot);
  if (!save_file_exists(name)) {
    print("No save game.\n");
    return 1;
  }
  const std::optional<std::string> file = platform::read_file(name, largest_save_file);
  Checked checked = file ? check(*file) : Checked{};
  if (checked.verdict != FileVerdict::sound) {
    print(checked.verdict == FileVerdict::other_version ? other_version_save_text : damaged_save_text);
    return 1;
  }
  reset_for_load();
  loader_state.load_lines = std::move(checked.lines);
  for (const SaveLine& row : save_schema()) apply(row, checked.staged[row.line]);
  // The file holds whether each reagent is held, not where its slot lies: a held one back in the satchel.
  place_reagent_slots_after_load();
  place_paper_wallet_after_load();
  derive_drunk_state();
  return 0;
}
