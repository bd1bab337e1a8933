// The real-time waits crime's actions show: a dot after each second, and a counted wait with its label.
#pragma once

#include <string_view>

// `count` one-second pauses, each followed by "." and the last by `last`.
void dots(int count, std::string_view last = ".\n");
// Prints the seconds and the label ("4 seconds to disarm"), two dotted seconds, then waits out the rest.
void counted_wait(int seconds, std::string_view label);
