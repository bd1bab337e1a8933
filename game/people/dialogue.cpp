// The dialogue menu routine over a person's table: menu lines, exact matching, the variants and the shop branch.
#include "people/dialogue.h"

#include <string>

#include "people/speech.h"
#include "text/coloured_text.h"
#include "text/colours.h"
#include "world/globals.h"
#include "world/trade_state.h"

namespace {

// Prints a person's menu and answers the player until the talk ends. run_dialogue shows the menu
// and instruction, then converse loops over the answers, using find_question to pick a row and
// say_pieces or the row's hook to reply. Only a shop outcome leads back to the menu; ordinary
// answers stay inside converse without printing it again.
constexpr Piece closing_line[] = {{"", "Or you can say "}, {"y", "back"}, {"", " to end this dialogue.\n"}};

bool listed(const Question& q) { return q.number != 0 && !q.shown.empty() && (!q.listed || q.listed()); }

void print_menu(const DialogueMenu& menu) {
  say_pieces(menu.heading);
  for (const Question& q : menu.questions) {
    if (!listed(q)) continue;
    print(std::to_string(q.number), ". ", q.menu_text.empty() ? q.shown : q.menu_text, "\n");
  }
  say_pieces(menu.after_questions);
  if (menu.closing) say_pieces(closing_line);
}

enum class Outcome { ends, shop };

Outcome converse(const DialogueMenu& menu) {
  while (true) {
    const std::string answer = player_said();
    // Tested before the table, so no question row can claim the word "back".
    if (answer == "back") return Outcome::ends;
    if (const Question* q = find_question(menu, answer)) {
      if (q->hook) q->hook();
      else say_pieces(q->reply);
      if (q->after == After::leaves) return Outcome::ends;
      if (q->after == After::shop) return Outcome::shop;
      continue;
    }
    if (menu.misheard == Misheard::ends) return Outcome::ends;
    say_pieces(menu.not_understood);
    if (menu.misheard == Misheard::reask) say_pieces(menu.instruction);
  }
}

}  // namespace

void say_pieces(Pieces pieces) {
  for (const Piece& p : pieces) {
    if (p.colour.empty()) print(p.text);
    else print(ColouredText(std::string(p.text), colour_code_to_attribute(p.colour)));
  }
}

const Question* find_question(const DialogueMenu& menu, std::string_view answer) {
  for (const Question& q : menu.questions) {
    if (!q.shown.empty() && answer == q.shown) return &q;
    // Number 0 is skipped so that typing "0" finds nothing; "7" matches 7 but "07" does not.
    if (q.number != 0 && answer == std::to_string(q.number)) return &q;
    if (q.or_empty && answer.empty()) return &q;
    // Unused slots of also are empty strings. Without the empty check a blank answer would match
    // the first row with a spare slot and never reach a later row marked or_empty.
    for (std::string_view form : q.also)
      if (!form.empty() && answer == form) return &q;
  }
  return nullptr;
}

void run_dialogue(const DialogueMenu& menu) {
  while (true) {
    print_menu(menu);
    say_pieces(menu.instruction);
    if (converse(menu) == Outcome::ends) return;
    if (!menu.shop_menu.empty()) open_shop_menu(menu.shop_menu);
  }
}
