// The riding horse and the farmer wagon: getting them, naming, riding and driving, the saddlebag and the horse's moods.
#include <array>
#include <string>

#include "items/containers.h"
#include "locations/locations.h"
#include "people/speech.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "trade/caravans.h"
#include "trade/mount_commands.h"
#include "trade/mount_steps.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Looks at where the horses are and not at who owns them: one horse in the player's location is
// enough. Mounting, the saddlebag and the mood commands use this as their first check.
bool horse_here() {
  for (const HorseRecord& h : horses)
    if (h.location == world.location) return true;
  return false;
}

// The value 2 marks a horse as owned. The position of the horse does not matter here, so the
// player may be anywhere.
bool any_horse_owned() {
  for (const HorseRecord& h : horses)
    if (h.owned == 2) return true;
  return false;
}

// A name as typed, without control characters and at most 40 long.
std::string horse_name(std::string_view typed) {
  std::string name;
  for (char c : typed) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and drop them as
    // control characters; the cast keeps them. Skipped characters do not count towards the 40.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) continue;
    if (name.size() == 40) break;
    name += c;
  }
  return name;
}

// Every owned horse gets the same name. The name is cleaned here, so callers can pass what the
// player typed as it is.
void name_owned_horses(std::string_view typed) {
  const std::string name = horse_name(typed);
  for (HorseRecord& h : horses)
    if (h.owned == 2) h.name = name;
}

void name_horse() {
  print("What do you want to call your horse?\n");
  const std::string name = player_said();
  name_owned_horses(name);
  // The typed text is still raw at this point, so it is cleaned again for printing and the line
  // shows the name that was stored.
  print("You have named your horse ", dye_aqua_string(horse_name(name)), "\n");
}

void grant_horse() {
  print(dye_light_aqua("You've brought a horse, congratulations! May it serve you well.\n"),
        "You horse is waiting for you in the stables, use the command ", dye_yellow("retrieve horse"), ".\n",
        dye_light_red("Please make sure to save your game after purchasing a horse!\n"));
}

// What one small action with the horse prints and how long it takes. Since minutes comes last and
// defaults to 0, the short actions can leave it out.
struct HorseMood {
  std::string_view line;
  int seconds;
  std::string_view refusal;
  int minutes = 0;
};

// The shared routine behind the tap, hug, pet and similar commands. Without a horse here the
// refusal is printed and no time passes; otherwise the seconds and minutes are added as they are,
// with no carry from one to the other.
void horse_mood(const HorseMood& m) {
  if (!horse_here()) {
    print(m.refusal, "\n");
    return;
  }
  print(m.line, "\n");
  calendar.clock_seconds += m.seconds;
  calendar.clock_minutes += m.minutes;
}

// The limits are tested from low to high, so each line covers what the one before left: 19 is
// tired, 20 a bit tired, 50 well rested and 80 eager to go.
std::string_view stamina_line(int stamina) {
  if (stamina < 20) return "The horse looks tired and in need of rest.";
  if (stamina < 50) return "The horse looks a bit tired, but still seems capable of carrying you.";
  if (stamina < 80) return "The horse looks well rested and ready for a ride.";
  return "The horse looks energetic and eager to go.";
}

}  // namespace

// Takes the first horse not yet owned, stables it and asks for its name. With every horse owned it
// does nothing and asks nothing.
void assign_unowned_horse() {
  for (HorseRecord& h : horses) {
    if (h.owned == 2) continue;
    h.owned = 2;
    h.stabled = 2;
    // Outside a stables there is no word to store, and the horse keeps the location it had.
    if (const StablesRow* here = current_stables()) h.location = std::string(here->word);
    // Must follow the line that sets owned to 2, because naming reaches owned horses only.
    name_horse();
    return;
  }
}

void buy_horse() {
  // Testing the first record is enough here, since assign_unowned_horse fills the records from the
  // front.
  if (horses[0].owned == 2) {
    print("You already own a horse.\n");
    return;
  }
  // A skill of 3 is the lowest that may buy.
  if (player.skill_animal_lore <= 2) {
    print(
        "You do not have the required animal lore skill to buy a horse.\nMaybe pet some animals to gain some animal lore.\n");
    return;
  }
  print(
      dye_light_yellow("A horse can carry extra goods for you and can transport you around much faster.\n"
                       "Fighting on horseback will allow you to retreat easier. You will have to stable\n"
                       "your horse at a stable to enter buildings apart from stables.\n"
                       "Do you want to buy a horse? \n"));
  ask_yes_or_no();
  const std::string answer = player_said();
  // The purchase text comes first, then the horse is assigned and named, then the command hint
  // follows. An answer that is neither yes nor no ends the talk without a reply.
  if (answer == "yes") {
    grant_horse();
    assign_unowned_horse();
    print("Type ", dye_yellow("?horse"), " to see all horse commands.\n");
  } else if (answer == "no") {
    print("Ok, maybe another time.\n");
  }
}

void rename_horse() {
  if (current_stables() == nullptr) {
    print("You need to be in a stable to rename your horse.\n");
    return;
  }
  if (!any_horse_owned()) {
    print("You do not own a horse.\n");
    return;
  }
  print("The stablehand says: ", dye_light_aqua("This task costs 50 satoshi, do you want to pay?\n"));
  ask_yes_or_no();
  const std::string answer = player_said();
  // The purse is tested before the answer, so a player with 49 satoshi is told about the money
  // whatever the answer was. It also keeps the subtraction below from going under zero.
  if (player.satoshi < 50) {
    print("You do not have enough satoshi.\n");
    return;
  }
  if (answer != "yes") {
    print("The stablehand shrugs at you.\n");
    return;
  }
  // The 50 satoshi are taken before the new name is asked for, and nothing after this point gives
  // them back.
  player.satoshi -= 50;
  print("The stablehand asks you: ", dye_light_aqua("What do you want to rename your horse?\n"));
  const std::string name = player_said();
  name_owned_horses(name);
  print("Your horse has been renamed to ", horse_name(name), "\n");
}

void list_horse_commands() {
  if (!any_horse_owned()) {
    print("You do not own a horse.\n");
    return;
  }
  print("Your horse commands are ", dye_yellow("mount horse"), ", ", dye_yellow("dismount horse"), ", ",
        dye_yellow("look in/rummage saddlebag"), ".\n", "Also ", dye_yellow("stable horse"), ", ",
        dye_yellow("retrieve horse"), ", ", dye_yellow("put <item> in saddlebag"), ".\n");
}

void mount_horse() {
  if (!horse_here()) {
    print("You do not have a horse here to mount.\n");
    return;
  }
  // The 3 passed here is the movement speed that dismount_horse tests for, so the two must be
  // changed together.
  shift_mounts(horses, &HorseRecord::ridden, true, 3, "You mount your horse.\n");
  calendar.clock_seconds += 10;
}

void dismount_horse() {
  // Riding is recognised by the movement speed and not by the horse's ridden field.
  if (current_movement_speed() != 3) {
    print("You are not riding a horse.\n");
    return;
  }
  shift_mounts(horses, &HorseRecord::ridden, false, 3, "You dismount your horse.\n");
  calendar.clock_seconds += 10;
}

void rummage_saddlebag(std::string_view line) {
  if (!horse_here()) {
    print("Your horse is not here.\n");
    return;
  }
  // Only this exact line sets the rummage mode here, but a mode of 1 that was already set is
  // respected as well.
  if (line == "rummage my saddlebag") containers_state.rummage_mode = 1;
  calendar.clock_seconds += 10;
  if (containers_state.rummage_mode == 1) {
    print("You rummage in your horses saddlebag and see;\n");
    // Cleared once it has been used, or the next plain look into the saddlebag would be reported
    // as rummaging.
    containers_state.rummage_mode = 0;
  } else {
    print("You look in your horses saddlebag and see;\n");
  }
  // Horse and bag are paired by position, so horses must hold no more than three records; a fourth
  // would need a fourth bag name.
  constexpr std::array<std::string_view, 3> bags{"saddlebag 1a", "saddlebag 2a", "saddlebag 3a"};
  for (std::size_t i = 0; i < horses.size(); ++i) {
    if (horses[i].location != world.location) continue;
    containers_state.listed_container = std::string(bags[i]);
    list_container_contents();
    // Stops at the first horse here, so just one saddlebag is listed even when several horses
    // stand together.
    return;
  }
}

void look_at_horse() {
  // Describes the first horse only, so its stamina and name are the ones shown; another horse
  // standing here does not count.
  const HorseRecord& h = horses[0];
  if (h.location != world.location) {
    print("There is no horse here.\n");
    return;
  }
  print(
      "You look at the horse, it looks healthy and well cared for.\n"
      "Its coat is shiny, and it seems to be in good spirits.\n"
      "You notice that it has a saddle and bridle, ready for riding.\n",
      stamina_line(h.stamina), "\n", "its name is ", h.name, ".\n");
}

void tap_horse() {
  horse_mood(
      {"You gently tap your horse's neck. It flicks an ear toward you.", 10, "There is no horse nearby to tap."});
}
void hug_horse() {
  horse_mood(
      {"You wrap your arms around your horse's neck. It nuzzles you warmly.", 10, "There is no horse nearby to hug."});
}
void pet_horse() {
  horse_mood(
      {"You pet your chestnut horse. It whinnies happily, tail swishing.", 10, "There is no horse nearby to pet."});
}
void feed_horse() {
  horse_mood({"You offer an apple. Your horse crunches it happily.", 10, "There is no horse nearby to feed."});
}
void whisper_to_horse() {
  horse_mood({"You whisper secrets to your horse. It listens quietly, warm breath on your ear.", 10,
              "There is no horse nearby to whisper to."});
}
void brush_horse() {
  horse_mood({"You brush your horse's coat until it gleams.", 20, "There is no horse nearby to brush."});
}
// Takes a full minute where the other moods take 10 to 20 seconds, hence the 0 seconds and the
// closing 1 for minutes.
void ride_horse_around() {
  horse_mood({"You swing into the saddle and ride around for a bit. The wind feels great!", 0,
              "There is no horse nearby to ride.", 1});
}
void scratch_horse() {
  horse_mood({"You scratch your horse's favorite spot. It leans into you blissfully.", 10,
              "There is no horse nearby to scratch."});
}
void talk_to_horse() {
  horse_mood({"You chat with your horse about life. It snorts as if it understands.", 15,
              "There is no horse nearby to talk to."});
}
void kiss_horse() {
  horse_mood(
      {"You plant a kiss on your horse's soft muzzle. It licks your cheek.", 10, "There is no horse nearby to kiss."});
}

void list_wagon_commands() {
  bool owned = false;
  // The flag gathers over all wagons, so one owned wagon anywhere is enough to show the commands.
  for (const FarmerWagonRecord& w : farmer_wagons) owned = owned || w.owned == 2;
  if (!owned) {
    print("You do not own a wagon.\n");
    return;
  }
  print("Your wagon commands are ", dye_yellow("mount wagon"), ", ", dye_yellow("dismount wagon"), ".\n");
}

// Sells the first wagon record only. The price is told before the purse is checked, so a player
// who is short learns how much to save, and exactly 800 is enough.
void buy_wagon() {
  FarmerWagonRecord& w = farmer_wagons[0];
  if (w.owned == 2) {
    print("The stablehand raises an eyebrow at you:", dye_light_aqua(" You already own one.\n"));
    return;
  }
  print("The stablehand smiles at you and says:", dye_light_aqua(" A farmers wagon costs 800 satoshi.\n"));
  if (player.satoshi < 800) {
    print(dye_grey("You do not have enough money, ask again when you do.\n"));
    return;
  }
  print(dye_light_aqua("Would you like to buy one?\n"));
  ask_yes_or_no();
  if (player_said() != "yes") {
    print(dye_grey("You decide not to buy a wagon right now.\n"));
    return;
  }
  player.satoshi -= 800;
  print("The stablehand shakes your hand:", dye_light_aqua(" Congratulations on your new farmers wagon!\n"),
        dye_grey("Some of the other stablehands lead some horses and your wagon into the stables.\n"));
  w.owned = 2;
  // The wagon appears where the player stands, which is what mount_wagon and the water purchase
  // look for.
  w.location = world.location;
}

void mount_wagon() {
  bool here = false;
  for (const FarmerWagonRecord& w : farmer_wagons) here = here || w.location == world.location;
  if (!here) {
    print("You do not have a wagon here to mount.\n");
    return;
  }
  // Passes 2 where the horse passes 3, and an extra 10 that the horse's calls leave at its
  // default. Dismounting passes the same two numbers.
  shift_mounts(farmer_wagons, &FarmerWagonRecord::driven, true, 2,
               "You climb onto the wagon seat and grab the reins. The mules wait patiently.\n", 10);
  calendar.clock_seconds += 30;
}

void dismount_wagon() {
  // Tests the driven field of the first wagon, unlike the horse's dismount, which goes by movement
  // speed.
  if (farmer_wagons[0].driven != 2) {
    print("You are not riding a wagon.\n");
    return;
  }
  shift_mounts(farmer_wagons, &FarmerWagonRecord::driven, false, 2, "You dismount your wagon.\n", 10);
  calendar.clock_seconds += 30;
}
