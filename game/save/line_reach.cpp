// The reach of the number lines: each line's own, narrowed over the lines of its variable once, on first use.
#include "save/line_reach.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

bool holds_number(const SaveLine& row) {
  return row.kind == LineKind::scaled || row.kind == LineKind::raw || row.kind == LineKind::scaled_unsigned ||
         row.kind == LineKind::scaled_u64;
}

// What the line holds once multiplied, in its width, within its bound.
Bound own_reach(const SaveLine& row) {
  const std::int64_t factor = row.kind == LineKind::raw ? 1 : multiplier(row.field_kind);
  Bound reach{std::numeric_limits<std::int32_t>::min() / factor, std::numeric_limits<std::int32_t>::max() / factor};
  if (row.kind == LineKind::scaled_unsigned) reach = {0, std::numeric_limits<std::uint32_t>::max() / factor};
  if (row.kind == LineKind::scaled_u64) reach = {0, std::numeric_limits<std::int64_t>::max() / factor};
  return {std::max(reach.low, row.bound.low), std::min(reach.high, row.bound.high)};
}

const void* variable_of(const SaveLine& row) {
  switch (holds(row.kind)) {
    case Holds::number: return &row.number(row.index);
    case Holds::uint: return &row.uint(row.index);
    case Holds::money: return &row.money(row.index);
    default: return nullptr;
  }
}

// Entry k is the reach of line k. Built from the schema and the variables' fixed places; it holds no game state.
const std::vector<Bound>& reaches() {
  static const std::vector<Bound> by_line = [] {
    std::unordered_map<const void*, Bound> narrowest;
    for (const SaveLine& row : save_schema()) {
      if (!holds_number(row)) continue;
      const Bound own = own_reach(row);
      const auto [at, first] = narrowest.try_emplace(variable_of(row), own);
      if (!first) at->second = {std::max(at->second.low, own.low), std::min(at->second.high, own.high)};
    }
    std::vector<Bound> lines(save_file_lines + 1);
    for (const SaveLine& row : save_schema()) {
      if (holds_number(row)) lines[static_cast<std::size_t>(row.line)] = narrowest.at(variable_of(row));
    }
    return lines;
  }();
  return by_line;
}

}  // namespace

Bound line_reach(const SaveLine& row) {
  return holds_number(row) ? reaches()[static_cast<std::size_t>(row.line)] : Bound{};
}
