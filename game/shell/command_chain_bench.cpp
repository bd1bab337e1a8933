// How long one turn's dispatch takes: a line no row takes, walking the whole chain, and a movement word.
#include <benchmark/benchmark.h>

#include <string>

#include "commands/command_registry.h"
#include "shell/command_chain.h"
#include "world/globals.h"
#include "world/reset.h"

namespace {

RowResult refuse(const ChainMatch&) { return RowResult::pass_on; }
RowResult take(const ChainMatch&) { return RowResult::done; }

void dispatch(benchmark::State& state, const std::string& line) {
  reset_world();
  for (auto _ : state) benchmark::DoNotOptimize(run_command_chain(line));
}

void unmatched_line(benchmark::State& state) { dispatch(state, "juggle the three silver goblets"); }

// As above with every row bound, so each of the 548 rows tests its words.
void unmatched_line_all_rows_bound(benchmark::State& state) {
  auto rows = command_table();
  std::vector<std::pair<std::string, CommandHandlers>> saved;
  for (size_t i = 0; i < rows.size(); ++i)
    if (!command_handlers(static_cast<int>(i)).action)
      saved.emplace_back(std::string(rows[i].id), replace_command_handlers(rows[i].id, {refuse, nullptr}));
  dispatch(state, "juggle the three silver goblets");
  for (auto& [id, old] : saved) replace_command_handlers(id, old);
}

// The last movement word, with the movement block itself stood in for.
void movement_word(benchmark::State& state) {
  CommandHandlers old = replace_command_handlers("move", {take, nullptr});
  dispatch(state, "old oak door");
  replace_command_handlers("move", old);
}

BENCHMARK(unmatched_line);
BENCHMARK(unmatched_line_all_rows_bound);
BENCHMARK(movement_word);

}  // namespace
