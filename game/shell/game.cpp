// Start-up, the outer loop with its preparation pass, the end-of-game question and the exit sequence.
#include "shell/game.h"

#include <functional>
#include <utility>

#include "alchemy/alchemy.h"
#include "character/character.h"
#include "character/training.h"
#include "crime/crime.h"
#include "items/containers.h"
#include "items/items.h"
#include "locations/locations_state.h"
#include "mapper_link/mapper_link.h"
#include "people/people.h"
#include "platform/console.h"
#include "platform/net.h"
#include "save/save_game.h"
#include "save/save_schema.h"
#include "save/slot_pages.h"
#include "shell/links_check.h"
#include "shell/shell_state.h"
#include "shell/title_menu.h"
#include "shell/turn_loop.h"
#include "text/coloured_text.h"
#include "time/time.h"
#include "world/clock.h"
#include "world/globals.h"
#include "world/reset.h"
#include "world/trade_state.h"
#include "world/wielded_weapon.h"
#include "world/world.h"

namespace {

// Everything a save file does not hold, derived again before the first turn and after a load.
void preparation_pass() {
  appearance_decode_load();
  tattoo_decode_load();
  if (world.gm_mode == 1) print(dye_red("DEBUG: tattoo_decode_load() called.\n"));
  standard3();
  if (world.gm_mode == 1) print(dye_red("DEBUG: standard3() called.\n"));
  // No move led here: before the first turn, and after a load (which resets the world), the record names none.
  record_room_without_move();
  init_townsfolk_traits();
  furniture_defaults();
  init_reagent_names();
  restore_sky_text();
  derive_drunk_state();
  if (world.gm_mode == 1) print(dye_green("All background processes have been checked.\n"));
  shell_state.fixed_save_number = 12;
  locations_state.guild_quarters = 1;
  locations_state.holy_place = 1;
}

// From the first turn until the game ends, Ctrl-D at any prompt asks what "end" asks: one slip of a finger in
// a fight or a shop must not end the evening unsaved. Before play nothing is at stake, so it ends at once.
class EndKeyAsksInPlay {
 public:
  EndKeyAsksInPlay() : before_(platform::end_key_question()) { platform::set_end_key_question(end_game_question); }
  ~EndKeyAsksInPlay() { platform::set_end_key_question(std::move(before_)); }
  EndKeyAsksInPlay(const EndKeyAsksInPlay&) = delete;
  EndKeyAsksInPlay& operator=(const EndKeyAsksInPlay&) = delete;

 private:
  std::function<bool()> before_;
};

// Title menu once, then passes of the outer loop until the quit flag or "end" answered yes.
void game_main() {
  platform::console().set_font();
  fill_start_up_tables();
  // Built here rather than by the first load, which the player waits for.
  save_schema();
  // A game killed in a write left its temporary; nothing else would ever clear it.
  sweep_leftover_temporaries();
  title_menu();
  const EndKeyAsksInPlay in_play;
  while (shell_state.quit_flag != 2) {
    preparation_pass();
    if (run_turn_loop() == LoopExit::quit) break;
  }
}

const bool load_in_play_wired = [] {
  derive_after_load_in_play = preparation_pass;
  return true;
}();

const bool hands_change_wired = [] {
  refresh_after_hands_change = [] {
    is_ranged_weapon_held();
    reset_shop_item_pointers();
  };
  show_small_pouch = look_in_my_small_pouch;
  train_animal_lore_hook = [](int difficulty) {
    training.animal_lore_training_value = difficulty;
    train_animal_lore();
  };
  return true;
}();

}  // namespace

bool end_game_question() {
  const platform::EndKeyUnasked key_is_the_answer;
  for (;;) {
    print("Do you wish to end the game? ", dye_yellow("yes"), " or ", dye_yellow("no"), "?\n");
    print(dye_purple(">"));
    std::string answer;
    try {
      answer = platform::console().read_line();
    } catch (const platform::EndKeyPressed&) {
      // Ctrl-D once more at the question: the player meant it.
      return true;
    }
    if (answer == "yes") return true;
    if (answer == "no") return false;
  }
}

int run_game() {
  check_links();
  require_clock_upkeep();
  bool input_closed = false;
  try {
    game_main();
  } catch (const platform::EndChosen&) {
    // Ctrl-D was asked about and the player chose to end: as "end" answered yes.
  } catch (const platform::InputClosed&) {
    // The input is gone: leave as after quitting without saving, with no key left to wait for.
    input_closed = true;
  }
  print(dye_bright_white("Thank you for playing. \nCome back soon!\n"));
  platform::net_global_cleanup();
  if (input_closed) return 0;
  try {
    platform::console().wait_key();
  } catch (const platform::InputClosed&) {
  }
  return 0;
}
