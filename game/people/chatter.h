// The townsfolk's chatter: for each kind that can be spoken to, its lists of lines by the area they are heard in.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

struct ChatterBranch {
  std::span<const std::string_view> zones;
  std::span<const std::string_view> lines;  // 8 or 10, each one whole output line
};

struct ChatterKind {
  std::string_view row;   // the command row that speaks to it
  std::string_view kind;  // the record's kind
  std::span<const ChatterBranch> branches;
};

inline constexpr std::size_t chatter_kind_count = 36;

// The 36 kinds in the order the command chain tests them.
std::span<const ChatterKind> chatter_kinds();
