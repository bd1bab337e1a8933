// The help screen's pages with their key waits, and the players' manual reader.
#include "shell/help.h"

#include <string>

#include "platform/console.h"
#include "shell/help_pages.h"
#include "text/coloured_text.h"

namespace {

// Shows the help pages and runs the manual as a dialogue. help_screen() walks the pages in order,
// prints their pieces in colour and waits for a key after each. players_manual() prints its main
// page, then reads a line at a time and acts on exact answers, handing over to stats_page() and
// taking control back when that returns. Neither catches the end of the input, so it passes
// through to the caller.
void print_piece(const HelpPiece& piece) {
  switch (piece.ink) {
    case Ink::plain: print(piece.text); break;
    case Ink::yellow: print(dye_yellow(piece.text)); break;
    case Ink::blue: print(dye_blue(piece.text)); break;
    case Ink::purple: print(dye_purple(piece.text)); break;
    case Ink::green: print(dye_green(piece.text)); break;
    case Ink::grey: print(dye_grey(piece.text)); break;
  }
}

std::string read_answer() {
  print(dye_yellow(">"));
  return platform::console().read_line();
}

void manual_header(std::string_view title) { print(dye_green("["), dye_light_aqua(title), dye_green("]\n")); }

constexpr std::string_view manual_sections[] = {
    "1.  Stats.\n",
    "2.  Combat.\n",
    "3.  Weapons.\n",
    "4.  Armour.\n",
    "5.  Magic. \n",
    "6.  Classes.\n",
    "7.  Advanced Classes.\n",
    "8.  Items - Containers.\n",
    "9.  Items - Consumables.\n",
    "10. Items - Others.\n",
    "11. Crafting. \n",
    "12. The Economy.\n",
    "13. Reputation. \n",
    "14. The World.\n",
    "15. Beastiary. \n",
    "16. Commands. \n",
};

void show_main_page() {
  manual_header("Manual - Main Page");
  print("Welcome to the Players Manual, what section do you want to turn to?\n", "Please navigate by using numbers.\n");
  for (std::string_view line : manual_sections) print(line);
  print("Or type ", dye_yellow("exit"), " to leave the manual.\n");
}

// The Stats page until "back".
void stats_page() {
  // The menu is printed again on each pass, after a wrong answer too, unlike the main page's loop,
  // which repeats only the prompt.
  for (;;) {
    manual_header("Manual - Stats");
    print("Which stat do you want to know more about?\n", "1. Strength.\n", "Or type ", dye_yellow("back"),
          " to go back to the main page of the manual.\n");
    std::string answer = read_answer();
    // Leaves this page only; "exit" is not known here, so the player goes back to the main page
    // first.
    if (answer == "back") return;
    if (answer == "1") {
      print(
          "Strength contributes and helps towards damage you cause and the amount of weight you can carry.\n"
          "It also contributes towards a number of skills;\n",
          "Climbing, more??\n", "And it effects whether you can use some weapons, armour, or specific items.\n");
      // Holds the text until a key is pressed, since the next pass prints the menu straight after
      // it.
      platform::console().wait_key();
    } else {
      print("Please use numbers to navigate the manual.\n");
    }
  }
}

}  // namespace

int help_screen() {
  for (int page = 0; page < help_page_count; ++page) {
    // The pieces bring their own blanks and line breaks; nothing is added between them.
    for (const HelpPiece& piece : help_page(page)) print_piece(piece);
    platform::console().wait_key();
  }
  return 0;
}

int players_manual() {
  show_main_page();
  for (;;) {
    std::string answer = read_answer();
    if (answer == "exit") return 0;
    if (answer == "1") {
      stats_page();
      // Shown again because the Stats page has been printed over it in the meantime.
      show_main_page();
    } else {
      print("Please use numbers to navigate the manual.\n");
    }
  }
}
