// The command prompt, the yes/no hint, timed pauses and the wake-up of a waiting prompt.
#pragma once

#include <functional>

struct TextState {
  int modes = 3;               // 2: blank line before the prompt; 3: the prompt alone; else no prompt
  int injected_enter = 1;      // 2 while an Enter from wake_input has not been swallowed
  int injected_enter_alt = 1;  // a second such flag the save keeps; nothing sets it to 2
};
extern TextState text_state;

void show_prompt();
void ask_yes_or_no();
void do_nothing();
void timed_pause(int seconds, const std::function<void()>& action = do_nothing);
void timed_pause_ms(int milliseconds, const std::function<void()>& action = do_nothing);
void wake_input();
