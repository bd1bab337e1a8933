// Values that only saving and loading touch.
#pragma once

#include <string>

struct SaveSpares {
  std::string save_constant_text = "418237";  // a fixed text the file carries; nothing compares it
};
extern SaveSpares save_spares;
