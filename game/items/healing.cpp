// Healing items: their looks, the uses, applying a salve or bandages, and the medical bay's medibot.
#include <array>
#include <string_view>

#include "items/floor.h"
#include "items/item_instances.h"
#include "items/things.h"
#include "locations/locations_state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/player.h"

namespace {

// Uses up healing items to restore the player's health and stamina, prints their descriptions, and
// sells new medipacks. Salves and bandages share one path, which picks the held record, makes it
// current through healing_item1 and applies it. Medipacks have their own path over three fixed
// records. A used item goes to "nowhere", and for medipacks that is also the stock from which the
// medibot makes the next one.
constexpr std::string_view salve_text =
    "It is a small package of healths and ointments crushed and packaged together for easy and quick application.\n";

constexpr int medibot_price = 80;

bool in_a_hand(const HealingItemRecord& r) { return r.location == "in main hand" || r.location == "in off hand"; }

// The three records are the whole supply of medipacks. An entry is null when its id is not in the
// pool, so the loops over them test for that.
std::array<HealingItemRecord*, 3> medipacks() {
  return {find_by_id(healing_items, "medipack 1a"), find_by_id(healing_items, "medipack 1b"),
          find_by_id(healing_items, "medipack 1c")};
}

// The item must be in a hand when this is called, because a location other than the main hand is
// taken to mean the off hand. Call it before the location is overwritten.
void empty_hand_of(const HealingItemRecord& r) {
  if (r.location == "in main hand") {
    clear_main_hand();
  } else {
    clear_off_hand();
  }
}

// Runs after the gains are added. With a maximum of 100, a health of 95 and 20 restored, 115 is
// cut back to 100.
void cap_health_and_stamina() {
  if (player.health > player.health_max) player.health = player.health_max;
  if (player.stamina > player.stamina_max) player.stamina = player.stamina_max;
}

// The salve and the bandages: one pattern, told apart by their kind and their refusal.
int use_healing_kind(std::string_view kind_word, std::string_view refusal) {
  // Checked before the item is looked for, so at full health nothing is used up. The result is 1
  // for a refusal and 2 for a use.
  if (player.health == player.health_max) {
    print("Your health is already at maximum.\n");
    return 1;
  }
  // The lookup is used unchecked, so the word passed in must be one of the item kinds.
  const ItemKindRow& kind = *find_kind(kind_word);
  const int letter = first_held_instance(kind);
  if (letter < 0) {
    print(refusal);
    return 1;
  }
  // The record has to be made current first, since apply_healing_item takes no argument and works
  // on healing_item1.
  with_instance(kind, letter, [](auto& record) { set_current(&record); });
  apply_healing_item();
  return 2;
}

}  // namespace

void look_at_medipack() {
  print(
      "It is a small package containing stims, emergency skin regen plasters, and blood restoration hypo-jabs. "
      "Using it will restore your health.\n");
}
void look_at_healing_salve() { print(salve_text); }
void look_at_common_bandages() {
  print(
      "They are common bandages. They can be used to stop bleeding and heal minor wounds.\n"
      "They are not very effective, but they are better than nothing.\n");
}
void look_at_expert_bandages() {
  print(
      "The expert bandages are made of high quality materials and are designed to provide superior healing.\n"
      "They are more effective than common bandages and are often used to treat more severe injuries.\n");
}
void look_at_elven_bandages() { print(salve_text); }

void use_medipack() {
  // The name in the hand is tested first; the loop then finds which of the three records it is.
  if (!hand_named("medipack")) {
    print("You are not holding a medipack.\n");
    return;
  }
  for (HealingItemRecord* medipack : medipacks()) {
    if (medipack == nullptr || !in_a_hand(*medipack)) continue;
    // The hand is emptied while the location still says which one it is.
    empty_hand_of(*medipack);
    medipack->location = medipack->second_location = "nowhere";
    apply_medipack();
    // One medipack is used per call, even when both hands hold one.
    return;
  }
}

// The medipack is already used up, so one used at full health is wasted.
void apply_medipack() {
  if (player.health == player.health_max) {
    print("You feel no health effect because your health is already at maximum health.\n");
    return;
  }
  if (player.health > player.health_max) return;
  // The amounts come from the first record, whichever of the three was used.
  const HealingItemRecord* first = medipacks()[0];
  print("You use the medipack and feel healthier.\n");
  player.health += first->health_restored;
  player.stamina += first->stamina_restored;
  cap_health_and_stamina();
}

int use_healing_salve() {
  return use_healing_kind("healing salve", "You do not have any healing salves in either of your hands.\n");
}
int use_common_bandages() {
  return use_healing_kind("common bandages", "You do not have any common bandages in either of your hands.\n");
}
int use_expert_bandages() {
  return use_healing_kind("expert bandages", "You do not have any expert bandages in either of your hands.\n");
}
int use_elven_bandages() {
  return use_healing_kind("elven bandages", "You do not have any elven bandages in either of your hands.\n");
}

// Expects healing_item1 to be set and its item to be in a hand. The item is gone before the pauses
// start, and the gains are added after them.
void apply_healing_item() {
  HealingItemRecord& item = *healing_item1;
  empty_hand_of(item);
  item.location = item.second_location = "nowhere";
  item.issued = 0;
  print("You use the ", item.name, " and feel some health and stamina restored.");
  // The line above ends without a newline. Two plain dots follow it, and the third closes the
  // line.
  for (int dot = 0; dot < 3; ++dot) timed_pause(1, [dot] { print(dot < 2 ? "." : ".\n"); });
  player.health += item.health_restored;
  player.stamina += item.stamina_restored;
  cap_health_and_stamina();
}

// Counts medipacks wherever they are, so one lying in a room counts as much as one the player
// carries. The result runs from 0 to 3.
int count_medipacks() {
  int count = 0;
  for (const HealingItemRecord* medipack : medipacks()) {
    if (medipack != nullptr && medipack->location != "nowhere") ++count;
  }
  return count;
}

// The medibot makes a medipack while fewer than three are in the world, from the first record not in it.
void buy_medipack_from_medibot() {
  // The place, the repair, the money and the stock are checked in turn, and nothing changes until
  // all four pass.
  if (world.location != "medical bay") {
    print("There is no medical bot here to buy from.\n");
    return;
  }
  if (locations_state.medibot_state == 1) {
    print("The medical bot is not repaired.\n");
    return;
  }
  // Exactly 80 satoshi is enough and leaves 0.
  if (player.satoshi < medibot_price) {
    print("You do not have enough satoshi.\n");
    return;
  }
  HealingItemRecord* made = nullptr;
  for (HealingItemRecord* medipack : medipacks()) {
    // The test on made keeps the first match, though the loop runs to the end.
    if (made == nullptr && medipack != nullptr && medipack->location == "nowhere") made = medipack;
  }
  if (made == nullptr) {
    print("The medibot currently can not produce anymore medipacks, come back when you have used some up.\n");
    return;
  }
  player.satoshi -= medibot_price;
  // The medipack is left in the room and not put in a hand. The new location also takes the record
  // out of the stock for the next purchase.
  made->location = world.location;
  made->issued = 1;
  print(
      "You slot in some satoshi to the side of the medibot, it beeps and boops and out pops a medipack onto a "
      "table.\n");
}
