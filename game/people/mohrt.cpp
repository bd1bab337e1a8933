// Mohrt, the station's engineer: his greeting, the topic words typed after it and his repairs of the two bots.
#include <array>
#include <string_view>

#include "commands/command_registry.h"
#include "locations/locations_state.h"
#include "people/dialogue.h"
#include "people/people.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"

// Answers the player's talk with Mohrt and carries out his paid repairs of two bots. Topic and
// repair words arrive in topic_row or repair_row, which choose the reply by the row's id; the
// greeting goes through talk_mohrt. A repair tests everything first and only then changes the
// bot's state, the junk records, the pouch's load and the player's satoshi. Reputation is only
// read here, to choose words. This pointer must be set before a repair can succeed, because
// repair_row calls it untested.
void (*show_small_pouch)() = nullptr;

namespace {

// Reputation 14 still gets the first greeting and 15 the one about the fixed lift. lift_repair
// quotes the same limit as text, so change both together.
constexpr int lift_reputation = 15;
constexpr int fights_reputation = 30;
// The bots' terms and the grey hint in repair_bot spell out 150 themselves, so a new price has to
// go there too.
constexpr std::uint64_t repair_price = 150;

bool mohrt_here() { return mohrt.npc_room == world.location; }

void talk_mohrt() {
  if (!mohrt_here()) {
    print("Mohrt is not here.\n");
    return;
  }
  print("Mohrt waves at you as you greet him.\n", dye_light_aqua("Mohrt says: "));
  if (mohrt.reputation < lift_reputation) {
    print(dye_light_blue("Hey there "), dye_light_blue(player.first_name),
          dye_light_blue(". Looks like the station is not what we were expecting.\n"
                         "Must have been a time anomaly or something that's ripped things apart.\n"));
  } else {
    print(dye_light_blue("Hi "), dye_light_blue(player.first_name),
          dye_light_blue(". Good job clearing out those space orcs.\n"
                         "I've fixed the lift, go down to the lower floor whenever you are ready.\n"));
  }
  // Each optional topic below brings its own leading comma, so the list reads well whichever are
  // left out, and the full stop comes last.
  print("You can ask mohrt about the ", dye_yellow("station"), ", ", dye_yellow("time travel"), ", ",
        dye_yellow("his job"), ", ", dye_yellow("selling items"));
  if (locations_state.medibot_state != 2) print(", ", dye_yellow("medibot repair"));
  if (locations_state.repair_bot_state != 2) print(", ", dye_yellow("armoury repair bot"));
  // This reputation test is the opposite of the next one, so lift repair and help in fights are
  // never offered together. The list only advertises: topic_row answers both at any reputation.
  if (locations_state.broken_lift_seen == 1 && mohrt.reputation < lift_reputation)
    print(", ", dye_yellow("lift repair"));
  if (mohrt.reputation >= lift_reputation) print(", ", dye_yellow("help in fights"));
  print(".", dye_grey("\nTo ask Mohrt about something just type in the yellow text as shown above.\n"));
}

constexpr Piece station[] = {
    {"la", "Mohrt replies: "},
    {"lb",
     "The station is, or was, a time travel research and practical application\n"
     "space station. I don't know why it's derelict. It was supposed to be in use, with a crew\n"
     "aboard to help with our mission.\n"}};
constexpr Piece time_travel[] = {
    {"la", "Mohrt replies: "},
    {"lb",
     "Oi, listen up! Time travel, right? It's like messin' with the universe's biggest clock.\n"
     "One wrong move and you cause a paradox, or trap yourself in a time loop. But when it works\n"
     "you jump from age to age. Mad science, but it's the future.\n"}};
constexpr Piece his_job[] = {
    {"la", "Mohrt replies: "},
    {"lb",
     "I was sent with you to fix the tech, the time machinery most of all, so\n"
     "nobody ends up in the wrong century. Temporal drives, jury-rigged power, one repair at a\n"
     "time.\n"}};
constexpr Piece selling[] = {
    {"la", "Mohrt replies: "},
    {"lb",
     "Yes you can sell items to me, most things, not everything. I will give you satoshi and you\n"
     "can use the satoshi to feed any automated bots you find on the station to pay for their services. "
     "The items\nI will accept is broken wiring, broken pipes, any small gems, or rusty daggers.\n"},
    {"e", "To sell an item type "},
    {"y", "sell my <item>"},
    {"e", " when it is in one of your hands.\n"}};

// Nothing is compared here: needed arrives as text and is printed beside the live reputation.
void reputation_needed(std::string_view reply, std::string_view needed) {
  print(dye_light_aqua("Mohrt replies:"), dye_light_blue(reply), dye_grey("Currently your reputation with Mohrt = "),
        mohrt.reputation, "\n", dye_grey("Total needed = "), needed, "\n");
}

void lift_repair() {
  reputation_needed(
      " You can boost your reputation with me by killing space orcs.\nOnce you have killed enough I "
      "will know its safe to go to the lower floor and repair the nexus lift.\n",
      "15");
}

void help_in_fights() {
  reputation_needed(" If you boost your reputation with me even higher I will help you later in your final fight.\n",
                    "30");
}

// A container's id serves as the location of what lies in it. An id with no record counts as not
// in the pouch.
bool in_small_pouch(std::string_view id) {
  const JunkRecord* part = find_by_id(junk_items, id);
  return part && part->location == "small pouch 1a";
}

void take_part(std::string_view id) {
  if (JunkRecord* part = find_by_id(junk_items, id)) part->location = "nowhere";
}

// The 1a part when it lies in the pouch, else the 1b.
std::string_view first_in_pouch(std::string_view first, std::string_view second) {
  // The second id is returned untested. Call this only after one_wiring or has_pipes has passed,
  // or a part lying elsewhere would be taken.
  return in_small_pouch(first) ? first : second;
}

// Makes no check for enough satoshi: repair_bot must already have refused anything under 150. The
// load drops by one for each part, so a medibot repair turns a load of 5 into 3.
void pay_from_pouch(int parts) {
  player.satoshi -= repair_price;
  if (ContainerRecord* pouch = find_by_id(containers, "small pouch 1a")) pouch->load -= parts;
}

bool one_wiring() { return in_small_pouch("broken wiring 1a") || in_small_pouch("broken wiring 1b"); }

constexpr Piece no_parts[] = {{"la", "Mohrt replies: "},
                              {"lb", "You do not have the necessary parts, come back when you do.\n"}};

// One of the two bots Mohrt can mend, and what differs between them.
struct BotRepair {
  // A pointer to member, so that one repair_bot can read and set the right field of
  // locations_state for either bot.
  int LocationsState::*state;
  std::string_view already;
  std::string_view terms;
  std::string_view pipes;  // how many pipes the terms name
  std::string_view fix_words;
  std::string_view done;
  bool both_pipes;          // the armoury's bot takes both the 1a and the 1b pipes
  bool terms_need_armoury;  // its terms are given only once the armoury has been seen
  bool pouch_reminder;
};

constexpr BotRepair medibot{
    &LocationsState::medibot_state,
    "The medical bot is already repaired.\n",
    "'Yes I can fix the medibot, bring me one piece of\nbroken wiring, one piece of broken pipes "
    "and 150 satoshi'.\n",
    " and 1x ",
    "fix medibot",
    "Excellent, with all this I will be able to repair the medibot, go back to the \n"
    "medical bay later to see my handiwork.\n",
    false,
    false,
    true};
constexpr BotRepair armoury_bot{
    &LocationsState::repair_bot_state,
    "The repaired bot is already repaired.\n",
    "'Yes I can fix the armoury repair bot, bring me one piece of broken wiring,\ntwo pieces "
    "of broken pipes and 150 satoshi'.\n",
    " and 2x ",
    "fix armoury repair bot",
    "Excellent, with all this I will be able to fix the armoury repair bot, \n"
    "go back to the armoury later to see my handiwork.\n",
    true,
    true,
    false};

// With only the 1b pipes in the pouch, the medibot's need is met and the armoury bot's is not.
bool has_pipes(const BotRepair& bot) {
  const bool a = in_small_pouch("broken pipes 1a");
  const bool b = in_small_pouch("broken pipes 1b");
  return bot.both_pipes ? a && b : a || b;
}

// 2 when the bot was mended, else 0; asking for the terms of the armoury's bot before it was seen tries the repair
// and fails, as a fix would without its words.
int repair_bot(const BotRepair& bot, bool asking) {
  // Tested before all else, so a mended bot cannot be paid for twice.
  if (locations_state.*bot.state == 2) {
    print(bot.already);
    return 0;
  }
  if (asking && (!bot.terms_need_armoury || locations_state.armoury_visited == 2)) {
    print(dye_light_aqua("Mohrt replies:"), dye_light_blue(bot.terms), dye_grey("You will need 1x "),
          dye_yellow("broken wiring"), dye_grey(bot.pipes), dye_yellow("broken pipes"),
          dye_grey(" in a small pouch, and 150 satoshi.\n"), dye_grey("And then ask Mohrt to "),
          dye_yellow(bot.fix_words), dye_grey(". You can find these items from space goblins.\n"));
    return 0;
  }
  // The last refusal, made before anything is taken, so a failed repair costs nothing. Exactly 150
  // satoshi is enough.
  if (asking || !one_wiring() || !has_pipes(bot) || player.satoshi < repair_price) {
    say_pieces(no_parts);
    if (bot.pouch_reminder) print(dye_grey("Make sure any required items are in your small pouch.\n"));
    return 0;
  }
  print(dye_light_aqua("Mohrt replies: "), dye_light_blue(bot.done));
  locations_state.*bot.state = 2;
  // Only one wiring goes even when both lie in the pouch: the 1a is taken and the 1b stays.
  take_part(first_in_pouch("broken wiring 1a", "broken wiring 1b"));
  if (bot.both_pipes) {
    take_part("broken pipes 1a");
    take_part("broken pipes 1b");
  } else {
    take_part(first_in_pouch("broken pipes 1a", "broken pipes 1b"));
  }
  // One wiring and two pipes make 3, one wiring and one pipe make 2. The number must match the
  // take_part calls above, or the load would no longer fit the pouch's contents.
  pay_from_pouch(bot.both_pipes ? 3 : 2);
  return 2;
}

struct TopicRow {
  std::string_view id;
  Pieces reply;
  void (*hook)();
};

constexpr TopicRow topic_rows[] = {
    {"station", station, nullptr},       {"time_travel", time_travel, nullptr}, {"his_job", his_job, nullptr},
    {"selling_items", selling, nullptr}, {"lift_repair", {}, lift_repair},      {"help_in_fights", {}, help_in_fights},
};

RowResult topic_row(const ChainMatch& m) {
  for (const TopicRow& t : topic_rows) {
    // An id without a row prints nothing yet still counts as done, so each topic binding needs its
    // row in topic_rows.
    if (t.id != m.row->id) continue;
    if (t.hook) t.hook();
    else say_pieces(t.reply);
  }
  return RowResult::done;
}

RowResult repair_row(const ChainMatch& m) {
  const std::string_view id = m.row->id;
  // Any other id falls to the armoury bot, so a new word for the medibot must be added here as
  // well as to the bindings.
  const bool medibot_words = id == "medibot_repair" || id == "fix_medibot";
  const bool asking = id == "medibot_repair" || id == "armoury_repair_bot";
  if (repair_bot(medibot_words ? medibot : armoury_bot, asking) == 2) show_small_pouch();
  return RowResult::done;
}

RowResult talk_row(const ChainMatch&) {
  talk_mohrt();
  return RowResult::done;
}

const CommandBinding bind_talk("talk_to_mohrt", talk_row);
const std::array topic_bindings{
    CommandBinding("station", topic_row, mohrt_here),     CommandBinding("time_travel", topic_row, mohrt_here),
    CommandBinding("his_job", topic_row, mohrt_here),     CommandBinding("selling_items", topic_row, mohrt_here),
    CommandBinding("lift_repair", topic_row, mohrt_here), CommandBinding("help_in_fights", topic_row, mohrt_here),
};
// Two ids for each bot: one asks for the terms, the other hands over parts and satoshi.
const std::array repair_bindings{
    CommandBinding("medibot_repair", repair_row, mohrt_here),
    CommandBinding("fix_medibot", repair_row, mohrt_here),
    CommandBinding("armoury_repair_bot", repair_row, mohrt_here),
    CommandBinding("fix_armoury_repair_bot", repair_row, mohrt_here),
};

}  // namespace
