// The seams a scripted game runs behind.
#include "tests/harness/seams.h"

#include <optional>
#include <string>

#include "platform/dice.h"
#include "platform/files.h"
#include "platform/net.h"
#include "world/reset.h"

namespace harness {
namespace {

std::optional<std::string> offline(const std::string&) { return std::nullopt; }

}  // namespace

void install_seams(platform::Console& console, platform::Sleeper& sleeper, const std::filesystem::path& folder,
                   unsigned seed) {
  platform::set_console(&console);
  platform::set_sleeper(&sleeper);
  platform::set_working_folder(folder);
  platform::set_fetcher(offline);
  platform::clear_rolls();
  platform::fix_time_seed(true, seed);
  platform::srand(seed);
  reset_world();
}

void uninstall_seams() {
  platform::set_console(nullptr);
  platform::set_sleeper(nullptr);
  platform::set_working_folder({});
  platform::set_fetcher(nullptr);
  platform::clear_rolls();
  platform::fix_time_seed(false);
}

}  // namespace harness
