// Elder Thane in his cottage: his dialogue menu, the boss rat's quest and the foraging pouch he gives for it.
#include "commands/command_registry.h"
#include "locations/locations_state.h"
#include "people/dialogue.h"
#include "people/dialogues.h"
#include "people/people.h"
#include "text/coloured_text.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/item_pools.h"

namespace {

// Runs Elder Thane's conversation and lets the state of the boss rat decide two of his answers.
// Two command names lead through thane_row to talk_elder_thane, which hands menu to run_dialogue.
// Questions 8 and 9 call help_needed and foraging, which both ask boss_rat_alive first; the other
// rows print fixed text. The rat counts as alive only when its record exists and active is 2, so a
// missing record reads as slain. Question 8 also moves the pouch, the one change to the world made
// here.
bool boss_rat_alive() {
  const CreatureRecord* rat = find_creature("boss rat 1a");
  return rat && rat->active == 2;
}

constexpr Piece heading[] = {{"e", "What do you want to ask Elder Thane?\n"}};
// "back" is not mentioned here because print_menu adds the closing line that names it,
// menu.closing being left at true. After a misheard answer converse repeats this instruction but
// not that closing line.
constexpr Piece instruction[] = {{"e",
                                  "Type your questions exactly as shown above, with capitals where shown and use a ? \n"
                                  "Or type in the corresponding number.\n"}};
constexpr Piece misheard[] = {{"la", "Elder Thane frowns slightly"},
                              {"", ": Speak plainly, traveller. What's your meaning?\n"}};

constexpr Piece a1[] = {{"la", "Elder Thane's brow creases, his voice heavy"},
                        {"",
                         ": The folk are restless. Strange lights flicker\n"
                         "in the Deep Western Woods, and the mill east of the village is a ruined wreck. They say\n"
                         "the northern woods around it are haunted, and it is cold by the old gravestones, even at\n"
                         "midday.\n"}};
constexpr Piece a2[] = {{"la", "Elder Thane's eyes darken, his tone solemn"},
                        {"",
                         ": Decades ago every clock in Thornwick broke at\n"
                         "once. Time twisted around us, and creatures poured through a rip in the air and vanished\n"
                         "into the western woods.\n"}};
constexpr Piece a3[] = {{"la", "Elder Thane sighs, glancing toward the hall"},
                        {"",
                         ": The clock tower froze on that night. No\n"
                         "craftsman has made it turn since.\n"}};
constexpr Piece a4[] = {{"la", "Elder Thane's voice drops, wary and grim"},
                        {"",
                         ": Haunted woods, full of ghostly lights. An old\n"
                         "ruined castle stands at their heart, and there time warps. Steer clear of it.\n"}};
constexpr Piece a5[] = {{"la", "Elder Thane straightens, his gaze steady"},
                        {"",
                         ": I am Thane, Elder of Thornwick Village these\n"
                         "twenty years.\n"}};
constexpr Piece a6[] = {{"la", "Elder Thane gestures to an old map"},
                        {"",
                         ": Settlers fleeing the eastern wars founded the village\n"
                         "centuries ago. We have had our troubles since, but the Night of Brisvanes scarred us\n"
                         "deepest.\n"}};
constexpr Piece a7[] = {{"la", "Elder Thane points eastward, his tone measured"},
                        {"",
                         ": Two towns lie east, beyond the Eastern\n"
                         "Woods. You can reach them on foot through the northern woods and then east, or take the\n"
                         "caravan at the south-east edge of the woods. Safer and quicker, but it costs coin.\n"}};
// The player is sent out of the dialogue first because converse matches answers against the
// questions only. "use stat points" typed during the talk would find no row and get the misheard
// reply; the same goes for "buy house" in a12.
constexpr Piece a10[] = {{"", "Elder Thane smiles at you with pride"},
                         {"la",
                          ": Extra stat points are marks of training.\n"
                          "They are earned when you have gained enough experience and they can be used to boost one\n"
                          "of your primary stats. To use them leave our dialogue (back) and type in "},
                         {"y", "use stat points"},
                         {"la", ".\n"}};
constexpr Piece a12[] = {{"", "Elder Thane nods at you:"},
                         {"la",
                          " A house in the village is for sale. Its owner can sleep in it,\n"
                          "store items and place unique trophy items there. Furniture for it can be bought, or found\n"
                          "on your travels. To buy it leave our dialogue and type "},
                         {"y", "buy house"},
                         {"la", ".\n"}};
constexpr Piece come_back[] = {
    {"e", "Come back and ask the elder thane about Foraging after you have slain the rat.\n"}};

constexpr Piece quest_given[] = {
    {"la", "Elder Thane's eyes brighten with cautious hope"},
    {"",
     ": Aye, traveller, we're in dire need.\n"
     "Complete a small quest for me and you shall have my magical foraging pouch, passed down\n"
     "from Elder to Elder. Hunt down and kill the giant rat spotted in the western woods. Folk\n"
     "call it the boss rat, and it lives within the Rat Den in the western woods. Then come back\n"
     "to me for your reward.\n"}};
constexpr Piece forage_before[] = {
    {"la", "Elder Thane waves his hand at potted plants on his shelves"},
    {"",
     ": Foraging is the basis of much\n"
     "in these lands, valued by alchemists and crafters alike. A normal foraging pouch holds\n"
     "only a few herbs, but a magical one acts as a bag of holding for far more.\n"}};
constexpr Piece forage_after[] = {
    {"la", "Elder Thane looks at you with a smile"},
    {"",
     ": Ah, I see you've slain the boss rat, well done!\n"
     "Foraging gathers herbs and plants for alchemy, for potions that heal wounds, boost your\n"
     "stats or grant you abilities for a time. My pouch carries much more than a normal one.\n"},
    {"e", "Wear the foraging pouch and type "},
    {"y", "forage"},
    {"e", " to start foraging.\n"}};

// Reply to question 8: the quest while the rat lives, the reward once it does not. Asking before
// the kill records nothing, so a rat slain beforehand earns the pouch at the first asking.
void help_needed() {
  if (boss_rat_alive()) {
    say_pieces(quest_given);
    say_pieces(come_back);
    return;
  }
  print("Well done for slaying the boss rat! The foraging pouch is your reward, may it serve you well.\n");
  ContainerRecord* pouch = find_by_id(containers, "foraging pouch 1a");
  // The location "nowhere" marks a pouch not yet handed out. The first asking after the kill moves
  // it, so a later asking prints the praise above and stops here while the pouch is anywhere else.
  // A missing record stops here too.
  if (!pouch || pouch->location != "nowhere") return;
  print(dye_grey("The Elder Thane gets a dark green leather pouch from under a desk and places it before you.\n"));
  // The pouch goes to where the player stands, not to a fixed cottage name. Calling
  // talk_elder_thane from another place would therefore put it down there.
  pouch->location = world.location;
}

// Reply to question 9. It only talks: the pouch that forage_after tells the player to wear is put
// down by help_needed, so question 8 has to be asked for it to appear.
void foraging() {
  if (!boss_rat_alive()) {
    say_pieces(forage_after);
    return;
  }
  say_pieces(forage_before);
  say_pieces(come_back);
}

bool house_listed() { return locations_state.house_for_sale == 2; }

// Numbers are matched by value, not by position, and 11 is unused: typing "11" finds no row and
// gets the misheard reply. Row 9 also accepts "Foraging" without its full stop; the other rows
// need their exact text or the number.
constexpr Question questions[] = {
    {.number = 1, .shown = "What's happening in Thornwick Village?", .reply = a1},
    {.number = 2, .shown = "Can you tell me about the Night of Brisvanes?", .reply = a2},
    {.number = 3, .shown = "What's wrong with the village clock tower?", .reply = a3},
    {.number = 4, .shown = "What do you know about the Deep Western Woods?", .reply = a4},
    {.number = 5, .shown = "Who are you?", .reply = a5},
    {.number = 6, .shown = "What's the history of Thornwick Village?", .reply = a6},
    {.number = 7, .shown = "Are there any towns nearby?", .reply = a7},
    {.number = 8, .shown = "Do you need help with anything?", .hook = help_needed},
    {.number = 9, .shown = "Foraging.", .also = {"Foraging"}, .hook = foraging},
    {.number = 10, .shown = "Use extra stat points.", .reply = a10},
    {.number = 12, .shown = "House for sale.", .reply = a12, .listed = house_listed},
};

constexpr DialogueMenu menu{.heading = heading,
                            .questions = questions,
                            .instruction = instruction,
                            .misheard = Misheard::reask,
                            .not_understood = misheard};

bool in_cottage() { return world.location == "elders cottage interior"; }

RowResult thane_row(const ChainMatch&) {
  talk_elder_thane();
  return RowResult::done;
}

// Both names share one handler and one place test, so a change to where he can be spoken to
// belongs in in_cottage and covers both.
const CommandBinding bind_elder("talk_to_elder", thane_row, in_cottage);
const CommandBinding bind_elder_thane("talk_to_elder_thane", thane_row, in_cottage);

}  // namespace

void talk_elder_thane() { run_dialogue(menu); }
