// The spoken line: its prompt, its echo and the word the runes of the rune circle teach.
#include "people/speech.h"

#include "platform/console.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/words_of_power.h"

namespace {

// Prompts for a spoken line, echoes it and returns it unchanged. On the way it checks for the
// riddle's answer, so whichever command asked for the line, "time" said at the rune circle teaches
// the power word.
bool says_time_at_the_runes(std::string_view said) {
  return said == "time" && world.location == "rune circle" && world.zone == "northern woods";
}

void runes_teach_capimao() {
  print("The runes on the gravestone start to emite a light blue glow and you can hear a\n", "faint hum in the air.\n");
  // Holds the first text on screen until a key is pressed, before the word is revealed.
  platform::console().wait_key();
  print("The runes rearrange themselves in your mind and you can make out the word ", dye_light_yellow("capimao"),
        ".\n", "In your mind you understand this to mean - time.\n",
        dye_grey("You have just learned a new power word.\n"));
  magic_words.word_capimao_known = 2;
}

}  // namespace

std::string player_said() {
  print(dye_blue(">"));
  std::string said = platform::console().read_line();
  print(dye_light_aqua("You say: "), said, "\n");
  if (world.gm_mode == 1) print("DEBUG: after player_said\n");
  if (says_time_at_the_runes(said)) runes_teach_capimao();
  return said;
}
