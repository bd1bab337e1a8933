// The GTK window with its webview: serves the page from brv://app/, carries the bridge and its events.
#pragma once

#include "app_config.h"
#include "commands.h"

namespace mapper {

// Builds the window from the context, runs the GTK main loop until the window closes.
int run_mapper_window(const AppContext& context, CommandContext& commands);

// An event sink that hands each event to the main loop; usable before the window exists.
EventSink main_loop_event_sink();

// With the page's console written out (BRV_MAPPER_CONSOLE), prints when a start-up step is reached, for
// scripts/mapper-launch-time.sh; otherwise nothing.
void note_start_up_step(const char* step);

}  // namespace mapper
