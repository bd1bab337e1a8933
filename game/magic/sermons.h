// The sermons: for each god three stages of four passages, and the crowd line after the closing one.
#pragma once

#include <array>
#include <string_view>

struct Sermon {
  std::array<std::array<std::string_view, 4>, 3> stages;  // opening, middle, closing
  std::string_view crowd_line;
  bool grey;  // Laros, Ele, Eloj and Sacri; the others are aqua
};

// By god number 1..11 less one, in the gods' fixed order.
const std::array<Sermon, 11>& sermons();
