// Narrated stages on the main thread, each dot after a one-second pause.
#include "character/narration.h"

#include "text/coloured_text.h"
#include "text/prompts.h"

void narrate(std::string_view text, int dots) {
  print(text);
  for (int i = 1; i <= dots; ++i) {
    timed_pause(1);
    print(i == dots ? ".\n" : ".");
  }
}
