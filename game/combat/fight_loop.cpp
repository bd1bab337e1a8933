// The fight loop `uni_com`: the round's upkeep and exits, the prompt, the forced actions and the chain's no-match reply.
#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_chain.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/wielded_weapon.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string normalised(std::string line) {
  std::size_t start = 0;
  while (start < line.size() && is_blank(line[start])) ++start;
  std::size_t end = line.size();
  while (end > start && is_blank(line[end - 1])) --end;
  line = line.substr(start, end - start);
  for (char& c : line)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return line;
}

// Every fight ends here, whatever ended it: a kill, a death, a retreat or the creature's flight.
void leave_fight() {
  fight_state.combat_round_pending = 1;
  fight_links().left_combat();
  disengage_all_creatures();
  clear_fight_started_flags();
  fight_links().deactivate_combat_prayers();
  fight_over_reset();
  // The last blow raised its move's seconds to their floor, and the fight trained skills since its last
  // prompt: derived again, the values a save holds are those its load derives.
  evaluate_wielded_weapon();
}

// The upkeep of a round; false when the fight is over for the player.
enum class Upkeep { prompt, new_round, leave };

Upkeep round_upkeep() {
  if (world.gm_mode == 1) print(dye_blue("uni com start\n"));
  fight_state.melee_notice_given = 1;
  fight_links().round_line_spacing();
  if (fight_state.held_turns > 0) --fight_state.held_turns;
  player_poison_tick();
  fight_links().balance_roar_wears_off();
  fight_links().combat_prayer_charging();
  fight_state.enemy_turns_done = 1;
  fight_state.spell_damage = combat_rolls.damage_dealt = fight_state.player_rng_damage = fight_state.move_damage = 0;
  fight_state.snipe_shot = 1;
  if (fight_links().undead_destroyed()) {
    if (world.gm_mode == 1) print(dye_blue("DEBUG: uni_com - undead_destroy_tag = 2\n"));
    round_end(CreatureFamily::undead);
    return Upkeep::new_round;
  }
  if (player.engaged_with == "no") {
    print("You are out of combat.\n");
    leave_fight();
    return Upkeep::leave;
  }
  if (player.health < 1) {
    player.health = 0;
    if (world.gm_mode == 1) print(dye_blue("GM CHECK 1 - player death in uni_com\n"));
    leave_fight();
    if (world.gm_mode == 1) print(dye_blue("GM CHECK 2 - player death in uni_com\n"));
    return Upkeep::leave;
  }
  // A creature that fled far enough was released; with none left engaged every move would be refused.
  if (!engaged_family()) {
    print("You are out of combat.\n");
    leave_fight();
    return Upkeep::leave;
  }
  chainmail_worn_check();
  if (world.hidden == 1 && fight_state.hidden_turns > 0) fight_state.hidden_turns = 0;
  if (fight_links().movement_speed() == 2) print_mounted_notice();
  player_distance_transfer();
  fight_links().end_active_sword_dances();
  combat_turn_prompt();
  notice_hidden_creatures();
  readiness_tick_all();
  calendar.clock_seconds += 6;
  fight_links().advance_clock();
  return Upkeep::prompt;
}

std::string read_fight_line() {
  fight_links().held_weapon_class();
  fight_links().before_prompt();
  fight_state.engaged_globally = "yes";
  fight_links().held_weapon_class();
  print(dye_purple(">"));
  fight_state.combat_input_line = normalised(platform::console().read_line());
  return fight_state.combat_input_line;
}

// A forced dodge, parry or stun; true when it took the turn.
bool forced_action() {
  const auto forced = [](int& flag, int& turns, std::string_view word, void (*move)()) {
    if (flag != 2 || turns <= 0) return false;
    --turns;
    print("Because of an enemy action you have to ", dye_yellow(word), " this turn!\n");
    fight_state.combat_input_line = std::string(word);
    flag = 1;
    return take_turn(move, false) == FightEnd::turn;
  };
  if (forced(fight_state.forced_dodge, fight_state.forced_dodge_turns, "dodge", dodge_move)) return true;
  if (forced(fight_state.forced_parry, fight_state.forced_parry_turns, "parry", parry_move)) return true;
  if (fight_state.player_stunned == 2 && fight_state.stun_turns > 0) {
    --fight_state.stun_turns;
    print(dye_red("You have been stunned this turn!\n"));
    fight_state.player_stunned = 1;
    if (take_turn([] {}, false) == FightEnd::turn) return true;
  }
  return false;
}

}  // namespace

void print_mounted_notice() {
  print(dye_light_red("You are mounted on a caravan or wagon, you can only "), dye_yellow("retreat"),
        dye_light_red(" or "), dye_yellow("dismount"), dye_light_red(".\n"));
}

void uni_com() {
  for (;;) {
    const Upkeep upkeep = round_upkeep();
    if (upkeep == Upkeep::leave) return;
    if (upkeep == Upkeep::new_round) continue;
    for (;;) {
      const std::string line = read_fight_line();
      if (forced_action()) break;
      const FightEnd end = run_fight_chain(fight_state.combat_input_line);
      if (end == FightEnd::turn || end == FightEnd::new_round) break;
      if (end == FightEnd::pass_on) print("Choose a correct attack, or retreat\n");
    }
  }
}
