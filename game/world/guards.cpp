// The small guards and state routines many commands and rooms share.
#include "world/guards.h"

#include <string>

#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

// Only the value 2 counts as hidden. The refusal leaves that value alone, so the player is still
// hidden afterwards and a second call refuses again.
int refuse_while_hidden() {
  if (world.hidden != 2) return 1;
  print("You can't do that whilst hidden.\n");
  return 2;
}

bool hands_free() { return player.main_hand_used == 1 && player.off_hand_used == 1; }

// Does nothing unless the player is hidden, and sets the state back to 1 after printing, so a
// repeated call stays silent.
void leave_hiding_in_crowd() {
  if (world.hidden != 2) return;
  print("The area is too well-lit and populated for you to remain hidden. You come out of hiding.", "\n");
  world.hidden = 1;
}

void forced_out_of_hiding() {
  if (world.hidden != 2) return;
  print(dye_grey("A guard notices you in the shadows and nudges his fellow guard whilst pointing at you.\n"),
        dye_grey("You are forced out of hiding.\n"));
  world.hidden = 1;
}

void wield_in_main_hand() {
  WeaponRecord* dagger = find_by_id(weapons, "dagger 1a");
  // Without the dagger record neither the hand nor any location changes. When it is found, its
  // location, the hand's name and the used flag are set together, since they must agree.
  if (!dagger) return;
  dagger->location = "in main hand";
  player.main_hand = dagger->name;
  player.main_hand_used = 1;
}

// The comparison comes before the subtraction because the arithmetic is unsigned: with 70 held,
// paying 71 gives 0, where 70 - 71 would wrap to a huge number.
void pay_money(std::uint64_t amount) { player.satoshi = amount >= player.satoshi ? 0 : player.satoshi - amount; }

void dotted_pause() {
  timed_pause(1);
  print(".");
  timed_pause(1);
  print(".\n");
}

void teleport_to(std::string_view room_key) {
  world.location = std::string(room_key);
  print("You teleport to ", room_key, ".\n");
}

int read_number_choice(std::string_view answer, int kept) {
  // The answer is compared with each number's own text and not parsed, so "07" and " 7" match
  // nothing and give `kept`, while "30" matches on the last pass.
  for (int n = 0; n <= 30; ++n) {
    if (answer == std::to_string(n)) return n;
  }
  return kept;
}

void clamp_counters_at_zero() {
  for (std::string_view id : {"backpack 1a", "backpack 1b", "backpack 1c", "small pouch 1a", "small pouch 1b",
                              "small pouch 1c", "large pouch 1a", "large pouch 1b", "large pouch 1c"}) {
    // An id with no record is skipped, and a load of zero or more is left as it is.
    if (ContainerRecord* c = find_by_id(containers, id); c && c->load < 0) c->load = 0;
  }
}
