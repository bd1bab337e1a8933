// Puts a test's console, sleeper, working folder, offline fetcher and dice seed in place, and takes them out again.
#pragma once

#include <filesystem>

#include "platform/console.h"
#include "platform/sleep.h"

namespace harness {

// Installs the seams and starts a clean world.
void install_seams(platform::Console& console, platform::Sleeper& sleeper, const std::filesystem::path& folder,
                   unsigned seed);
// Back to the terminal, real sleeping, the process's folder and the real network.
void uninstall_seams();

}  // namespace harness
