// The chain rows the shell carries out itself (hidden words, the void, help, options, postures, fixed lines),
// and those whose handlers are the console text's own notices and guards.
#include <array>
#include <string>
#include <string_view>

#include "character/character.h"
#include "locations/locations.h"
#include "shell/command_registry.h"
#include "shell/game.h"
#include "shell/help.h"
#include "shell/movement_block.h"
#include "shell/shell_state.h"
#include "text/coloured_text.h"
#include "text/fixtures.h"
#include "text/guards.h"
#include "text/prompts.h"
#include "time/time.h"
#include "trade/trade.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using R = RowResult;

// Lets a plain function without arguments or result serve as a row. The turn counts as done
// whatever the function did, so it suits only effects that cannot fail in a way the chain must
// know about.
RowResult done_after(void (*effect)()) {
  effect();
  return R::done;
}

bool at(std::string_view room) { return world.location == room; }
// Riding is read from the movement speed, so a change of speed across 2 changes which postures are
// refused.
bool mounted() { return current_movement_speed() >= 2; }

// Hidden words and chain steps.
RowResult display_1(const ChainMatch&) {
  print("display 1 has been turned on.\n");
  // The stored mode is one above the number in the command: display 1 stores 2 and display 2
  // stores 3.
  text_state.modes = 2;
  return R::done;
}
RowResult display_2(const ChainMatch&) {
  print("display 2 has been turned on.\n");
  text_state.modes = 3;
  return R::done;
}
RowResult noon(const ChainMatch&) {
  // The clock is overwritten, not advanced: 23:10:05 becomes 12:00:00, and neither the day nor the
  // hours awake are touched here.
  calendar.clock_hours = 12;
  calendar.clock_minutes = 0;
  calendar.clock_seconds = 0;
  print("Time set to 12:00:00.\n");
  return R::done;
}
// Prints nothing in either case. It only steers the chain: mode 3 jumps ahead to the move, and
// other values let the line go on to the next row.
RowResult gm_mode_skip(const ChainMatch&) { return world.gm_mode == 3 ? R::skip_to_move : R::pass_on; }
// In the void this step answers whatever line reaches it, so the rows for respawn and end must get
// their turn earlier in the chain or they could not be used there.
RowResult void_step(const ChainMatch&) {
  if (!at("the void")) return R::pass_on;
  print("You can only ", dye_yellow("respawn"), " or ", dye_yellow("end"), ".\n");
  return R::done;
}
// The rest of the line is a room key, kept as the stalk target's name as well.
RowResult teleport(const ChainMatch& m) {
  world.stalk_target_name = std::string(m.rest);
  teleport_to(world.stalk_target_name);
  show_current_room();
  return R::done;
}
// Waking from the void twelve hours later, one death more, in the respawn town's room.
constexpr void (*respawn_rooms[])() = {
    room_docking_bay,
    room_cemetery,
    room_esu_trading_post_esu_cemetry,
    room_town_of_tenate_cemetery,
    room_town_of_orlan_cemetery,
    room_yarom_village_inside_sea_facing_chapel,
    room_dengin_village_cemetery,
    room_esora_village_cemetery,
    room_alysi_village_cemetery,
};
// The cost, the hours awake, the death count and the penalties are settled before the room
// function runs, so the new room is entered with the player's state already adjusted.
RowResult respawn(const ChainMatch& m) {
  shell_state.mohrt_has_helped = 0;
  add_command_cost(m.row->cost);
  calendar.awake_for += 12;
  shell_state.death_count += 1;
  death_penalties();
  sober_up();
  send_horse_to_respawn_stables();
  send_caravan_to_respawn_stables();
  send_wagon_to_respawn_stables();
  int index = locations_state.respawn_stable_index;
  // The index counts from 1 while the array counts from 0: 1 calls room_docking_bay and 9 calls
  // room_alysi_village_cemetery. The bounds test keeps 0 or 10 from reading outside the array, and
  // no room function is called then. A new town has to be added at the place that matches its
  // index.
  if (index >= 1 && index <= static_cast<int>(std::size(respawn_rooms))) respawn_rooms[index - 1]();
  return R::done;
}
RowResult move(const ChainMatch&) { return done_after(movement_block); }
// Only a confirmed question quits; a declined one still uses up the line, so no later row sees it.
// Two chain rows, end_53 and end_280, share this handler.
RowResult end(const ChainMatch&) { return end_game_question() ? R::quit : R::done; }

// Help and options.
RowResult manual(const ChainMatch&) {
  players_manual();
  print(dye_light_aqua("You have exited the manual\n"));
  return R::done;
}
RowResult help(const ChainMatch&) {
  help_screen();
  print(dye_light_aqua("You have exited the help section.\n"));
  return R::done;
}

// The option words: each sets some flags and prints its line.
struct OptionRow {
  std::string_view id;
  // Written as it stands into the chosen settings: 2 is on, 1 is off.
  int value;
  // These choose which settings receive the value. A false leaves that setting as it was, which is
  // how one row can switch three bars and another just one.
  bool health, stamina, mana, safe_sale;
  std::string_view line;
};
constexpr OptionRow option_rows[] = {
    {"combat_bars_on", 2, true, true, true, false, "Combat bars have been turned on.\n"},
    {"combat_bars_off", 1, true, true, true, false, "Combat bars have been turned off.\n"},
    {"health_bar_on", 2, true, false, false, false, "Health bar has been turned on.\n"},
    {"health_bar_off", 1, true, false, false, false, "Health bar has been turned off.\n"},
    {"stamina_bar_on", 2, false, true, false, false, "Stamina bar has been turned on.\n"},
    {"stamina_bar_off", 1, false, true, false, false, "Stamina bar has been turned off.\n"},
    {"mana_bar_on", 2, false, false, true, false, "Mana bar has been turned on.\n"},
    {"mana_bar_off", 1, false, false, true, false, "Mana bar has been turned off.\n"},
    {"safe_sale_on", 2, false, false, false, true, "Safe sale has been turned on.\n"},
    {"safe_sale_off", 1, false, false, false, true, "Safe sale has been turned off.\n"},
};
// Finds the option by the id of the matched row. For health_bar_off it writes 1 to the health bar
// and leaves stamina, mana and safe sale alone. An id without an entry in option_rows changes and
// prints nothing.
RowResult option(const ChainMatch& m) {
  for (const OptionRow& o : option_rows) {
    if (o.id != m.row->id) continue;
    if (o.health) world.health_bar_on = o.value;
    if (o.stamina) world.stamina_bar_on = o.value;
    if (o.mana) world.mana_bar_on = o.value;
    if (o.safe_sale) shell_state.safe_sale_on = o.value;
    print(o.line);
  }
  return R::done;
}

RowResult money(const ChainMatch&) {
  print("You have ", player.satoshi, " satoshi.\n");
  return R::done;
}

// Postures.
void sit_down(std::string_view line, const Cost& cost) {
  add_command_cost(cost);
  print(line);
  shell_state.sitting = 2;
}
constexpr std::string_view mounted_sit = "You can't sit on the ground or chairs whilst mounted on something.\n";

// Owning the house is not enough in the main room: the chair there must have been acquired too,
// shown by a 2.
bool chair_here() {
  return at("thornwick inn") || (at("players house main room") && shell_state.house_chair_owned == 2) ||
         at("esora village - inside hairdressers") || at("town of orlan - inside hair salon");
}
RowResult sit_on_chair(const ChainMatch&) {
  if (at("thornwick inn")) print("You find an empty table and chair and sit down.\n");
  else if (at("players house main room")) print("You sit down on the pine chair next to the table.\n");
  else {
    print("You take a seat on one of the hairdressers chairs.\n");
    shell_state.in_hairdresser_chair = 2;
  }
  // The posture is set directly and not through sit_down, so this handler adds no command cost.
  shell_state.sitting = 2;
  return R::done;
}
RowResult sit_on_rug(const ChainMatch& m) {
  // Without the rug, or in another room, the line is left for other rows to answer.
  if (!at("players house main room") || shell_state.sheepskin_rug_owned != 2) return R::pass_on;
  sit_down("You sit down in front of the fireplace on your comfy sheepskin rug.\n", m.row->cost);
  return R::done;
}
// The two benches differ only in their room and line.
RowResult sit_on_bench(const ChainMatch& m) {
  // The bench is told by the row's position in the chain, not by its id. Position 86 is the oak
  // tree and any other value means the sea breeze path, so shifting the rows in the chain requires
  // a change here.
  const bool oak = m.row->position == 86;
  if (!at(oak ? "esora village - old oak tree" : "yarom village - sea breeze path")) return R::pass_on;
  if (mounted()) print(mounted_sit);
  else if (oak) sit_down("You sit down on the bench under the branches of the oak tree. \nIt is very relaxing here.\n", m.row->cost);
  else
    sit_down("You sit down on the wooden bench and gaze out to the sea. \nYou can see a lighthouse in the distance on a small rocky island.\n",
             m.row->cost);
  return R::done;
}
RowResult sit(const ChainMatch& m) {
  if (mounted()) print(mounted_sit);
  else if (shell_state.sitting == 2) print("You are already sitting.\n");
  else {
    sit_down("You sit on the ground.\n", m.row->cost);
    // Ends a kneel, since the player cannot hold both postures.
    shell_state.kneeling = 1;
  }
  return R::done;
}
RowResult stand(const ChainMatch& m) {
  // Standing means that both flags are 1. Either one at 2 leads on to the cost and the reset
  // below, which clears both whichever was set.
  if (shell_state.sitting == 1 && shell_state.kneeling == 1) {
    print("You are already standing up.\n");
    return R::done;
  }
  add_command_cost(m.row->cost);
  print("You stand back up.\n");
  shell_state.sitting = 1;
  shell_state.kneeling = 1;
  // Getting up also gives back the hairdresser's chair that sit_on_chair marked with 2.
  shell_state.in_hairdresser_chair = 1;
  return R::done;
}
RowResult kneel(const ChainMatch& m) {
  if (shell_state.kneeling == 2) print("You are already kneeling.\n");
  else if (mounted()) print("You can't kneel whilst mounted on something.\n");
  else {
    print("You kneel down, showing respect or submission.\n");
    shell_state.kneeling = 2;
    // Clears a seat without asking the player to stand first, so kneeling straight from sitting
    // costs one command and not two.
    shell_state.sitting = 1;
    add_command_cost(m.row->cost);
  }
  return R::done;
}

// Talking to and teasing the first creature of a kind: one line when it is here, another when not.
struct CreatureTalkRow {
  std::string_view id;
  CreatureFamily family;
  // Must not exceed the size of the family's pool, because creature_talk reads that many records
  // without a bounds test. It is 1 in each row except tease_ork, which looks through five.
  int any_of;  // how many of the first records count as "here"
  // Teasing adds 3 where talking adds 1, and only when the creature is here.
  int readiness_gain;
  std::string_view here_line;
  std::string_view absent_line;
};
constexpr CreatureTalkRow creature_talk_rows[] = {
    {"talk_to_rat", CreatureFamily::rat, 1, 1, "The rat growls something at you that you don't understand.\n", "There is no rat here.\n"},
    {"tease_rat", CreatureFamily::rat, 1, 3, "The rat shakes a fist angrily at you.\n", "There is no rat here.\n"},
    {"talk_to_goblin", CreatureFamily::goblin, 1, 1, "The goblin growls something at you that you don't understand.\n", "There is no goblin here.\n"},
    {"tease_goblin", CreatureFamily::goblin, 1, 3, "The goblin shakes a fist angrily at you.\n", "There is no goblin here.\n"},
    {"talk_to_ork", CreatureFamily::ork, 1, 1, "The ork growls something at you that you don't understand.\n", "There is no ork here.\n"},
    {"tease_ork", CreatureFamily::ork, 5, 3, "The ork shakes a fist angrily at you.\n", "There is no ork here.\n"},
    {"talk_to_troll", CreatureFamily::troll, 1, 1, "The troll growls something at you that you don't understand.\n", "There is no troll here.\n"},
    {"tease_troll", CreatureFamily::troll, 1, 3, "The troll shakes a fist angrily at you.\n", "There is no troll here.\n"},
    {"tease_corvin", CreatureFamily::corvin_slate, 1, 3, "The corvin shakes a fist angrily at you.\n", "There is no corvin here.\n"},
};
RowResult creature_talk(const ChainMatch& m) {
  for (const CreatureTalkRow& t : creature_talk_rows) {
    if (t.id != m.row->id) continue;
    // Taken by reference, so the gain in readiness reaches the shared record and not a copy.
    CreatureFamilyRecords& family = family_records(t.family);
    bool here = false;
    // Once a record matches, the flag stays true and the rooms of later records are no longer
    // compared.
    for (int i = 0; i < t.any_of; ++i) here = here || family.pool[i].room == world.location;
    if (here) {
      print(t.here_line);
      family.pool[0].readiness += t.readiness_gain;
    } else {
      print(t.absent_line);
    }
  }
  return R::done;
}

// Fixed lines, some only in their room.
// The station's bots answer a tap or a hug by whether Mohrt has repaired them.
struct BotLineRow {
  std::string_view id;
  std::string_view room;
  // A pointer to a member, so that one table and one test serve both the repair bot and the
  // medibot.
  int LocationsState::*state;
  int value;
  bool equal;  // the row holds when the state equals the value, else when it differs
  std::string_view line;
};
// The order matters: bot_row_holds takes a row by its index, and shell_rows names these indexes. A
// row inserted in the middle would pair the later ids with the wrong conditions, so add new ones
// at the end.
constexpr BotLineRow bot_line_rows[] = {
    {"tap_repair_bot_82", "armoury", &LocationsState::repair_bot_state, 2, false,
     "You tap the repair bot, it makes no sound or movement.\n"},
    {"tap_repair_bot_83", "armoury", &LocationsState::repair_bot_state, 2, true,
     "It beeps and boops at you almost happily and does a spin in the air.\n"},
    {"tap_medibot_148", "medical bay", &LocationsState::medibot_state, 2, false,
     "You tap the lifeless medibot, nothing happens, it maybe needs an engineer to bring it back.\n"},
    {"tap_medibot_149", "medical bay", &LocationsState::medibot_state, 2, true,
     "The medibot does a little dance in the air and a beepity boop noise, it seems like its thanking you.\n"},
    {"hug_repair_bot", "armoury", &LocationsState::repair_bot_state, 1, true,
     "You give the broken repair bot a little hug, its cold dark body does not respond.\n"},
};
// Gives null for an unknown id, and bot_line uses the result without a test. Each id bound to
// bot_line therefore needs an entry in the table.
const BotLineRow* bot_line_row(std::string_view id) {
  for (const BotLineRow& b : bot_line_rows)
    if (b.id == id) return &b;
  return nullptr;
}
// A condition receives no arguments and cannot learn which row it is asked about, so the index is
// compiled in and each bot row gets a function of its own.
template <int N>
bool bot_row_holds() {
  const BotLineRow& b = bot_line_rows[N];
  // Comparing the comparison with equal turns it round when equal is false. With a repair bot
  // state of 1 in the armoury, row 0 gives (1 == 2) == false, which holds, while row 1 gives (1 ==
  // 2) == true, which does not. For the same value, exactly one of the pair holds.
  return at(b.room) && ((locations_state.*b.state == b.value) == b.equal);
}
RowResult bot_line(const ChainMatch& m) {
  print(bot_line_row(m.row->id)->line);
  return R::done;
}

RowResult rest(const ChainMatch&) {
  print("Please choose either ", dye_yellow("short rest"), " or ", dye_yellow("long rest"), ".\n",
        dye_grey("A short rest is 20 seconds, a long rest is 40 seconds\n"));
  return R::done;
}
RowResult read_book_hint(const ChainMatch&) {
  print("Try the command ", dye_yellow("read book"), ".\n");
  return R::done;
}
RowResult close_cabinet(const ChainMatch&) {
  print("You close the cabinet.\n");
  // Set without a look at the old value, so closing it twice prints the same line and leaves the
  // same state.
  shell_state.station_cabinet_closed = 2;
  return R::done;
}
RowResult sheath(const ChainMatch&) {
  print("Sheath what?\n");
  return R::done;
}
RowResult alchemy_hint(const ChainMatch&) {
  print(dye_grey("Try one of the commands "), dye_yellow("?potions"), dye_grey(", "), dye_yellow("?forage"), dye_grey(" or "),
        dye_yellow("?dried"), dye_grey(", "), dye_yellow("?satchel"), dye_grey(".\n"));
  return R::done;
}
RowResult farmer_trader_talk(const ChainMatch&) {
  // The trader's own record decides, not a fixed room, so the answer follows him if his room
  // changes.
  if (farmer_trader.npc_room == world.location) {
    print("Arrrh, I can buy ya harvest if you have any.\n", dye_grey("Type "), dye_yellow("sell harvest"),
          dye_grey(" to sell your farm harvest.\n"));
  } else {
    print("There is no farmer trader here to talk to.\n");
  }
  return R::done;
}
// The search ends at the first record of this kind, and that record's room alone gives the answer.
// With no such record the row is not accepted.
bool elderly_female_villager_here() {
  for (const TownsfolkRecord& t : townsfolk)
    if (t.townsfolk_kind == "elderly female villager") return t.townsfolk_room == world.location;
  return false;
}
RowResult snog(const ChainMatch&) {
  print("You walk up to her and try to get in a snog, but she see's you \ncoming and backs off whilst raising an eyebrow in a 'you wish' stare.\n");
  return R::done;
}
RowResult cabinet_key_hint(const ChainMatch&) {
  print("Use the command ", dye_yellow("get cabinet key"), " instead.\n");
  return R::done;
}
// "unlock <thing>" tells the player to pick it with a lockpick in hand.
RowResult lockpick_hint(const ChainMatch& m) {
  // Cuts the seven characters of "unlock " from the row's first wording: "unlock rusty chest"
  // gives "pick rusty chest". Other wordings of the same row still produce the first one's name.
  // That first wording must begin with "unlock ", and one shorter than seven characters would make
  // substr throw.
  std::string pick = "pick " + std::string(m.row->words.front().text.substr(std::string_view("unlock ").size()));
  print(dye_grey("You need a lockpick in your hand and then "), dye_yellow_string(pick), dye_grey(".\n"));
  return R::done;
}
// "wave at the moon": the verb of the prefix, then the rest as typed.
RowResult aimed_emote(const ChainMatch& m) {
  // The row's text has to end in a space, because "the " is joined straight to it: "wave at " with
  // a rest of "moon" prints "You wave at the moon."
  print("You ", m.row->words.front().text, "the ", m.rest, ".\n");
  return R::done;
}
RowResult stow(const ChainMatch&) {
  print("Type ", dye_yellow("stow help"), " for a list of stow commands.\n");
  return R::done;
}

struct ShellRow {
  std::string_view id;
  CommandAction action;
  // Left out where a row needs no test or where the handler makes it, as sit_on_rug does by
  // passing on. With a condition, the handler can count on the room, as sit_on_chair does.
  CommandCondition accepts = nullptr;
};
// Joins ids to handlers. Those bound to option, creature_talk or bot_line are looked up again by
// id in the tables above, so a new one needs an entry in both places.
const ShellRow shell_rows[] = {
    {"display_1", display_1},
    {"display_2", display_2},
    {"qkoj8", noon},
    {"mgvwl7_", teleport},
    {"step_gm_mode_skip", gm_mode_skip},
    {"move", move},
    {"end_53", end},
    {"respawn", respawn, [] { return at("the void"); }},
    {"step_void", void_step},
    {"q_manual", manual},
    {"q_help", help},
    {"combat_bars_on", option},
    {"combat_bars_off", option},
    {"health_bar_on", option},
    {"health_bar_off", option},
    {"stamina_bar_on", option},
    {"stamina_bar_off", option},
    {"mana_bar_on", option},
    {"mana_bar_off", option},
    {"safe_sale_on", option},
    {"safe_sale_off", option},
    {"sit_on_chair", sit_on_chair, chair_here},
    {"sit_on_rug", sit_on_rug},
    {"sit_on_bench_86", sit_on_bench},
    {"sit_on_bench_87", sit_on_bench},
    {"sit", sit},
    {"stand", stand},
    {"kneel", kneel},
    {"talk_to_rat", creature_talk},
    {"tease_rat", creature_talk},
    {"talk_to_goblin", creature_talk},
    {"tease_goblin", creature_talk},
    {"talk_to_ork", creature_talk},
    {"tease_ork", creature_talk},
    {"talk_to_troll", creature_talk},
    {"tease_troll", creature_talk},
    {"tease_corvin", creature_talk},
    {"q_money", money},
    {"tap_repair_bot_82", bot_line, bot_row_holds<0>},
    {"tap_repair_bot_83", bot_line, bot_row_holds<1>},
    {"tap_medibot_148", bot_line, bot_row_holds<2>},
    {"tap_medibot_149", bot_line, bot_row_holds<3>},
    {"hug_repair_bot", bot_line, bot_row_holds<4>},
    {"rest", rest},
    {"look_book", read_book_hint, [] { return at("general store upstairs thornwick"); }},
    {"look_bookshelf", read_book_hint, [] { return at("general store upstairs thornwick"); }},
    {"close_cabinet", close_cabinet, [] { return at("corridor of secrets"); }},
    {"sheath", sheath},
    {"q_alchemy", alchemy_hint},
    {"talk_to_farmer_trader", farmer_trader_talk},
    {"snog_elderly_female_villager", snog, elderly_female_villager_here},
    {"end_280", end},
    {"get_station_cabinet_key", cabinet_key_hint},
    {"read_vault_notice", [](const ChainMatch&) { return done_after(vault_help); }},
    {"read_caravan_sign", [](const ChainMatch&) { return done_after(caravan_route_sign); }},
    {"unlock_old_cellar", lockpick_hint, [] { return at("ruintower room1"); }},
    {"unlock_old_oak_chest", lockpick_hint},
    {"unlock_worn_chest", lockpick_hint},
    {"unlock_rusty_chest", lockpick_hint},
    {"unlock_tarnished_chest", lockpick_hint},
    {"unlock_dented_chest", lockpick_hint},
    {"unlock_iron_banded_chest", lockpick_hint},
    {"wave_at_", aimed_emote},
    {"growl_at_", aimed_emote},
    {"laugh_at_", aimed_emote},
    {"smirk_at_", aimed_emote},
    {"stroke_", aimed_emote},
    {"stow", stow},
};

// Has to stand below shell_rows, because objects in one source file are initialised in the order
// of their definition. The value itself carries nothing; it gives the loop a place to run at
// start-up.
const bool shell_rows_bound = [] {
  for (const ShellRow& r : shell_rows) bind_command(r.id, r.action, r.accepts);
  return true;
}();

}  // namespace
