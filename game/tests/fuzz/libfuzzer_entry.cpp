// brv_libfuzzer: the turn-loop fuzzer's guarded game as a libFuzzer target, for a Clang build with BRV_LIBFUZZER.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/fuzz/script_maker.h"
#include "tests/fuzz/turn_fuzz.h"

// The first byte picks the character made and seeds the dice; the rest are the lines typed, one per line break.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned seed = data[0];
  fuzz::Script script{seed, fuzz::ScriptMaker(seed).opening(), 0};
  script.opening_lines = script.lines.size();
  std::string line;
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] != '\n') {
      line += static_cast<char>(data[i]);
      continue;
    }
    script.lines.push_back(line);
    line.clear();
  }
  script.lines.push_back(line);
  const fuzz::Outcome out = fuzz::run_script(script);
  if (out.passed) return 0;
  std::cerr << "brv_libfuzzer: " << fuzz::report(out, "brv_libfuzzer <this input's file>");
  std::abort();
}
