// The quest log and its quests: the grandfathers hammer, the runes of the rune circle and the Esora mayor's request.
#include <cstdint>
#include <string>
#include <string_view>

#include "alchemy/alchemy.h"
#include "commands/command_registry.h"
#include "people/people.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"
#include "world/purse.h"
#include "world/trade_state.h"
#include "world/value_limits.h"

// Runs the hammer quest, the rune riddle, the mayor's trade and the ?quests listing, with a
// handler for each bound to its command rows at the end. Progress sits in two shared places:
// quest_state records how far a quest has come, and quest_item.quest_item_place says where the
// hammer is. The two paid quests keep one order: check the conditions, pay through reward(), and
// only then take the items and mark the quest finished. A refused payment therefore leaves items
// and progress untouched, and the player can try again.
BRV_STATE(QuestState, quest_state)

namespace {

// A reward whole, with its experience; false, with neither given, when the purse cannot hold it.
bool reward(std::uint64_t satoshi, int experience) {
  // The purse goes first because it is the step that can refuse; experience given before it would
  // be kept on a refusal and earned again at every retry.
  if (!credit_satoshi(satoshi)) return false;
  gain_experience(experience);
  return true;
}

// The giver keeps a reward the purse cannot hold, and the quest waits with its items where they were.
void reward_waits(std::string_view giver, std::uint64_t satoshi, std::string_view kept) {
  print(giver, " looks at your bulging purse: ",
        dye_light_aqua("There's no room in that for my " + std::to_string(satoshi) + " satoshi.\n"),
        dye_grey(std::string(kept) + " and come back when your purse has room.\n"));
}

// A cell: the text padded on the right with blanks to the width; a longer text is printed whole.
std::string cell(std::string_view text, std::size_t width) {
  std::string s(text);
  // The size test also guards the subtraction, which is unsigned and would wrap to a huge count
  // for a longer text. The 19 characters of "grandfathers hammer" in a width of 25 get 6 blanks.
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

ColouredText border(std::string_view text, std::size_t width) { return dye_light_yellow(cell(text, width)); }

// Tied to rogue_trade_jobs() by position alone, so a job added to one list must take the same
// place in the other.
struct JobName {
  std::string_view contract;
  // Carries its own colon and blank because the days are joined straight on: "Orlan: " and 12 give
  // "Orlan: 12 days.", exactly the 15 columns of its cell.
  std::string_view town;
};

// The rogue jobs' names, in the order the jobs are kept.
constexpr JobName job_names[] = {
    {"salted meat contract", "Orlan: "},   {"ale contract", "Orlan: "},      {"birch logs contract", "Orlan: "},
    {"milk contract", "Orlan: "},          {"iron ore contract", "Orlan: "}, {"milk contract", "Tenate: "},
    {"steel ingots contract", "Tenate: "}, {"coal contract", "Tenate: "},    {"wheat contract", "Tenate: "},
    {"flour contract", "Tenate: "},
};

// The accepted jobs whose contract is found (carried, in light green) or not yet (light blue).
void list_rogue_jobs(int found) {
  const auto jobs = rogue_trade_jobs();
  // Stops at the shorter of the two lists, so a job without a name is left out and neither list is
  // read past its end.
  for (std::size_t i = 0; i < jobs.size() && i < std::size(job_names); ++i) {
    if (jobs[i].accepted != 2 || jobs[i].found != found) continue;
    const std::string name = cell(job_names[i].contract, 25);
    print(border("|", 5), found == 2 ? dye_light_green(name) : dye_light_blue(name), border("||", 7),
          cell(std::string(job_names[i].town) + std::to_string(jobs[i].days_left) + " days.", 15),
          dye_light_yellow("|"), "\n");
  }
}

void quests_command() {
  // The heading's cells, 9 + 21 + 7 + 23 and the closing bar, add up to these 61 columns; a width
  // changed in one cell has to be made up in another.
  const std::string rule(61, '~');
  print(dye_light_yellow(rule), "\n", border("|", 9), cell("Quest Items", 21), border("||", 7),
        cell("Extra Information", 23), dye_light_yellow("|"), "\n", dye_light_yellow(rule), "\n", border("|", 30),
        border("||", 30), dye_light_yellow("|"), "\n");
  if (quest_item.quest_item_place == "on player") {
    print(border("|", 5), dye_light_blue(cell("grandfathers hammer", 25)), border("||", 7),
          cell("Thornwick Village", 23), dye_light_yellow("|"), "\n");
  }
  list_rogue_jobs(2);
  list_rogue_jobs(1);
  print(dye_light_yellow(std::string(60, '~')), "\n", dye_grey(" To give a quest item to an NPC type "),
        dye_yellow("<give <item> to (NPC name)>"), dye_grey("\n If it is the correct NPC they will accept it.\n"));
}

void get_grandfathers_hammer() {
  // The place is a room's name while the hammer lies there, then "on player", then "nowhere". Once
  // carried it matches no room, so it cannot be picked up twice.
  if (quest_item.quest_item_place != world.location) {
    print("The grandfathers hammer is not here to pick up.\n");
    return;
  }
  // One free hand is enough, and neither hand is filled: the hammer goes to the quest list, not
  // into a hand.
  if (player.main_hand_used == 1 && player.off_hand_used == 1) {
    print("Your hands are full, drop or put away whatever you are holding.\n");
    return;
  }
  print("You pick up the grandfathers hammer.\n");
  quest_item.quest_item_place = "on player";
  print("The hammer has been added to your quest inventory, type ", dye_yellow("?quests"), " to see it.\n");
}

// Only a hammer that was found is paid for; a game reloaded after finding it still completes.
void give_hammer_to_mara() {
  if (quest_state.hammer_returned == 2 || quest_state.hammer_found != 2) return;
  // Paid before anything is marked, so a purse without room for 300 satoshi leaves the quest open
  // for another visit.
  if (!reward(300, 300)) return reward_waits("Mara", 300, "Keep the hammer");
  print(dye_grey("You pass Mara's grandfathers hammer to her.\n"), "Mara beams at you: ",
        dye_light_aqua("Thank you traveller! I thought this long lost and never to be found again.\n"),
        "Here you go, a reward for your troubles.\n", dye_grey("Mara hands you 300 satoshi.\n"));
  // Takes the hammer off the ?quests list; the flag on the next line is what stops a second
  // payment.
  quest_item.quest_item_place = "nowhere";
  quest_state.hammer_returned = 2;
}

// Changes nothing itself. The answer is picked up in player_said(), which teaches the word when
// "time" is spoken at the circle.
void read_runes() {
  print("The runes are close enough to the common language that you can make out the following;\n",
        dye_light_purple("A broken clock has me right twice a day.\n"),
        dye_light_purple("The youth ignore me, the elders want me.\n"),
        dye_light_purple("I heal wounds, but I leave scars.\n"), dye_light_purple("I slip away unseen and free.\n"),
        "You feel an urge to state an answer for the riddle before you.\n", dye_grey("Use the command "),
        dye_yellow("say"), dye_grey(" and then type your answer.\n"));
}

bool any_in(std::string_view kind, std::string_view place, auto& pool) {
  for (int letter = 0; letter < 3; ++letter) {
    // Tries the ids ending in "1a", "1b" and "1c", as in "human skull 1b". An id missing from the
    // pool gives null and is passed over.
    const auto* item = find_by_id(pool, std::string(kind) + " 1" + static_cast<char>('a' + letter));
    if (item && item->location == place) return true;
  }
  return false;
}

void take_skull_from_main_hand() {
  for (char letter : {'a', 'b', 'c'}) {
    JunkRecord* skull = find_by_id(junk_items, std::string("human skull 1") + letter);
    if (skull && skull->location == "in main hand") {
      skull->location = "nowhere";
      break;
    }
  }
  // The skull's record and the hand's own state are kept apart, so both have to be changed.
  clear_main_hand();
}

void esora_mayor_quest() {
  if (quest_state.mayor_quest_state == 3) {
    print("You have completed this quest already.\n");
    return;
  }
  // The hands are not interchangeable: skull in the main one, dagger in the off one. The 4 herbs
  // asked for here must stay equal to the 4 taken below.
  if (!any_in("human skull", "in main hand", junk_items) || !any_in("rusty dagger", "in off hand", weapons) ||
      raw_herb_count("meadowcress") < 4) {
    print(
        dye_grey("You either do not have all the items, or you are not holding the skull and rusty dagger in the "
                 "correct hands.\n"));
    return;
  }
  if (!reward(250, 250)) return reward_waits("Toggle", 250, "Keep your items");
  take_skull_from_main_hand();
  take_raw_herbs("meadowcress", 4);
  print("Toggle reaches both his hands out for your items eagerly.\n",
        dye_light_aqua("Excellent! Thank you, its not quite shiny glass baubles, but its exactly what I need.\n"
                       "I will be sure to tell others how helpful you were.\n"),
        "He takes the items from you. And hands you a small pouch filled with satoshi.\n",
        dye_grey("You have gained 250 satoshi.\n"));
  // Tested before the addition, so a reputation of 149 rises to 174, while one of 150 stays and
  // prints no message.
  if (town_reputations.esora_reputation < 150) {
    print(dye_grey("Your Esora reputation has increased by 25.\n"));
    town_reputations.esora_reputation += 25;
  }
  quest_state.mayor_quest_state = 3;
}

// Turns a plain void function into a handler with the signature the bindings need. It reports the
// row as done even when the routine refused, since the routine has already told the player why.
template <void (*Routine)()>
RowResult run(const ChainMatch&) {
  Routine();
  return RowResult::done;
}

// Compares against Mara's current room, not a fixed one, so the hammer can be handed over wherever
// she stands.
bool mara_here() { return mara.npc_room == world.location; }
bool in_rune_circle() { return world.location == "rune circle"; }
bool in_mayors_house() { return world.location == "esora village - inside mayors house"; }

const CommandBinding bind_quests("q_quests", run<quests_command>);
const CommandBinding bind_get_hammer("get_grandfathers_hammer", run<get_grandfathers_hammer>);
const CommandBinding bind_give_mara("give_grandfathers_hammer_to_mara", run<give_hammer_to_mara>, mara_here);
// The same handler under a second name, for a player who calls Mara the blacksmith.
const CommandBinding bind_give_smith("give_grandfathers_hammer_to_blacksmith", run<give_hammer_to_mara>, mara_here);
const CommandBinding bind_runes("read_runes", run<read_runes>, in_rune_circle);
const CommandBinding bind_mayor("you_have_no_power_over_me", run<esora_mayor_quest>, in_mayors_house);

}  // namespace
