// The cells of the trade folder's framed tables: a text left-justified in a field, printed whole when longer.
#pragma once

#include <string>
#include <string_view>

inline std::string padded(std::string_view text, std::size_t width) {
  std::string s(text);
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}
