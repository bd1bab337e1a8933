// A shop menu as data: its goods with their words and purchases, its texts, and the one routine that runs a menu.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// A purchase sells the stock it is given (a kind's name, or the good's own word where it has no kind).
using Purchase = void (*)(std::string_view stock);
using Condition = bool (*)();

// While a good's condition is false it is left out of the list; some menus take its word anyway.
enum class WhenUnavailable : std::uint8_t { refused, still_accepted };

struct Good {
  int number;
  std::string_view word;
  std::span<const std::string_view> also;  // further accepted answers, exactly as typed
  std::string_view description;
  std::string_view worn;  // "shoulder worn" ..., or empty
  Purchase buy;
  std::string_view stock;
  Condition available = nullptr;
  WhenUnavailable unavailable = WhenUnavailable::refused;
};

enum class Ink : std::uint8_t { plain, light_aqua, grey };
enum class Closing : std::uint8_t { footer, conversation, alchemist, none };
enum class Hint : std::uint8_t { none, c, d };

struct ShopMenu {
  std::string_view id = {};
  std::string_view own_title = {};  // the word the menu sets for who serves, or empty
  std::string_view opening = {};    // light aqua openings get a ":" line after them; others carry their own ending
  Ink opening_ink = Ink::light_aqua;
  bool opening_names_title = false;  // "The " + title + opening
  std::string_view greeting = {};
  Ink greeting_ink = Ink::plain;
  std::string_view separator = " ";
  Closing closing = Closing::footer;
  Hint hint = Hint::none;
  bool worn_on_own_line = false;
  // An unknown answer ends the menu when `reply_lead` is empty and `keeps_asking` is false.
  std::string_view reply_lead = {};  // light aqua
  std::string_view reply_rest = {};
  Ink reply_ink = Ink::light_aqua;
  bool keeps_asking = false;
  bool hint_again = false;
  bool refresh_charisma = false;
  std::span<const Good> goods = {};
  // Runs the purchase in the menu's stead and says whether the menu goes on (the full plate orders end it unless
  // the answer was "no"); without it every purchase goes on.
  bool (*purchase)(const Good&) = nullptr;
};

// Runs a menu until the player leaves it.
void run_shop_menu(const ShopMenu& menu);
