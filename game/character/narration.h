// A narrated stage: its text, then one dot per one-second pause, the last dot ending the line.
#pragma once

#include <string_view>

struct NarratedStage {
  std::string_view text;
  int dots;
};

void narrate(std::string_view text, int dots);
template <class Stages>
void narrate_all(const Stages& stages) {
  for (const auto& s : stages) narrate(s.text, s.dots);
}
