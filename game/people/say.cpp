// The "say" command: the phrases that get an answer, the station's blessing and the landed dragon's.
#include <array>
#include <string_view>

#include "locations/locations_state.h"
#include "people/speech.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/wielded_weapon.h"

namespace {

// Answers the "say" command: say_command() takes a line from player_said() and walks say_replies,
// running the reply of a row whose phrase equals the line and whose presence test holds. Most
// replies only print, but the two blessings change the player. This test is for phrases that work
// in every room.
bool anywhere() { return true; }
bool mohrt_present() { return mohrt.npc_room == world.location; }
bool in_research_chamber() { return world.location == "dimension research chamber"; }
bool dragon_present() { return trail_dragon.townsfolk_room == world.location; }

void voice_from_the_air() { print("a voice from the air says: yaaa.\n"); }

void mohrt_greets() { print(dye_light_aqua("Mohrt replies: "), "Hello ", player.first_name, ".\n"); }

void mohrt_on_bitcoin() {
  print(dye_light_aqua("Mohrt replies: "),
        "Bitcoin was invented by Hollis Grane, a legendary figure who lived long ago. Its eventual \n"
        "form as the World Computer allowed people of the time to research new things never dreamed of before.\n");
}

void station_blessing() {
  // The flag makes the blessing a single gift; without it each repetition would add 2 more
  // strength.
  if (locations_state.research_chamber_blessing == 1) {
    print("Nothing happens because you already have the blessing.\n");
    return;
  }
  print("A small swirl of energy forms in the air in front of you and a ",
        dye_light_aqua("voice comes from everywhere and nowhere\n"), dye_aqua("Thus it is granted "),
        dye_aqua_string(player.first_name), " ", dye_aqua_string(player.surname),
        ".\nAnd just as quickly the voice is gone and the energy dissipates.\n", dye_grey("You feel stronger.\n"));
  player.strength += 2;
  // Has to follow the addition, so that the values are derived from the raised strength.
  derive_fighting_values();
  locations_state.research_chamber_blessing = 1;
}

struct SkillPreset {
  // A pointer to a member, so one loop can write any of the listed int fields of the player.
  int PlayerRecord::*level;
  int value;
};

// The dragon sets these levels outright; progress and learning stay as they were.
constexpr std::array<SkillPreset, 17> dragon_skill_presets{{
    {&PlayerRecord::skill_unarmed, 4},
    {&PlayerRecord::skill_daggers, 6},
    {&PlayerRecord::skill_one_handed_edged, 2},
    {&PlayerRecord::skill_evasion, 4},
    {&PlayerRecord::skill_parry, 3},
    {&PlayerRecord::skill_light_armour, 3},
    {&PlayerRecord::skill_hiding, 7},
    {&PlayerRecord::skill_sneak, 6},
    {&PlayerRecord::skill_first_aid, 5},
    {&PlayerRecord::skill_climbing, 1},
    {&PlayerRecord::skill_perception, 1},
    {&PlayerRecord::skill_animal_lore, 3},
    {&PlayerRecord::skill_appraisal, 3},
    {&PlayerRecord::skill_alchemy, 2},
    {&PlayerRecord::skill_trading, 1},
    {&PlayerRecord::skill_farming, 1},
    {&PlayerRecord::skill_fire, 1},
}};

void dragon_blessing() {
  print(dye_grey("The dragon  nods its head before taking off into the sky.\n"),
        dye_grey("You feel a sudden surge of power and know that you have been blessed by the dragon.\n"));
  // Assigns, never adds: a dagger skill of 2 becomes 6. The array's size is fixed at 17, so an
  // entry removed without lowering it would leave a null member pointer to be written through
  // here.
  for (const SkillPreset& preset : dragon_skill_presets) player.*preset.level = preset.value;
  player.satoshi = 5000;
  // With the dragon gone from this room dragon_present() fails, so the phrase cannot be repeated
  // on the spot.
  trail_dragon.townsfolk_room = "celestus";
}

struct SayReply {
  std::string_view spoken;
  // Called without a null check, so a phrase with no condition still needs a function here, namely
  // anywhere().
  bool (*present)();
  void (*reply)();
};

// Tested in this order; each compares the whole spoken line as typed.
constexpr std::array<SayReply, 6> say_replies{{
    {"yo", anywhere, voice_from_the_air},
    {"hi", mohrt_present, mohrt_greets},
    {"bitcoin", mohrt_present, mohrt_on_bitcoin},
    {"who created bitcoin?", mohrt_present, mohrt_on_bitcoin},
    {"sanctum imperium", in_research_chamber, station_blessing},
    {"i am your father!", dragon_present, dragon_blessing},
}};

}  // namespace

void say_command() {
  print("What do you want to say?\n");
  const std::string said = player_said();
  for (const SayReply& row : say_replies) {
    // The text is compared first, and the presence test runs only on a match. "Hi" differs from
    // "hi" and gets no answer. The loop does not stop at a match; one reply at most runs because
    // the phrases differ.
    if (said == row.spoken && row.present()) row.reply();
  }
}
