// The real-time waits crime's actions show, through the waiting seam.
#include "crime/waits.h"

#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/guards.h"

void dots(int count, std::string_view last) {
  for (int i = 1; i <= count; ++i) {
    timed_pause(1);
    print(i == count ? last : ".");
  }
}

void counted_wait(int seconds, std::string_view label) {
  print(seconds, label);
  dotted_pause();
  if (seconds > 2) timed_pause(seconds - 2);
}
