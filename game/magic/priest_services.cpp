// The priests' services in holy places: lifting the mummy curse, healing wounds, donations and their help.
#include <algorithm>
#include <cstdint>
#include <string>

#include "locations/locations_state.h"
#include "magic/religion.h"
#include "people/speech.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"

namespace {

// A service answer: one line as typed, compared exactly.
std::string service_answer() {
  show_prompt();
  return platform::console().read_line();
}

void farewell() { print(dye_light_aqua("Very well, my child. May the light guide you on your journey.\n")); }

// Satoshi are unsigned, so a negative price is raised to 0 before the cast; otherwise it would
// wrap to a huge number. A price of 0 can be paid by a player with nothing.
bool can_pay(std::int64_t price) {
  return player.satoshi >= static_cast<std::uint64_t>(std::max<std::int64_t>(price, 0));
}
// Does not check the balance: callers must have passed can_pay with the same price, or the
// unsigned subtraction would wrap.
void pay(std::int64_t price) { player.satoshi -= static_cast<std::uint64_t>(std::max<std::int64_t>(price, 0)); }

// Only tells the story and waits. Health and satoshi are changed by the callers once it returns.
void healing_ritual() {
  print(dye_light_aqua("Very well, let us begin the healing ritual.\n"));
  platform::console().wait_key();
  print(
      dye_light_yellow("The priest places his hands upon your wounds, channeling divine energy to mend your "
                       "injuries.\n"));
  prayer_pause_long();
  print(
      dye_light_aqua("The healing ritual is complete, my child. You feel rejuvenated and ready to continue your "
                     "journey.\n"));
}

// Asks the price; true when the player said "yes".
bool agrees_to(std::int64_t price) {
  print(dye_grey("Healing your wounds will cost "), price, dye_grey(" satoshi. Do you wish to proceed? (yes/no)\n"));
  if (service_answer() == "yes") return true;
  farewell();
  return false;
}

// The balance is checked before the question, so a player who can't pay is never asked. Any answer
// but "yes" leaves health and satoshi as they were.
void heal_ten() {
  if (!can_pay(20)) {
    print(dye_grey("You do not have enough satoshi to pay for the healing.\n"));
    return;
  }
  print(dye_grey("Healing your wounds will cost 20 satoshi. Do you wish to proceed? (yes/no)\n"));
  if (service_answer() != "yes") {
    farewell();
    return;
  }
  healing_ritual();
  // Stops at the maximum: 95 of 100 becomes 100, not 105.
  player.health = std::min(player.health + 10, player.health_max);
  pay(20);
}

// At or above the maximum the whole healing costs nothing and takes nothing away.
void heal_all() {
  // Three satoshi for each missing point: 40 of 100 lacks 60 and costs 180. The price is fixed
  // here, before the health changes, and the same value is checked, quoted and paid.
  const std::int64_t price = std::max(player.health_max - player.health, 0) * 3;
  if (!can_pay(price)) {
    print(dye_grey("You do not have enough satoshi to pay for the healing.\n"));
    return;
  }
  // A refusal has already printed its farewell inside agrees_to, so nothing more is said here.
  if (!agrees_to(price)) return;
  healing_ritual();
  player.health = std::max(player.health, player.health_max);
  pay(price);
}

// Turns the opponent number 0, meaning none, into a null pointer; other numbers give a pointer to
// the god's own record.
GodRecord* god_or_none(int number) { return number > 0 ? &god_by_number(number) : nullptr; }

// Needs gods1 set and the donation amount already recorded on that god. The gain is a tenth of the
// amount plus the cleric rank: 50 satoshi at rank 10 give 5 + 10 = 15 devotion.
void donate_blessing() {
  GodRecord& god = *religion.gods1;
  const int rank = static_cast<int>(guilds.cleric_rank);
  const int gain = god.donation_amount / 10 + rank;
  god.devotion += gain;
  print("Your devotion to ", god.name, " has increased by ", gain, ".\n",
        "The cleric thanks you for your donation and blesses you. A slight blue aura briefly surrounds you.\n");
  // The shields grow by a tenth of the amount, twice the rank and 5 for either of the two classes
  // named below. A Holy Sentinel of rank 10 who gives 50 gets 5 + 20 + 5 = 30.
  player.shields += god.donation_amount / 10;
  if (rank > 0) player.shields += 2 * rank;
  if (player.class_name == "Paladin") player.shields += 5;
  if (player.class_name == "Holy Sentinel") player.shields += 5;
}

// Moves a twentieth of the amount, rounded down, so 50 moves 2 points and 100 moves 5. Each
// opponent loses the full amount that the god gains. A zone without a slot leaves the powers
// alone.
void donate_place_powers() {
  const int slot = place_effect_slot();
  if (slot < 0) return;
  const auto s = static_cast<std::size_t>(slot);
  const int move = religion.gods1->donation_amount / 20;
  religion.gods1->place_power[s] += move;
  religion.gods2->place_power[s] -= move;
  if (religion.gods3 != nullptr) religion.gods3->place_power[s] -= move;
  clamp_place_god_powers();
}

// True when an amount was paid.
bool donate_amount() {
  print("The priest asks you: How much would you like to donate?\n",
        dye_grey("You can only donate either 50 or 100 "
                 "satoshi. Or type "),
        dye_yellow("back"), dye_grey(" to cancel.\n"));
  const std::string answer = player_said();
  if (answer == "back") {
    print("You decide not to donate any satoshi.\n");
    return false;
  }
  // The answer is compared as text, so no number has to be parsed and nothing but the two accepted
  // amounts gets past this point.
  if (answer != "50" && answer != "100") {
    print("The priest says: I can not accept that amount, please try again.\n");
    return false;
  }
  const int amount = answer == "50" ? 50 : 100;
  if (!can_pay(amount)) {
    print("You do not have enough satoshi to donate.\n");
    return false;
  }
  print("You donate ", amount, " satoshi to the temple.\n");
  // Kept on the god's record because donate_blessing and donate_place_powers read the amount from
  // there.
  religion.gods1->donation_amount = amount;
  pay(amount);
  return true;
}

// The amount must come first: the other two steps rely on the recorded donation, and a cancelled,
// wrong or unaffordable one must bring no blessing.
void donate_steps() {
  if (!donate_amount()) return;
  donate_blessing();
  donate_place_powers();
}

}  // namespace

// Lifts the whole curse at once for a price by stack. The counter stands at 1 when there is no
// curse, so the stacks shown and charged are one less than its value.
void remove_curse_command() {
  if (locations_state.holy_place != 2) {
    print("You are not in a holy location.\n");
    return;
  }
  print(
      "A nearby priest senses your discomfort and approaches you.\n",
      dye_light_aqua("Greetings, my child. I sense that you are burdened by a dark curse. Let me help you find solace "
                     "within these holy walls.\n"),
      dye_light_aqua("Would you like me to perform a ritual to remove the curse that plagues you? (yes/no)\n"),
      dye_grey("removing a curse costs 50 satoshi per stack of curse. Your current curse stacks: "),
      fight.mummy_curse_stack - 1, dye_grey(".\n"));
  // A counter of 3 means two stacks and costs 100. The cost is stored because the counter is reset
  // before the payment and could no longer give the price.
  religion.curse_removal_cost = (fight.mummy_curse_stack - 1) * 50;
  if (!can_pay(religion.curse_removal_cost)) {
    print(dye_grey("You do not have enough satoshi to pay for the ritual.\n"));
    return;
  }
  print(dye_grey("To remove the curse will cost "), religion.curse_removal_cost,
        dye_grey(" satoshi. Do you wish to proceed? (yes/no)\n"));
  if (service_answer() != "yes") {
    farewell();
    return;
  }
  print(dye_light_aqua("Very well, let us begin the ritual.\n"));
  platform::console().wait_key();
  print(
      dye_light_yellow("The priest begins a ritual of cleansing, chanting ancient prayers and invoking the power of "
                       "the gods.\n"));
  prayer_pause_long();
  print(dye_light_yellow("You feel a warmth spreading through your body as the curse is lifted away.\n"));
  prayer_pause_long();
  print(
      dye_light_aqua("The ritual is complete, my child. You are now free from the curse that once plagued you. \nGo "
                     "forth with renewed strength and faith.\n"));
  // Back to 1, the value for no curse, not 0, which would make the stack count come out as -1.
  fight.mummy_curse_stack = 1;
  pay(religion.curse_removal_cost);
}

// Shows the health and passes the answer on. heal_ten and heal_all each check the balance and ask
// for consent themselves, so nothing is charged here.
void heal_wounds_service() {
  if (locations_state.holy_place != 2) {
    print("You are not in a holy location, there are no priests here.\n");
    return;
  }
  print("A nearby priest approaches you, sensing your injuries.\n",
        dye_light_aqua("Greetings, my child. I see that you are wounded. Let me help you find solace within these holy "
                       "walls.\n"),
        dye_light_aqua("Do you want all wounds healed, or just 10 health points? (all/10)\n"),
        dye_grey("Healing your wounds will cost 20 satoshi per 10 health points. Your current health: "), player.health,
        "/", player.health_max, ".\n");
  // The const reference keeps the returned string alive until the end of the function.
  const std::string& answer = service_answer();
  if (answer == "10") heal_ten();
  else if (answer == "all") heal_all();
  else farewell();
}

// Checks the place, the hiding and the god before any amount is asked. The god and its opponents
// are then handed to the donation steps through the shared pointers gods1 to gods3.
void donate_command() {
  if (locations_state.holy_place != 2) {
    print("You are not in a holy location, you can not donate here.\n");
    return;
  }
  if (world.hidden == 2) {
    print("You are hidden, you can not donate while hidden.\n");
    return;
  }
  print("A priest approaches you and says: Welcome, would you like to donate to the gods?\n");
  // Brings the cap up to date before the devotion is compared with it below.
  update_devotion_cap();
  print(dye_grey("Which god would you like to donate to?\n"));
  const int g = god_number(player_said());
  if (g == 0) {
    print("There is no god or goddess by that name.\n");
    return;
  }
  GodRecord& god = god_by_number(g);
  // A god at the cap is refused before payment, so no satoshi are taken.
  if (god.devotion >= religion.player_devotion_cap) {
    print("Your devotion to ", god.name, " is at its maximum, you can not donate any more.\n");
    return;
  }
  religion.gods1 = &god;
  // Donations use the place opponents, whereas a sermon sets the same pointers from the devotion
  // opponents.
  religion.gods2 = god_or_none(god_row(g).place_opponents[0]);
  religion.gods3 = god_or_none(god_row(g).place_opponents[1]);
  donate_steps();
  // Cleared after a cancelled donation too, so the pointers never outlast the command.
  religion.gods1 = nullptr;
  religion.gods2 = nullptr;
  religion.gods3 = nullptr;
}

// The cap is refreshed first because the text quotes it.
void donate_help() {
  update_devotion_cap();
  print("You can donate to the gods and goddesses at holy locations, such as chapels or churches.\n",
        "To donate, type the name of the god or goddess you wish to donate to.\n",
        "You can only donate either 50 or 100 satoshi.\n", "Your devotion to a god or goddess can not exceed ",
        religion.player_devotion_cap, ".\n", "If your devotion is at its maximum, you can not donate any more.\n",
        "Your devotion to a god or goddess increases your power and influence in the world.\n",
        "Your devotion to a god or goddess also increases your power in the area you are in.\n",
        "The power a god or goddess has in an area affects your prayers and preaching in that area.\n",
        "Type 'donate' to start the donation process.\n", "Your devotion is displayed on your profile.\n");
}
