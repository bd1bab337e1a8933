// The one routine every shop menu runs: title, opening, the goods list, the closing lines and the answer loop.
#include "trade/shop_menu.h"

#include <string>

#include "locations/fixtures.h"
#include "people/speech.h"
#include "text/coloured_text.h"
#include "trade/prices.h"
#include "world/attribute_bonus.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Runs any shop menu from a description of its texts, goods and rules. The opening, goods and
// closing lines are printed once, then answers are read in a loop until the player says back, an
// unknown answer ends the menu, or the menu's own purchase routine stops it. Goods are matched
// against the full list on each answer, so a good's condition is asked again then.
constexpr std::string_view hint_c =
    "Type your choice exactly as shown or type the corresponding number(e.g., 'lantern', 'back').\n";
constexpr std::string_view hint_d =
    "Type your choice exactly as shown or type the corresponding number (e.g., 'dagger', 6, 'back').\n";

void print_in(Ink ink, std::string_view text) {
  switch (ink) {
    case Ink::plain: print(text); break;
    case Ink::light_aqua: print(dye_light_aqua(text)); break;
    case Ink::grey: print(dye_grey(text)); break;
  }
}

// A good without a condition is always listed.
bool is_shown(const Good& good) { return good.available == nullptr || good.available(); }

void print_hint(const ShopMenu& menu) {
  if (menu.hint == Hint::c) print(dye_grey(hint_c));
  if (menu.hint == Hint::d) print(dye_grey(hint_d));
}

void print_opening(const ShopMenu& menu) {
  std::string opening(menu.opening);
  if (menu.opening_names_title) opening = "The " + shop_prices.shopkeeper_title + opening;
  print_in(menu.opening_ink, opening);
  // An opening in light aqua, the default ink, must not be empty, because its last character is
  // read here.
  if (menu.opening_ink == Ink::light_aqua && menu.opening.back() != '\n') print(":\n");
  print_in(menu.greeting_ink, menu.greeting);
  print("\n");
}

void print_goods(const ShopMenu& menu) {
  for (const Good& good : menu.goods) {
    if (!is_shown(good)) continue;
    print(good.number, ". ", dye_yellow(good.word), menu.separator, good.description);
    if (good.worn.empty()) {
      print("\n");
    } else if (menu.worn_on_own_line) {
      print("\n", dye_light_yellow(good.worn), "\n");
    } else {
      print(dye_light_yellow(" " + std::string(good.worn)), "\n");
    }
  }
}

void print_closing(const ShopMenu& menu) {
  switch (menu.closing) {
    case Closing::footer: sell_harvest_dialogue(); break;
    case Closing::conversation:
      print("Or say ", dye_yellow("back"), " to return to the conversation.\n", dye_grey("You have "),
            dye_yellow_u64(player.satoshi), dye_grey(" Satoshi.\n"));
      break;
    case Closing::alchemist:
      print(dye_grey(
                "Type your choice exactly as shown or type the corresponding number(e.g., 'thornwick herbs', '1').\n"),
            dye_grey("Or type "), dye_yellow("back"), dye_grey(" to exit dialogue.\n"));
      break;
    case Closing::none: break;
  }
  print_hint(menu);
}

// The number is compared as text, so \"6\" matches good 6 but \"06\" does not.
bool answers(const Good& good, std::string_view answer) {
  if (answer == good.word || answer == std::to_string(good.number)) return true;
  for (std::string_view also : good.also)
    if (answer == also) return true;
  return false;
}

const Good* chosen_good(const ShopMenu& menu, std::string_view answer) {
  for (const Good& good : menu.goods) {
    if (!answers(good, answer)) continue;
    // The first good that answers decides. If it is hidden and refused, the search ends without
    // trying later goods, and the answer counts as unknown.
    if (!is_shown(good) && good.unavailable == WhenUnavailable::refused) return nullptr;
    return &good;
  }
  return nullptr;
}

// False when the unknown answer ends the menu.
bool answer_unknown(const ShopMenu& menu) {
  // With no reply text but keeps_asking set, the menu stays open and says nothing beyond an
  // optional hint.
  if (menu.reply_lead.empty() && !menu.keeps_asking) return false;
  if (!menu.reply_lead.empty()) {
    print_in(menu.reply_ink, menu.reply_lead);
    print(menu.reply_rest, "\n");
  }
  if (menu.hint_again) print_hint(menu);
  return true;
}

}  // namespace

void run_shop_menu(const ShopMenu& menu) {
  // Must come before the opening, which may print this title. A menu without its own title leaves
  // the earlier one in place.
  if (!menu.own_title.empty()) shop_prices.shopkeeper_title = std::string(menu.own_title);
  print_opening(menu);
  print_goods(menu);
  print_closing(menu);
  while (true) {
    const std::string answer = player_said();
    // Refreshed before the answer is acted on, so a purchase in this round already sees the new
    // bonus.
    if (menu.refresh_charisma) update_charisma_bonus();
    if (answer == "back") return;
    const Good* good = chosen_good(menu, answer);
    if (good == nullptr) {
      if (!answer_unknown(menu)) return;
      continue;
    }
    // Without a purchase routine the good's own buy is called, so it must be set, and the loop
    // goes on whatever came of it.
    if (menu.purchase == nullptr) good->buy(good->stock);
    else if (!menu.purchase(*good)) return;
  }
}
