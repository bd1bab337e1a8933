// The tattooist's designs, the paid tattooing and removal with their narration, and the dragon's point of armour.
#include <array>
#include <string>
#include <string_view>

#include "character/appearance.h"
#include "character/narration.h"
#include "character/tattoo.h"
#include "character/training.h"
#include "people/speech.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Sells and removes tattoos and keeps the player's record of them in step. Choosing checks the
// money, matches the typed number to a design offered in this village, stores its code and
// description, and then runs the paid procedure, which ends by applying the bonus. Removal asks
// first, then charges, narrates and takes the bonus off. The code in looks decides the description
// and the bonus, so it has to be set before either is worked out.
constexpr std::string_view alysi_tattooist = "alysi village - inside tattooist";
constexpr std::string_view dengin_tattooist = "dengin village - inside tattooist";

// The code is what looks keeps, while the player picks by position in the list. The two texts
// describe the same design: the catalogue one starts with a capital, and the description may break
// its lines elsewhere.
struct TattooDesign {
  int code;
  std::string_view catalogue;
  std::string_view description;
  bool dengin_only;
};

// clang-format off
constexpr std::array designs = std::to_array<TattooDesign>({
    {11, "A large golden dragon coiled around the upper left arm with its head resting on the neck.\n",
     "a large golden dragon coiled around the upper left arm with its head resting on the neck.\n", false},
    {12, "A sleek, realistic cheetah in mid-leap, spotting across the forearm and bicep.\n",
     "a sleek, realistic cheetah in mid-leap, spotting across the forearm and bicep.\n", false},
    {13,
     "An intricate chain of glowing blocks linked together in a chain with arcane runes and ethereal circuits, wrapping around the wrist "
     "like a magical smart contract.\n",
     "an intricate chain of glowing blocks linked together in a chain with arcane runes and \nethereal circuits, wrapping around the wrist "
     "like a magical smart contract.\n",
     false},
    {14, "A hooded mage casting a spell, with swirling magical runes and a crystal-tipped staff emerging from the shoulder blade.\n",
     "a hooded mage casting a spell, with swirling magical runes and a crystal-tipped staff \nemerging from the shoulder blade.\n", false},
    {15, "Crossed battle axes edged with blood and adorned with ornate runic engravings positioned \nboldly across the chest.\n",
     "crossed battle axes edged with blood and adorned with ornate runic engravings positioned \nboldly across the chest.\n", false},
    {16, "A mystical phoenix rising from fiery ashes, wings spread wide across the back and flames licking up the sides.\n",
     "a mystical phoenix rising from fiery ashes, wings spread wide across the back and \nflames licking up the sides.\n", true},
});
// clang-format on

constexpr std::array tattooing_stages = std::to_array<NarratedStage>({
    {"The first sharp strike of hammer on needle bites into your skin", 4},
    {"The pain is steady and rhythmic as he works the pattern, the iron scent of blood mixing\nwith the thick smell of ink and herbal salve",
     4},
    {"He pauses now and then to wipe the skin clean and inspect his work, the lantern light glinting\noff wet ink and the fresh lines of your new tattoo",
     3},
});

// Narrated in this order; the closing "Finally" line belongs to tattoo_removal_procedure, not to
// the list.
constexpr std::array removal_stages = std::to_array<NarratedStage>({
    {"The first scrape of the blade across your skin is sharp and burning", 5},
    {"The pain is deep and relentless as he works to lift the old ink, the metallic scent of blood\nmixing with the acrid bite of solvent and herbal salve",
     5},
    {"He pauses frequently to wipe away the loosened pigment and blood, inspecting the raw skin\nunder the lantern light as the old tattoo slowly fades away",
     4},
});

bool at_dengin() { return world.location == dengin_tattooist; }

// Used for both the list and the choice, so a design that is not shown cannot be picked by typing
// its number.
bool design_offered(const TattooDesign& d) { return !d.dengin_only || at_dengin(); }

}  // namespace

// Compares the whole location text, so a changed room name must be changed in the constants as
// well.
bool at_tattooist() { return world.location == alysi_tattooist || world.location == dengin_tattooist; }

void tattooist_greeting() {
  print("The tattooist greets you and says: ", dye_light_aqua("Hi there, how can I help you today?\n"),
        "Tattoos are a great way to express yourself and show off your personality.\n",
        "They cost 500 satoshi each and last forever, unless you choose to remove them later.\n", dye_grey("You can "),
        dye_yellow("remove tattoo"), dye_grey(" or "), dye_yellow("choose tattoo"), dye_grey(".\n"));
}

void tattoo_catalogue() {
  for (size_t i = 0; i < designs.size(); ++i) {
    if (design_offered(designs[i]))
      print(dye_yellow(std::to_string(i + 1) + ". "), dye_light_yellow(designs[i].catalogue));
  }
  print(dye_grey("Tattoos can be replaced because magic.\n"));
}

void choose_tattoo_command() {
  // Exactly 500 is enough. This is the check the procedure relies on, as it takes the money
  // without looking.
  if (player.satoshi < 500) {
    print("You do not have enough money.\n");
    return;
  }
  print("What tattoo would you like?\n");
  tattoo_catalogue();
  const std::string answer = player_said();
  const TattooDesign* chosen = nullptr;
  for (size_t i = 0; i < designs.size(); ++i) {
    // Compared as text, so "1" picks the dragon but "01" picks nothing. In alysi "6" is refused,
    // because the phoenix is offered in dengin alone.
    if (design_offered(designs[i]) && answer == std::to_string(i + 1)) chosen = &designs[i];
  }
  if (chosen == nullptr) {
    print("Invalid choice.\n");
    return;
  }
  // Stored first: tattoo_decode_load finds the description by this code, and the bonus at the end
  // of the procedure reads it too.
  looks.tattoo_code = chosen->code;
  tattoo_decode_load();
  tattooing_procedure();
}

void remove_tattoo() {
  print("It costs 200 satoshi to remove a tattoo.\n");
  if (player.satoshi < 200) {
    print("You do not have enough money.\n");
    return;
  }
  print("Do you want your tattoo removed?\n");
  ask_yes_or_no();
  // Any answer other than "yes" leaves tattoo and money as they were.
  if (player_said() == "yes") tattoo_removal_procedure();
}

void tattooing_procedure() {
  // No check here; the caller must have made sure of 500 satoshi or the balance goes negative.
  player.satoshi -= 500;
  print("The tattooist takes 500 satoshi from you and gestures for you to sit in the heavy oak chair.\n",
        "He straps your arm securely, then begins preparing his tools—bone needles, charcoal ink,\n",
        "and a small hammer—while murmuring an old dwarven blessing for endurance.\n");
  platform::console().wait_key();
  narrate_all(tattooing_stages);
  print("Finally he applies a soothing salve, wraps the area in clean cloth, and steps back with a nod.\n",
        "\"It will heal strong. Wear it with pride.\"\n");
  // Applied after the narration, when the work is finished.
  apply_tattoo_bonus();
  // The work takes an hour and a half on the clock; removal below takes two hours.
  calendar.clock_minutes += 90;
}

void tattoo_removal_procedure() {
  // Relies on remove_tattoo having checked for 200 satoshi.
  player.satoshi -= 200;
  print("The tattooist takes 200 satoshi from you and gestures for you to sit in the heavy oak chair.\n",
        "He straps your arm securely, then begins preparing his tools—sharp scrapers, heated blades,\n",
        "and jars of strong herbal solvent—while muttering a quiet dwarven rite of cleansing and release.\n");
  narrate_all(removal_stages);
  print("Finally he applies a thick layer of soothing salve, wraps the area in clean cloth, and steps back.\n",
        "\"The mark is gone. The skin will remember, but the burden is lifted.\"\n");
  remove_tattoo_bonus();
  calendar.clock_minutes += 120;
}

void apply_tattoo_bonus() {
  // The flag keeps a repeated call from adding the armour again: with the dragon, armour 5 becomes
  // 6 once and stays there.
  if (looks.tattoo_bonus_applied == 2) return;
  if (looks.tattoo_code == 11) player.armour += 1;
  looks.tattoo_bonus_applied = 2;
}

void remove_tattoo_bonus() {
  // Has to come before the code is set to 1 below, since the code alone tells that the dragon's
  // point is due back.
  if (looks.tattoo_code == 11) player.armour -= 1;
  // Back to 1, so the next tattoo can apply its bonus.
  looks.tattoo_bonus_applied = 1;
  looks.tattoo_code = 1;
}

void tattoo_decode_load() {
  for (const auto& d : designs) {
    // Looks the text up from the code, for a new choice as well as a loaded one. A code without a
    // design leaves player.tattoo unchanged.
    if (d.code == looks.tattoo_code) player.tattoo = std::string(d.description);
  }
}
