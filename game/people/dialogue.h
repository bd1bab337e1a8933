// The dialogue menu every named person speaks through: the pieces of a reply, the question rows and the one routine.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// A stretch of a spoken reply: a colour code ("" is the console's normal colour) and its text.
struct Piece {
  std::string_view colour;
  std::string_view text;
};
using Pieces = std::span<const Piece>;

void say_pieces(Pieces pieces);

// The instruction most people give: the common wording alone, or with "back" after it.
inline constexpr std::string_view type_exactly =
    "Type your questions exactly as shown above, with capitals where shown and use a ? or .\n"
    "Or type in the corresponding number.";
inline constexpr Piece common_instruction[] = {{"e", type_exactly}, {"e", "\n"}};
inline constexpr Piece instruction_with_back[] = {{"e", type_exactly}, {"e", " Or "}, {"y", "back"}, {"e", ".\n"}};

// What a matched question does once its reply is printed.
enum class After : std::uint8_t { goes_on, leaves, shop };

// How a person meets an answer that is no question: R asks again with the instruction, P only with the
// not-understood reply, E ends the conversation without a word.
enum class Misheard : std::uint8_t { reask, pardon, ends };

struct Question {
  int number = 0;                          // 0: no number is taken and no menu line shown
  std::string_view shown;                  // the text as the menu shows it and as it is accepted
  std::array<std::string_view, 3> also{};  // further accepted forms
  Pieces reply{};
  void (*hook)() = nullptr;  // a reply that reads or changes the world, printed instead of `reply`
  After after = After::goes_on;
  bool (*listed)() = nullptr;       // the menu line is shown only while this holds; it is answered always
  std::string_view menu_text = {};  // the menu line's text where it differs from `shown`
  bool or_empty = false;            // an empty answer takes it too
};

struct DialogueMenu {
  Pieces heading;
  std::span<const Question> questions;
  bool closing = true;
  Pieces instruction;
  Misheard misheard = Misheard::reask;
  Pieces not_understood{};
  std::string_view shop_menu = {};  // the id of the shop menu "Buy items." opens
  Pieces after_questions{};         // a line printed after the question lines
};

// The whole conversation: the menu, then each answer through the spoken line until one ends it; a shop branch runs
// the shop and opens the menu once more.
void run_dialogue(const DialogueMenu& menu);

// The question an answer names, by its shown text, a further form or its number; null for none.
const Question* find_question(const DialogueMenu& menu, std::string_view answer);
