// Prompts, the yes/no hint, real-time pauses through the waiting seam, and wake_input.
#include "text/prompts.h"

#include "platform/console.h"
#include "platform/sleep.h"
#include "platform/state.h"
#include "text/coloured_text.h"

BRV_STATE(TextState, text_state)

void show_prompt() {
  if (text_state.modes == 2) print(dye_purple("\n>"));
  else if (text_state.modes == 3) print(dye_purple(">"));
}

void ask_yes_or_no() {
  print(dye_grey("Respond with "), dye_yellow("yes"), dye_grey(" or "), dye_yellow("no"), dye_grey(".\n"));
}

void do_nothing() {}

void timed_pause(int seconds, const std::function<void()>& action) {
  // Widened before multiplying, so that a large number of seconds does not overflow int.
  platform::sleep_ms(static_cast<long long>(seconds) * 1000);
  // Calling an empty std::function would throw, so a pause may be given none.
  if (action) action();
}

void timed_pause_ms(int milliseconds, const std::function<void()>& action) {
  platform::sleep_ms(milliseconds);
  if (action) action();
}

// Marks the coming Enter as injected before waking the console, so a reader that sees the line can
// already tell it was not typed.
void wake_input() {
  text_state.injected_enter = 2;
  platform::console().wake_input();
}
