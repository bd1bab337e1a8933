// The save writer: the whole file built in memory from the schema, then written durably over the slot.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "character/sword_dances.h"
#include "mapper_link/mapper_link.h"
#include "platform/files.h"
#include "save/code_tables.h"
#include "save/line_reach.h"
#include "save/location_codes.h"
#include "save/save_game.h"
#include "save/save_lines.h"
#include "save/save_schema.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/value_limits.h"

namespace {

// A product that fits the line's width, in decimal; none when it does not fit.
std::optional<std::string> scaled(std::int64_t value, int factor) {
  const std::int64_t product = value * factor;
  if (product < std::numeric_limits<std::int32_t>::min() || product > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return std::to_string(product);
}

int coded(const CodeTable& table) {
  encode(table);
  return table.out == CodeOut::save_code ? save_codes.save_code : save_codes.save_code2;
}

std::optional<std::string> line_text(const SaveLine& row) {
  const int factor = multiplier(row.field_kind);
  switch (row.kind) {
    case LineKind::scaled: return scaled(row.number(row.index), factor);
    case LineKind::raw: return std::to_string(row.number(row.index));
    case LineKind::scaled_unsigned: {
      const std::int64_t value = row.uint(row.index);
      const std::int64_t product = value * factor;
      if (value < 0 || product > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
      return std::to_string(product);
    }
    case LineKind::scaled_u64: {
      const std::uint64_t value = row.money(row.index);
      if (value > std::numeric_limits<std::uint64_t>::max() / static_cast<std::uint64_t>(factor)) return std::nullopt;
      return std::to_string(value * static_cast<std::uint64_t>(factor));
    }
    case LineKind::code: return scaled(coded(*find_code_table(row.table)), factor);
    case LineKind::location: encode_location(row.text(row.index)); return scaled(save_codes.save_code, factor);
    case LineKind::race_text: return race_line_text(coded(*find_code_table(row.table)));
    case LineKind::placeholder: save_codes.save_code = no_match_code; return scaled(save_codes.save_code, factor);
    case LineKind::text: return bounded_text(row.text(row.index));
    case LineKind::product: return scaled(row.number(row.index), game_version);
    case LineKind::reserved: return scaled(row.fixed, factor);
    case LineKind::repeated_code2: return scaled(save_codes.save_code2, factor);
  }
  return std::nullopt;
}

// A counter play ran past what its line holds is kept at the line's end rather than cost the whole save.
void hold_within_reach(const SaveLine& row) {
  // A line that holds no number has no reach.
  const Bound reach = line_reach(row);
  if (!reach.any()) return;
  switch (holds(row.kind)) {
    case Holds::number: {
      int& value = row.number(row.index);
      value = static_cast<int>(std::clamp<std::int64_t>(value, reach.low, reach.high));
      return;
    }
    case Holds::uint: {
      unsigned& value = row.uint(row.index);
      value = static_cast<unsigned>(std::min<std::int64_t>(value, reach.high));
      return;
    }
    case Holds::money: {
      std::uint64_t& value = row.money(row.index);
      value = std::min(value, static_cast<std::uint64_t>(reach.high));
      return;
    }
    default: return;
  }
}

void hold_lines_within_reach() {
  for (const SaveLine& row : save_schema()) hold_within_reach(row);
}

}  // namespace

std::string save_file_name(int slot) { return "save_game" + std::to_string(slot) + ".sav"; }

void sweep_leftover_temporaries() {
  std::array<std::string, save_slot_count> slots;
  for (int slot = 1; slot <= save_slot_count; ++slot) slots[slot - 1] = save_file_name(slot);
  std::vector<std::string_view> names(slots.begin(), slots.end());
  names.insert(names.end(), mapper_file_names.begin(), mapper_file_names.end());
  platform::sweep_stale_temporaries(names);
}

std::optional<std::string> save_file_text() {
  std::string file(save_header);
  auto row = save_schema().begin();
  const auto end = save_schema().end();
  for (int line = 2; line <= save_file_lines; ++line) {
    file += '\n';
    if (row == end || row->line != line) {
      file += '0';
      continue;
    }
    std::optional<std::string> text = line_text(*row++);
    if (!text) return std::nullopt;
    file += *text;
  }
  return file;
}

std::optional<std::string> file_to_save() {
  return_lent_dance_points();
  // What a formula ran past its limit since the last turn ended is saturated here, so the save can be loaded.
  keep_player_within_limits();
  hold_lines_within_reach();
  std::optional<std::string> file = save_file_text();
  // The loader's own checks, so that every save the game writes is one it loads.
  if (!file || check_save_text(*file) != FileVerdict::sound) return std::nullopt;
  return file;
}

void save_game(int slot) {
  sweep_leftover_temporaries();
  const std::optional<std::string> file = file_to_save();
  if (!file) {
    print(unsaveable_state_text);
    return;
  }
  if (!platform::write_file_atomic(save_file_name(slot), *file, platform::Durability::synced)) {
    print("Save failed: the game could not be written.\n");
    return;
  }
  print("Game saved.\n");
}
