// The feature looks that do more than describe: live values, words of power, a vision, notices and furniture hints.
#include <string>
#include <string_view>

#include "combat/contract_kills.h"
#include "locations/feature_looks.h"
#include "locations/locations_state.h"
#include "locations/look_at.h"
#include "locations/room_links.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/trade_state.h"
#include "world/words_of_power.h"

namespace {

// Compares the full room key, so renaming a room means changing the literals in this file as well,
// or its looks will answer that the thing is not there.
bool here(std::string_view room) { return world.location == room; }

// The storage chest and the racks end with their get and put hints and, for the racks, a line on holding the item.
struct FurnitureLook {
  std::string_view description;
  std::string_view get_lead, get, put_lead, put;
  // Left empty by the storage chest, which takes items without the rule about the main hand;
  // print_furniture then leaves the line out.
  std::string_view holding = {};
};

// Prints the description plain, the lead-ins grey and the commands yellow, each hint closed by a
// full stop here. The table texts therefore end without one: "To get a weapon type " and "get
// <weapon>" come out as "To get a weapon type get <weapon>."
void print_furniture(const FurnitureLook& f) {
  print(f.description, dye_grey(f.get_lead), dye_yellow(f.get), dye_grey(".\n"), dye_grey(f.put_lead),
        dye_yellow(f.put), dye_grey(".\n"));
  if (!f.holding.empty()) print(dye_grey(f.holding));
}

// The weight of 70 is only wording here; this look neither reads nor enforces a limit, so the text
// has to be kept in step by hand.
constexpr FurnitureLook storage_chest_look{
    "It is a small sized storage chest crafted of polished pinewood with bands of brass overlaying it.\n"
    "You can place items within it up to a total weight of 70.\n",
    "To get an item type ", "get <item> from storage chest", "To put an item in here type ",
    "put <item> in storage chest"};

// clang-format off
constexpr FurnitureLook weapon_rack_look{
    "The weapon rack is made of sturdy oak wood, its surface polished to a smooth finish.\n"
    "Pegs and brackets of dark iron line its front, each shaped to cradle a blade, a haft or a\n"
    "bow. A few old notches in the wood tell of weapons that rested here long before yours.\n"
    "It stands steady against the wall, ready to hold whatever you bring home.\n",
    "To get a weapon type ", "get <weapon>", "To put a weapon on the rack type ", "put <weapon> on weapon rack",
    "The weapon needs to be in your main hand to put it on the rack.\n"};

constexpr FurnitureLook farming_rack_look{
    "The farmer's rack is a simple wooden structure, designed to hold various farming tools and equipment.\n"
    "Its hooks are worn smooth from years of use, and a little dried soil still clings to the\n"
    "lowest shelf. It smells faintly of earth and cut straw.\n",
    "To get your farming tools type ", "get farming tools", "To put your farming tools back type ",
    "put farming tools on farming rack", "The farming tools need to be in your main hand to put them on the rack.\n"};

constexpr FurnitureLook armour_stand_look{
    "The armour stand is a tall, sturdy structure made of dark wood, designed to hold various pieces of armour.\n"
    "Its shoulders are broad and padded with old leather so that no plate or mail is scratched.\n"
    "A crossbar below holds gloves and gauntlets, and a rounded top takes a helm.\n"
    "It looks almost like a silent guard keeping watch over the room.\n",
    "To get your armour type ", "get armour", "To put your armour back type ", "put armour on armour stand",
    "The armour needs to be in your main hand to put it on the stand.\n"};
// clang-format on

}  // namespace

// The sundial's place comes from its own record rather than a fixed room key. Looking for it in
// another room returns before any time is charged.
void look_sundial() {
  if (sundial.npc_room != world.location) {
    print("There is no sundial here.\n");
    return;
  }
  // Charged before the darkness test, so a fruitless look at night also takes 5 seconds, and
  // print_time below runs after the charge. The sum is not carried into minutes here: 58 becomes
  // 63.
  calendar.clock_seconds += 5;
  // Night spans midnight, hence the "or": hours 22, 23 and 0 to 5 are too dark, and 6 to 21 can be
  // read.
  if (calendar.clock_hours >= 22 || calendar.clock_hours <= 5) {
    print("It is too dark to tell the time from a sundial.\n");
    return;
  }
  print("You look at the sundial to check the time.\n");
  print_time();
}

// Works like the sundial but reads at any hour, and the look itself adds no seconds.
void look_clock() {
  if (wall_clock.npc_room != world.location) {
    print("There is no clock here.\n");
    return;
  }
  print("You look at the clock to check the time.\n");
  print_time();
}

// The same artifact can be studied in two rooms, and both share one flag, so the word "ator" is
// learned in whichever comes first. The description is printed on each look there.
void look_artifact() {
  if (!here("passageway to observation area") && !here("elders cottage interior")) {
    print("There is no artifact here.\n");
    return;
  }
  print(
      "You look at the artifact, it seems to be a small, intricate statue, created with a mixture of\n"
      "dark stone and a metal you do not know. It shows a robed figure, one hand raised towards\n"
      "the sky, the other pressed flat against its chest. Tiny symbols run in spirals around its\n"
      "base, and when you tilt your head they seem to shift and settle into new shapes. It is\n"
      "warm to the touch, warmer than it should be, as if something inside it were still burning\n"
      "after all this time. As you trace the spirals with your eyes one symbol keeps returning,\n"
      "again and again, until you find yourself mouthing its sound without meaning to.\n");
  // Once the word is known, a later look ends after the description, without the message of
  // learning it again.
  if (magic_words.word_ator_known == 2) return;
  print(dye_light_aqua("The power word "), dye_light_yellow("ator"), dye_light_aqua(" has been etched into\n"),
        dye_light_aqua("your mind, well done on learning a new power word.\n"));
  magic_words.word_ator_known = 2;
}

// Two rooms have holograms with different scenes, and only the one in the western corridor teaches
// a spell.
void look_hologram() {
  if (here("canteen area")) {
    print(
        "The hologram is the only thing that seems alive in here, its movements on repeat, flickering back and\n"
        "forth in a beautiful dance, parrying, parrying, dodging and then jabbing.\n");
  } else if (here("western corridor")) {
    print(
        "A strange scene plays out before you, a woman in brightly coloured robes, her hair flying in the wind,\n"
        "a staff raised in one hand, she seems to be battling something only she can see. She raises her hand\n",
        "and shouts the word '", dye_yellow("ignis"), "' and fire shoots from her hand to the unseen enemy.\n",
        dye_grey("You have learned the spell ignis.\n"));
    // Set on each look without testing the old value. A repeat leaves the flag at 2, but the line
    // about learning the spell is printed again, unlike the artifact's.
    magic_words.word_ignis_known = 2;
  } else {
    print("There is no hologram here.\n");
  }
}

void look_phenomena() {
  if (!here("end of the line")) {
    print("There is no phenomena here.\n");
    return;
  }
  print(
      "The scene looks on what appears to be a dragon, or dragons, their wings catching the wind, rising out of\n"
      "a sea of cloud. One of them, a green dragon at the edge of the flight, turns to you and\n"
      "its roar carries a single word that lingers, echoing after the scene has faded from your\n",
      "mind. You have learned the power word '", dye_yellow("elent"), "'.\n");
  // As with ignis, there is no test for a word already known: the whole scene replays and the flag
  // is simply set to 2 again.
  magic_words.word_elent_known = 2;
}

void look_images() {
  // Only states 0 and 1 have a text, so any other value is answered as if the images were not
  // there, even in the right room.
  if (!here("entrance to observation") || locations_state.observation_images_state > 1 ||
      locations_state.observation_images_state < 0) {
    print("There are no images here.\n");
    return;
  }
  // The vision comes once. The first look finds 0, plays it, sets 1 and returns; the next look
  // finds 1 and falls through to the timeline viewer below. Without the return both texts would
  // appear at once.
  if (locations_state.observation_images_state == 0) {
    print(
        "As you look at the images the hologram of a singular man seems to stand out more, growing, or\n"
        "becomming sharper, maybe both.Whoever it is turns his head and seems to be looking straight at you.\n"
        "And then he speaks, or does not speak, the words forming in your mind. ",
        dye_light_blue("There you are, it worked!\nYou need to find me, my fingers first and then you can... "),
        "\nHis voice in your mind trails off and his image fades.\n");
    locations_state.observation_images_state = 1;
    return;
  }
  print(
      "The images before you show holographic images of various timelines, forests or mountains, high\n"
      "tech cities in some, medieval castles in others. The images flicker by fast and seem very distorted,\n"
      "flashing words flicker over them all;\n",
      dye_light_red("Alternate dimensional timeline viewer damaged! Please repair flux capicitors on third floor!\n"));
}

// Only state 2 gives the lively text, and any other value counts as broken. The medical bot below
// is stricter and denies being there for values other than 1 and 2.
void look_repair_bot() {
  if (!here("armoury")) {
    print("There is no repair bot here.\n");
  } else if (locations_state.repair_bot_state == 2) {
    print("It looks like someone hugged it, or just repaired it, it beeps with a lively beep.\n");
  } else {
    print(
        "The repair bot has seen better days, it looks sad, if only a hug would work, but an engineer will "
        "probably be better.\n");
  }
}

// The first test leaves only states 1 and 2, so the last branch can take the bot as repaired
// without testing for it.
void look_medibot() {
  if (!here("medical bay") || (locations_state.medibot_state != 1 && locations_state.medibot_state != 2)) {
    print("There is no medical bot here.\n");
  } else if (locations_state.medibot_state == 1) {
    print("The medical bot looks broken and dormant, maybe an engineer can fix it.\n",
          "Maybe once its repaired you could ", dye_yellow("buy medipack"), " from it.\n");
  } else {
    // The price of 80 and the limit of 3 are fixed text, not read from the purchase rules; a
    // change to those has to be repeated here.
    print("The medical bot looks lively and functional. Try using the command ", dye_yellow("buy medipack"), ".\n",
          dye_grey("Each medipack costs 80 satoshi, only 3 medipacks at a time can exist. \n"
                   "If you use 1 you can buy another 1.\n"));
  }
}

// The poster is built anew on each look because it carries the live kill counts.
void look_poster() {
  if (!here("elders cottage interior")) {
    print("There is no poster here.\n");
    return;
  }
  // One string serves as the rule above and below the heading, which keeps the two the same width.
  const std::string tildes(44, '~');
  // The stored counters run one ahead of the kills shown, hence the minus 1: a stored 1 reads as
  // "0/ 20" and a stored 21 as "20/ 20". The target of 20 is only text in these lines.
  print(
      "We are looking for monster slayers to clear out Thornwick Woods enough for our lumberjacks\n"
      "to get in there and be able to do their work. For every contract completed we offer satoshi\n"
      "and your reputation in thornwick will improve. These are repeatable quests and you can complete\n"
      "them by killing the following, coming to the elder and saying ",
      dye_yellow("complete goblin quest"), ".\n", "Or, ", dye_yellow("complete ork quest"), ".\n",
      dye_light_yellow(tildes + "\n"), dye_light_blue(std::string(17, ' ') + "Quests\n"),
      dye_light_yellow(tildes + "\n"),
      "Kill 20 Goblins | current = " + std::to_string(contract_kills.goblin_contract_kills - 1) + "/ 20.\n",
      "Kill 20 Orks    | current = " + std::to_string(contract_kills.ork_contract_kills - 1) + "/ 20.\n");
}

void look_signpost() {
  if (!here("outside abandoned house thornwick")) {
    print("There is no signpost here.\n");
    return;
  }
  print("The signpost reads - House for Sale, see Elder Thane for more details.\n");
  locations_state.house_for_sale = 2;
}

// Being in the house is not enough, the chest must also be owned. Both failures give the same
// answer, so a player without one is simply told there is none.
void look_storage_chest() {
  if (!here("players house main room") || storage_rentals.storage_chest_owned != 2) {
    print("There is no storage chest here.\n");
    return;
  }
  print_furniture(storage_chest_look);
}

// The racks make no test: they describe themselves in any room.
void look_weapon_rack() { print_furniture(weapon_rack_look); }
void look_farming_rack() { print_furniture(farming_rack_look); }
void look_armour_stand() { print_furniture(armour_stand_look); }

// Indoors is judged by the flag that the last room shown left behind, not by the location.
void look_sky() {
  if (locations_state.inside_building == 2) {
    print("You need to be outside to see the sky.\n");
    return;
  }
  // "nothing" marks that there is no sky text yet, so the weather is shown first. The print below
  // reads sky_text only afterwards and picks up whatever it holds by then.
  if (world.sky_text == "nothing") room_links().show_weather_of_day();
  print(dye_grey(world.sky_text), "\n");
}
