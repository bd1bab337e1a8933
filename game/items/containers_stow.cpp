// Stowing, storing and slipping into the one selected worn container, and the menu that selects it.
#include <array>
#include <string>
#include <string_view>

#include "crime/crime.h"
#include "items/containers.h"
#include "items/floor.h"
#include "items/item_view.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// A kind that can be the stow container: its menu number and line, where it is worn, its lines and its puts.
struct StowKind {
  // Serves as the run's stem, as the text shown to the player and as the value kept in
  // stow_container, so the three must stay the same string.
  std::string_view kind;
  // Kept as text because it is compared directly with the typed answer.
  std::string_view number;
  std::string_view menu_line;
  std::string_view worn_place;
  // Stowing ends in the ordinary put routines, which brings their size, wearing and capacity
  // checks and their lines with it.
  void (*put_main)();
  void (*put_off)();
};

// The menu shows kinds in this order, and its selectable flags are indexed by position here, so
// that array's size has to grow with this one.
constexpr std::array<StowKind, 3> stow_kinds{{
    {"small pouch", "1", ". Small Pouch.\n", "waist", put_main_hand_item_in_small_pouch,
     put_off_hand_item_in_small_pouch},
    {"large pouch", "2", ". Large Pouch.\n", "waist", put_main_hand_item_in_large_pouch,
     put_off_hand_item_in_large_pouch},
    {"backpack", "3", ". Backpack.\n", "back", put_main_hand_item_in_backpack, put_off_hand_item_in_backpack},
}};

bool worn(const StowKind& kind) {
  return bool(first_in_run({kind.kind}, [&](const std::string& where) { return where == kind.worn_place; }));
}

// Turns the stored name back into its row. The result is null when the name matches no kind, as
// with "nothing"; otherwise it points into the constant table and stays valid.
const StowKind* selected() {
  for (const StowKind& kind : stow_kinds)
    if (kind.kind == containers_state.stow_container) return &kind;
  return nullptr;
}

// 1 refused (the line printed), 2 go on.
int check_stow_container_worn() {
  const StowKind* kind = selected();
  // With no known kind selected there is nothing to check, so the caller goes on; put_away then
  // finds no kind either and does nothing.
  if (!kind || worn(*kind)) return 2;
  print("You need to be wearing the ", kind->kind, " to stow items in it. Or ", dye_yellow("stow select"),
        " a different container.\n");
  return 1;
}

// The hands are tested separately, not as alternatives, so if both hold an item of this name both
// are put away, main hand first.
void put_away(std::string_view word) {
  const StowKind* kind = selected();
  if (!kind) return;
  if (player.main_hand == word) kind->put_main();
  if (player.off_hand == word) kind->put_off();
}

void say_no_container(std::string_view verb) {
  print("You don't have a container selected to ", verb, " items in. Please select a container first using ",
        dye_yellow("stow select"), ".\n");
}

bool holding(std::string_view word) { return player.main_hand == word || player.off_hand == word; }

void slip_item_animation(std::string_view word) {
  print("Slipping ", word, " into your ", containers_state.stow_container, ".");
  for (std::string_view dot : {".", ".", ".\n"}) timed_pause(1, [dot] { print(dot); });
}

// One showing of the menu and one answer; false asks again.
bool stow_menu_once() {
  print("Your current stow container is: ", dye_green(containers_state.stow_container), ".\n",
        "Selecting container to stow items in...\n");
  // Remembers what was worn when the menu was drawn. Unworn kinds are not listed, but their
  // numbers are still recognised below.
  std::array<bool, 3> selectable{};
  for (std::size_t i = 0; i < stow_kinds.size(); ++i) {
    selectable[i] = worn(stow_kinds[i]);
    if (selectable[i]) print(dye_yellow(stow_kinds[i].number), stow_kinds[i].menu_line);
  }
  print("Please enter the number of the container you want to select or type ", dye_yellow("back"), " to exit.\n");
  show_prompt();
  const std::string answer = platform::console().read_line();
  for (std::size_t i = 0; i < stow_kinds.size(); ++i) {
    if (answer != stow_kinds[i].number) continue;
    if (selectable[i]) {
      // Stored as the kind's name, which selected() looks up later; wearing is checked again at
      // stow time because the container may have been taken off since.
      containers_state.stow_container = std::string(stow_kinds[i].kind);
      print("You have selected the ", stow_kinds[i].kind, " as your stow container.\n");
    } else {
      print("You don't have a ", stow_kinds[i].kind, " available to select.\n");
    }
    // A recognised number ends the menu even when that kind was not available, leaving the earlier
    // selection in place.
    return true;
  }
  if (answer == "back") {
    print("You exit stow select options.\n");
    return true;
  }
  // Just an answer that is neither a menu number nor "back" gets here, and the false result makes
  // stow_select show the menu again.
  print("Invalid response. Please enter the number of the container you want to select or type ", dye_yellow("back"),
        " to exit.\n");
  return false;
}

}  // namespace

void stow_help() {
  print("Stow allows you to stow items in containers you are wearing, such as backpacks and pouches.\n",
        "It will pick up the item you want to stow, and put it in the container you have selected.\n",
        dye_yellow("stow select"), " allows you to select a container to be used.\n", dye_yellow("stow <item>"),
        " allows you to stow an item in the selected container.\n",
        "You need to have a container selected before you can stow an item.\n",
        "You need to be wearing the container you want to stow items in, and the container needs\n"
        "to have enough capacity for the item you want to stow.\n",
        "If the container doesn't have enough capacity for the item you want to stow, \n"
        "the item will be picked up and remain in your hand.\n");
}

void stow_select() {
  while (!stow_menu_once()) {
  }
}

// The refusals for hiding, no selection and an unworn container come before the pick-up, so a
// refused stow does not leave the player with a new item in hand.
void stow_item(std::string_view word) {
  if (world.hidden == 2) {
    print("You are hidden, you can't stow items unless you ", dye_yellow("unhide"), ".\n");
    return;
  }
  if (containers_state.stow_container == "nothing") return say_no_container("stow");
  if (check_stow_container_worn() == 1) return;
  // The item is fetched when neither hand has it; a result of 1 from the pick-up ends the command.
  // An item already held skips the pick-up.
  if (!holding(word) && get_item_command(word) == 1) return;
  print("Stowing ", word, " into your ", containers_state.stow_container, "...\n");
  put_away(word);
}

// Does not fetch the item, so it must already be in a hand. Whether the container is worn is left
// to the put routine, which prints its own line for that.
void store_item(std::string_view word) {
  if (containers_state.stow_container == "nothing") return say_no_container("store");
  if (world.hidden == 2) {
    print("You are hidden, you can't store items unless you ", dye_yellow("unhide"), ".\n");
    return;
  }
  if (!holding(word)) {
    print("You are not holding that item, you can only store items that you are currently holding.\n");
    return;
  }
  put_away(word);
}

// The counterpart of stow_item for a hidden player, reaching the put routines directly through
// put_away and so not passing the hidden check on the put rows.
void slip_item(std::string_view word) {
  if (world.hidden != 2) {
    print("You are not hidden, you can just stow items normally without slipping them.\n");
    return;
  }
  // Refused when both conditions fail: a Rogue passes at any rank, and another class passes from
  // rogue rank 3 up.
  if (player.class_name != "Rogue" && guilds.rogue_rank < 3) {
    print("You are not a high enough ranked Rogue to slip items while hidden.\n");
    return;
  }
  if (containers_state.stow_container == "nothing") return say_no_container("stow");
  if (check_stow_container_worn() == 1) return;
  // The skill is divided by 3 in whole numbers and the roll is 0 to 19. Skill 30 gives 10, so
  // rolls 0 to 9 succeed; skill 2 gives 0 and cannot succeed, and 60 or more cannot fail.
  if (platform::rand() % 20 < player.skill_sneak / 3) {
    slip_item_animation(word);
    put_away(word);
    return;
  }
  print("You fail to slip the item into your container without making a sound. You are no longer hidden.\n");
  // Failing costs the hiding and ends the stalk, and the item stays in the hand because put_away
  // was not reached.
  world.hidden = 1;
  end_stalk();
}
