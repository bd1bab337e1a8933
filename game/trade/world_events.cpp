// The dragon's fly-over and shadow, the station's shake, the Thornwick zombies and the god Ori, with their commands.
#include "trade/world_events.h"

#include <array>
#include <string_view>

#include "combat/fight_links.h"
#include "commands/command_registry.h"
#include "locations/locations_state.h"
#include "people/speech.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"
#include "world/wielded_weapon.h"

// Stages scenes around the red dragon, the zombies and Ori, and answers the commands that follow
// from them. The link between a scene and its command is a stored room: the dragon's commands
// compare dragon.npc_room with the player's location, and Ori's compares
// world_events.ori_apparition_room. Leaving is written the same way, as "nowhere" for the dragon
// and "celestus" for Ori. A scene that plays out calls wake_input after its last line of text,
// while one whose conditions fail returns without printing.
BRV_STATE(WorldEventsState, world_events)

namespace {

// `count` pauses of `seconds`, each followed by a dot; the last dot ends the line.
void dotted_pause(int seconds, int count = 3) {
  // Counting from 1 lets i == count mark the last dot. A count of 3 gives three pauses and
  // "...\n"; a count of 0 prints nothing, not even the newline.
  for (int i = 1; i <= count; ++i) {
    timed_pause(seconds);
    print(i == count ? ".\n" : ".");
  }
}

// The dragon's three commands and the landing scene share this test, so moving the dragon is just
// a matter of writing npc_room.
bool dragon_here() { return dragon.npc_room == world.location; }

void no_dragon() { print("There is no red dragon here.\n"); }

void dragon_answer_placeholder() {
  print("The games master has yet to write the dragon's answer; prod him in the game's online chat.\n");
}

void dragon_departs() {
  print("After the huge dragon answers you it flaps its mighty wings and lifts its head skyward.\n",
        "With a few more flaps of its wings it takes off from the ground and heads quickly upwards,\n",
        "after a short while it is out of sight.\n");
  // Once this is written, dragon_here fails in the player's room and further dragon commands
  // answer that there is no dragon.
  dragon.npc_room = "nowhere";
}

// Asks once and does not repeat the question. A known topic sends the dragon away after its
// answer, while an unknown one leaves it in the room to be spoken to again.
void dragon_topics() {
  print(dye_light_aqua("What would you ask of me little thing?\n"),
        dye_grey("You can ask about the following things;\n"), dye_yellow("1. "), "Thornwick vale\n", dye_yellow("2. "),
        "Kingdom of Lasadi\n");
  const std::string answer = player_said();
  // The match is exact, capitals included: "1" and "Thornwick vale" are accepted, but "thornwick
  // vale" falls through to the last line.
  if (answer == "1" || answer == "Thornwick vale" || answer == "2" || answer == "Kingdom of Lasadi") {
    dragon_answer_placeholder();
    dragon_departs();
    return;
  }
  print(dye_light_aqua("I do not know about that little thing.\n"));
}

void dragon_flames() {
  print("The dragon opens its mouth at you and the next thing you know you are engulfed by flames.\n");
  dotted_pause(2, 5);
  print("You take a shit ton of damage.\n");
  // Health is set to 0 rather than reduced, so the attack costs everything whatever the player
  // had.
  player.health = 0;
}

template <class Pool>
void held_to_nowhere(Pool& pool) {
  // Only the location changes. The record stays in its pool, so pool sizes and positions are
  // unaffected.
  for (auto& record : pool)
    if (record.location == "in main hand" || record.location == "in off hand") record.location = "nowhere";
}

// What Ori destroys: every record held in a hand leaves the world, as he announces.
void destroy_held_items() {
  // Each pool has to be named here, since a held record in a pool left off the list would keep its
  // hand location. A new kind of holdable item needs its own line.
  held_to_nowhere(weapons);
  held_to_nowhere(shields);
  held_to_nowhere(armour_pieces);
  held_to_nowhere(jewellery);
  held_to_nowhere(clothes);
  held_to_nowhere(healing_items);
  held_to_nowhere(lockpicks);
  held_to_nowhere(weapon_containers);
  held_to_nowhere(containers);
  held_to_nowhere(light_sources);
  held_to_nowhere(junk_items);
  held_to_nowhere(recipes);
  held_to_nowhere(chests);
}

// The roll in spawn_thornwick_zombies is taken modulo 3 to match this length, so the two must
// change together.
constexpr std::array<std::string_view, 3> zombie_rooms{"rune circle", "shaded riverbank", "hidden glade"};

// Wraps a plain routine in the signature the command table needs. The routine is a template
// argument, so each one gets its own ordinary function.
template <void (*Routine)()>
RowResult run(const ChainMatch&) {
  Routine();
  return RowResult::done;
}

// True means the command is refused and the player has already been told why; false prints
// nothing.
bool sitting_or_kneeling_refused() {
  if (!fight_links().sitting_or_kneeling()) return false;
  print("You can't do that while sitting or kneeling.\n");
  return true;
}

// Written out instead of using run because the wielded weapon must be worked out again after the
// hands change. It is also re-evaluated when Ori is absent, which changes no hands.
RowResult clear_hands_row(const ChainMatch&) {
  clear_hands_command();
  evaluate_wielded_weapon();
  return RowResult::done;
}

// Only the attack carries the posture check; looking, talking and clearing hands have none.
const CommandBinding event_rows[] = {
    {"look_red_dragon", run<look_red_dragon>},
    {"talk_to_red_dragon", run<talk_red_dragon>},
    {"attack_red_dragon", run<attack_red_dragon>, nullptr, sitting_or_kneeling_refused},
    {"clear_hands", clear_hands_row},
};

}  // namespace

void dragon_flyover() {
  // Both conditions must hold. A kneeling value of 2 is what the tests set for a kneeling player.
  if (world.kneeling != 2 || world.location != "twisted trail") return;
  print(dye_grey("You feel a sudden gust of wind and the ground beneath you starts to shake."));
  dotted_pause(1);
  print(dye_grey("You look up and see a large figure flying towards you."));
  dotted_pause(1);
  print(dye_grey("As the figure gets closer you can make out that it is a large dragon."));
  dotted_pause(1);
  print(dye_grey("The dragon lands in front of you and looks down at you with its piercing eyes."));
  dotted_pause(1, 2);
  print(dye_grey("The dragon looks at you for a moment waiting for you to say something..\n"));
  // This places trail_dragon, a different record from the dragon that look, talk and attack test,
  // so those commands are not opened by this scene.
  trail_dragon.townsfolk_room = world.location;
  wake_input();
}

void station_shake() {
  if (locations_state.on_space_station != 2) return;
  print(dye_grey("The station around you starts to shake a little and the lights flicker.\n"));
  wake_input();
}

void dragon_shadow() {
  print(dye_grey("A large shadow dashes across the ground as something huge flys through the air.\n"),
        dye_grey("From the shadow you make out large wings, a long neck and a long trailing tail.\n"),
        dye_grey("Was that a dragon?!\n"));
  // A remainder of 0 out of 3 sends the dragon to eboncrag, and 1 or 2 to the village square, so
  // the square is about twice as likely. The move happens wherever the player stands.
  dragon.npc_room = platform::rand() % 3 == 0 ? "eboncrag" : "village square";
  // Tested after the move, so the landing is shown only to a player in the new room.
  if (dragon_here()) {
    dotted_pause(2);
    print("Is that a bird?\n");
    dotted_pause(2);
    print("Is that a plane?\n");
    dotted_pause(2);
    print("No, its a red dragon!\n", dye_grey("A huge red dragon just landed in the area before you.\n"));
  }
  wake_input();
}

void spawn_thornwick_zombies() {
  // One roll before the loop puts all three zombies in the same room.
  const std::string_view room = zombie_rooms[static_cast<std::size_t>(platform::rand() % 3)];
  for (std::string_view id : {"zombie 1a", "zombie 1b", "zombie 1c"}) {
    CreatureRecord* zombie = find_creature(id);
    // An id with no creature is skipped and the others still rise; the announcement is printed
    // either way.
    if (zombie == nullptr) continue;
    zombie->readiness = 11;
    zombie->room = std::string(room);
  }
  print(dye_light_red("\nThere is a dark murmur in the air, something has spawned some zombies in thornwick woods!\n"));
  wake_input();
}

void ori_appears() {
  if (world.kneeling != 2) return;
  // Ties Ori to the room where the player knelt, which clear_hands_command checks later.
  world_events.ori_apparition_room = world.location;
  print("The god Ori appears before you and says: ",
        dye_light_aqua("I will clear your hands for you.\nAnything in your hands will be cleared and destroyed.\nDo "
                       "NOT agree to do this if you do not want your item destroyed.\n"),
        dye_grey("If you want to clear your hands hit enter and then type "), dye_yellow("clear hands"), dye_grey("."));
  wake_input();
}

void look_red_dragon() {
  if (!dragon_here()) return no_dragon();
  print("A huge red dragon is here, its scales glisten in the light.\n",
        "Its eyes seem to bore into your very soul.\n");
}

void talk_red_dragon() {
  if (!dragon_here()) return no_dragon();
  print("The dragon turns its head towards you and raises one eyebrow.\n", "It's voice appears in your mind.\n",
        dye_light_aqua("Hello little thing, you wish to talk to me?\n"));
  ask_yes_or_no();
  // Unlike the attack, an answer other than yes or no simply ends the talk without a word.
  const std::string answer = player_said();
  if (answer == "yes") {
    dragon_topics();
  } else if (answer == "no") {
    print("You back away from the dragon.\n");
  }
}

void attack_red_dragon() {
  if (!dragon_here()) return no_dragon();
  print("The dragon turns its head towards you and its golden eyes glare at you.\n",
        "It's voice appears in your mind.\n", dye_light_aqua("Do you really want to attack me?\n"));
  ask_yes_or_no();
  std::string answer = player_said();
  // Keeps asking until the answer is exactly "yes" or "no", so the test for "no" below leaves
  // "yes" as the only other case.
  for (; answer != "yes" && answer != "no"; answer = player_said())
    print(dye_light_aqua("Say that again little thing..\n"));
  if (answer == "no") {
    print("You slowly back away from your attack pose.\n");
    return;
  }
  dragon_flames();
}

void clear_hands_command() {
  if (world_events.ori_apparition_room != world.location) {
    print("The god Ori is not here.\n");
    // Asking in the wrong room also sends Ori away, so going back to where he appeared does not
    // help; he has to appear again.
    world_events.ori_apparition_room = "celestus";
    return;
  }
  print(dye_grey("The god Ori waves his hand and a magical force clears your hands.\n"));
  // A held item is recorded twice, in its own location and in the player's hand fields. The
  // records go here and the hands are cleared below; doing only one would leave the two
  // disagreeing.
  destroy_held_items();
  clear_main_hand();
  clear_off_hand();
  print("Your hands are now clear.\n", dye_grey("The god Ori disappears as quickly as he came.\n"));
  world_events.ori_apparition_room = "celestus";
}
