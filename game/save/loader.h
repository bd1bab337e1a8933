// What the loader keeps between loads: the lines of the file last loaded.
#pragma once

#include <string>
#include <vector>

struct LoaderState {
  std::vector<std::string> load_lines;  // entry k is line k (entry 0 unused), as the last successful load read it
};
extern LoaderState loader_state;
