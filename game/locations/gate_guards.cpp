// The four guard posts, their passes and answers, the guards' chatter and the guarded passages as one table each.
#include "locations/gate_guards.h"

#include <array>
#include <string_view>

#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/trade_state.h"

namespace {

using PassRequest = void (*)();

// One guard post: the rooms where its guards can be met, the pass it asks for, what they say and
// how they behave at night. Talking, paying and the passage check all read this table, so a post's
// pass is named in a single place.
struct GuardPost {
  std::array<std::string_view, 3> rooms;
  // A pointer to member names the field without binding it to an object; check_gate_passage()
  // applies it to route_passes to read the current value.
  int RoutePasses::*pass;
  PassRequest request;
  bool closed_at_night;  // the guards answer nothing from 0 to 6 o'clock
  // Separate from the flag above because paying and talking can differ: at 3 o'clock the Orlan
  // guards answer a question with the closed line but can still be paid, while those of Esu and
  // Tenate refuse both.
  bool pay_closed_at_night;
  int pay_minutes;
  std::string_view first_line;
  std::string_view second_line;
  std::string_view closed_line;
};

// These four numbers are indexes into posts and are used by the passages; reordering the posts
// without them would make a gate check another post's pass.
constexpr int thornwick_post = 0;
constexpr int esu_post = 1;
constexpr int tenate_post = 2;
constexpr int orlan_post = 3;

constexpr std::array<GuardPost, 4> posts{{
    {{"guard tower thornwick side", "near guard tower", ""},
     &RoutePasses::thornwick_route_pass,
     thornwick_tower_guard,
     false,
     false,
     0,
     "Nobody passes the tower without the guards' daily pass, paid for the day.\n",
     "Be mindful that travel along caravan route takes longer than other others. Camping gear and\nsupplies are "
     "recommended for long journeys.\n",
     ""},
    {{"thornwick caravan route - esu west gate", "tenate caravan route - esu north gate",
      "orlan caravan route - esu south gate"},
     &RoutePasses::esu_route_pass,
     esu_gate_guard,
     true,
     true,
     1,
     "To enter the Esu trading post you need our daily pass, which lasts until midnight.\n",
     "Keep in mind the gates lock at midnight and won't open until 7 in the morning.\n",
     "It is past midnight, the gates of Esu are closed, wait until the morning.\n"},
    {{"tenate-alysi caravan route - outside tenate west gate", "tenate-esora caravan route - outside tenate east gate",
      "tenate caravan route - outside tenate south gate"},
     &RoutePasses::tenate_route_pass,
     tenate_gate_guard,
     true,
     true,
     1,
     "To enter the town of Tenate you need our daily pass, which lasts until midnight.\n",
     "Keep in mind the gates lock at midnight and won't open until 7 in the morning.\n",
     "It is past midnight, the town of Tenate is closed, wait until the morning.\n"},
    {{"orlan-dengin caravan route - outside orlan west gate", "orlan-yarom caravan route - outside orlan east gate",
      "orlan caravan route - outside orlan north gate"},
     &RoutePasses::orlan_route_pass,
     orlan_gate_guard,
     true,
     false,
     1,
     "To enter the town of Orlan you need our daily pass, which lasts until midnight.\n",
     "Keep in mind the gates lock at midnight and won't open until 7 in the morning.\n",
     "It is past midnight, the town of Orlan is closed! Wait until the morning.\n"},
}};

// Returns a pointer into the constant table, valid for the whole run, or null where no post
// stands, which callers must test. Blank entries pad a post with fewer than three rooms, and
// skipping them keeps a blank location from matching it.
const GuardPost* post_here() {
  for (const GuardPost& post : posts)
    for (std::string_view room : post.rooms)
      if (!room.empty() && room == world.location) return &post;
  return nullptr;
}

// Both ends count, so the guards sleep until 6:59 and answer from 7. This governs talking and
// paying; the gates keep their own hours in the passages.
bool guards_asleep() { return calendar.clock_hours >= 0 && calendar.clock_hours <= 6; }

// The 19 is repeated as the modulus in guard_chatter(), so both must change together: with only
// the array made longer, the new line would never be picked.
constexpr std::array<std::string_view, 19> chatter_lines{
    "I used to be an adventurer like you, then I took an arrow to the knee.\n",
    "No bandit dares show his face since we doubled the watch.\n",
    "Heard another dragon roar from the skies last night. Gods protect us.\n",
    "Pay is late again. Rather fight orks than starve on promises.\n",
    "My helm's dented from a goblin's lucky sling. Still breathing, still standing.\n",
    "Stay on the road after dark and the dead walk with you. Seen it myself.\n",
    "*rattles mail* New recruits think glory's waiting. They'll learn soon enough.\n",
    "Let the adventurers chase ruins. Guarding the gate is honour enough for me.\n",
    "*polishes shield* Nothing beats the clang of steel on steel in a good scrap.\n",
    "The king's tax collectors are coming. *grumbles* Hope they brought their own guards.\n",
    "Saw a wizard in the tavern last eve. Turned his ale into gold\u2014drank it anyway.\n",
    "*sharpens sword* Bandits hit a traders caravan. We got three, lost none.\n",
    "Winter's bite is fierce. Frost giants stirring in the mountains, mark my words.\n",
    "That elf archer? Shot a fly off my nose at fifty paces. Never hiring her.\n",
    "*yawns* Night shift again. Wolves howling closer each moon.\n",
    "Heard the prophecy? hero with a funny hat saves us all. Keep an eye out.\n",
    "Spectres drain the stamina and mana out of people, 'till nothing left but a husk.\n",
    "My boots are cursed, always step in dragon dung. *kicks dirt*\n",
    "Captain says promote valor. I say promote ale after shift.\n",
};

// Stands both for no closing hour and for no pass needed. It works in both roles because neither
// an hour nor an index into posts is negative.
constexpr int never = -1;

// Each direction has its own row, so coming and going can follow different rules: entering Tenate
// needs the post's pass and is shut from 1 to 5, while leaving needs none and is shut from 0 to 6.
// The two tower rows have no closing hours but need the pass both ways.
constexpr std::array<GatePassage, 20> passages{{
    {"guard tower thornwick side", "e", "east", "near guard tower", never, never, thornwick_post, false, true},
    {"near guard tower", "w", "west", "guard tower thornwick side", never, never, thornwick_post, false, true},
    {"thornwick caravan route - esu west gate", "gate", "go gate", "esu trading post - western wall", 1, 5, esu_post,
     false, true},
    {"orlan caravan route - esu south gate", "gate", "go gate", "esu trading post - southern wall", 1, 5, esu_post,
     false, true},
    {"tenate caravan route - esu north gate", "gate", "go gate", "esu trading post - northern wall", 1, 5, esu_post,
     false, true},
    {"esu trading post - western wall", "gate", "go gate", "thornwick caravan route - esu west gate", 1, 5, never,
     false, true},
    {"esu trading post - southern wall", "gate", "go gate", "orlan caravan route - esu south gate", 1, 5, never, false,
     true},
    {"esu trading post - northern wall", "gate", "go gate", "tenate caravan route - esu north gate", 1, 5, never, false,
     true},
    {"tenate-alysi caravan route - outside tenate west gate", "gate", "go gate", "town of tenate - west gate", 1, 5,
     tenate_post, false, true},
    {"tenate-esora caravan route - outside tenate east gate", "gate", "go gate", "town of tenate - east gate", 1, 5,
     tenate_post, false, true},
    {"tenate caravan route - outside tenate south gate", "gate", "go gate", "town of tenate - south gate", 1, 5,
     tenate_post, false, true},
    {"town of tenate - west gate", "gate", "go gate", "tenate-alysi caravan route - outside tenate west gate", 0, 6,
     never, false, false},
    {"town of tenate - east gate", "gate", "go gate", "tenate-esora caravan route - outside tenate east gate", 0, 6,
     never, false, false},
    {"town of tenate - south gate", "gate", "go gate", "tenate caravan route - outside tenate south gate", 0, 6, never,
     false, false},
    {"orlan-dengin caravan route - outside orlan west gate", "gate", "go gate", "town of orlan - west gate", 1, 5,
     orlan_post, true, false},
    {"orlan-yarom caravan route - outside orlan east gate", "gate", "go gate", "town of orlan - east gate", 1, 5,
     orlan_post, true, false},
    {"orlan caravan route - outside orlan north gate", "gate", "go gate", "town of orlan - north gate", 1, 5,
     orlan_post, true, false},
    {"town of orlan - west gate", "gate", "go gate", "orlan-dengin caravan route - outside orlan west gate", 0, 6,
     never, false, false},
    {"town of orlan - east gate", "gate", "go gate", "orlan-yarom caravan route - outside orlan east gate", 0, 6, never,
     false, false},
    {"town of orlan - north gate", "gate", "go gate", "orlan caravan route - outside orlan north gate", 0, 6, never,
     false, false},
}};

}  // namespace

void gate_guard_info() {
  const GuardPost* post = post_here();
  if (post == nullptr) {
    print("There are no talkative guards here.\n");
    return;
  }
  if (post->closed_at_night && guards_asleep()) {
    print(post->closed_line);
    return;
  }
  print("The guard nods at you: ", dye_light_aqua(post->first_line), dye_light_aqua(post->second_line),
        dye_grey("To pay the guards type "), dye_yellow("pay guards"), dye_grey(".\n"));
  // Only an answered question costs time; both refusals return earlier.
  calendar.clock_seconds += 30;
}

void pay_guards_dispatch() {
  const GuardPost* post = post_here();
  if (post == nullptr) {
    print("There are no guards to pay here.\n");
    return;
  }
  if (post->pay_closed_at_night && guards_asleep()) {
    print(post->closed_line);
    return;
  }
  post->request();
  // Charged once the request returns, whatever came of it: 1 minute at the three gates, 0 at the
  // tower.
  calendar.clock_minutes += post->pay_minutes;
}

void guard_chatter() {
  // About one call in twenty speaks, since only a remainder of 1 goes on. The line is drawn with a
  // second roll, so a silent call uses one random number and a speaking one uses two.
  if (platform::rand() % 20 != 1) return;
  print(dye_grey("A guard mutters: "), dye_grey(chatter_lines[static_cast<std::size_t>(platform::rand() % 19)]));
}

void guards_fee_notice() {
  print(dye_grey("You can not pass this way without paying the guards fee. \nType "), dye_yellow("talk to guards"),
        dye_grey(".\n"));
}

// Both words are compared whole, so "e" or "east" finds the tower row but "eas" does not. The
// result points into the constant table, and null means the table holds no such passage, not that
// the way is refused.
const GatePassage* find_gate_passage(std::string_view room, std::string_view word) {
  for (const GatePassage& passage : passages)
    if (passage.from == room && (passage.word_a == word || passage.word_b == word)) return &passage;
  return nullptr;
}

// The order decides what the player hears: closing hours first, then the pass, then hiding. A
// hidden player whose pass is unpaid therefore meets the fee notice and gets no sneak roll.
GateVerdict check_gate_passage(const GatePassage& passage) {
  const int hour = calendar.clock_hours;
  // Both ends are shut: with 1 to 5, hour 5 is refused while 6 and 0 get through. A range cannot
  // wrap past midnight; 22 to 5 would match no hour.
  if (passage.closed_from != never && hour >= passage.closed_from && hour <= passage.closed_to) {
    print("It is past midnight, the gates are closed, wait until the morning.\n");
    return GateVerdict::refused;
  }
  // Only a pass value of 1 refuses. The test against never must come first, because -1 turned into
  // an index would read far outside the four posts.
  if (passage.pass_post != never && route_passes.*posts[static_cast<std::size_t>(passage.pass_post)].pass == 1) {
    guards_fee_notice();
    return GateVerdict::refused;
  }
  if (world.hidden == 2) {
    if (passage.hidden_refused) {
      print("The guards are stationed at the gate, you cannot sneak past them.\n");
      return GateVerdict::refused;
    }
    return GateVerdict::sneak_roll;
  }
  return GateVerdict::open;
}
