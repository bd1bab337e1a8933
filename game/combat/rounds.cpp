// The fight's start, each family's round end and kill handling, the enemies' turns at the round's end and the resume.
#include "combat/combat.h"
#include "combat/fight.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

// Carries a fight from its set-up through each round to the kill and the resets.
// combat_round_by_family matches the engaged word to a family and calls combat_round, which does
// the set-up while in_combat_state is 1 and then calls round_end. That checks for a death, passes
// a kill to player_killed and gives the enemies their turns either way. Moving the state to 2 here
// keeps the set-up from repeating in later rounds.
void combat_engagement_init() {
  player.distance = 6;
  fight_state.attack_made = 1;
  fight_state.in_combat_state = 2;
  player_distance_transfer();
}

void combat_round(CreatureFamily family) {
  if (family == CreatureFamily::ork && world.gm_mode == 1) print("TESTING COMBAAT START ORKS ---\n");
  if (fight_state.in_combat_state == 1) {
    fight_state.move_1_turn_before = "nothing";
    combat_rolls.balance = 20;
    fight_links().fighter_balance_bonus();
    fight_links().mage_shield_bonus();
    combat_engagement_init();
  }
  // Trolls are marked here and the other families inside round_end, so a direct call to round_end
  // does not mark a troll.
  if (family == CreatureFamily::troll) mark_engaged_type(family);
  round_end(family);
}

void round_end(CreatureFamily family) {
  if (family != CreatureFamily::troll) mark_engaged_type(family);
  death_check(family);
  if (killed_flag(family) == 2) {
    // Cleared before the kill is handled, so the next round does not handle it again.
    killed_flag(family) = 1;
    player_killed(family);
  }
  end_of_round_enemy_turns();
}

namespace {

// The developer line before the after-kill step: the orks print none, the rats no killed flag.
void player_killed_line(CreatureFamily family) {
  if (world.gm_mode != 1 || family == CreatureFamily::ork) return;
  if (family == CreatureFamily::rat) {
    print(dye_red("player killed a rat\n"));
    return;
  }
  print(dye_red("player killed a " + std::string(traits(family).name_part) + " "), dye_red_int(killed_flag(family)),
        "\n");
}

}  // namespace

void player_killed(CreatureFamily family) {
  player_killed_line(family);
  after_kill(family);
  if (family == CreatureFamily::goblin && world.gm_mode == 1) print(dye_red("after player_killed_goblin - MAIN\n"));
  reset_all_turn_states();
  // If the player is still engaged after the kill, the fight goes on and both resets are skipped.
  if (player.engaged_with != "no") {
    fight_state.combat_continues = 2;
    return;
  }
  combat_reset(family);
  combat_over_reset();
  if (family == CreatureFamily::rat && world.gm_mode == 1) print(dye_red("DEBUG: end of RAT DEAD function\n"));
}

void end_of_round_enemy_turns() {
  // The spell of speed keeps its extra actions in its turns.
  SpellRecord& vexar = spell_vexar;
  // Read once up front, so the call that spends the last turn also ends the spell: with 1 turn
  // left it drops to 0, the enemies miss their pass, and the fading line is printed.
  const bool speed = vexar.spell_active == 2;
  if (speed && vexar.spell_turns > 0) {
    --vexar.spell_turns;
  } else if (fight_state.force_enemy_turns == 2 || fight_state.enemy_turns_done < 2) {
    enemy_turn_pass();
    // Together these two lines block a second pass until the count drops below 2 or a pass is
    // forced again.
    fight_state.enemy_turns_done = 2;
    fight_state.force_enemy_turns = 1;
  }
  if (speed && vexar.spell_turns <= 0) {
    vexar.spell_active = 1;
    vexar.spell_turns = 0;
    print(dye_light_red("Your vexar spell of speed has faded.\n"));
  }
  reset_all_turn_states();
  fight_state.combat_round_pending = 2;
}

void combat_round_by_family() {
  for (CreatureFamily f :
       {CreatureFamily::rat, CreatureFamily::goblin, CreatureFamily::ork, CreatureFamily::troll, CreatureFamily::undead,
        CreatureFamily::cultist, CreatureFamily::mbeast, CreatureFamily::demon, CreatureFamily::humanoid,
        CreatureFamily::manimal, CreatureFamily::corvin_slate}) {
    // The engaged word is read afresh for each family, so a round that changes it can lead into a
    // later family's round.
    if (player.engaged_with == traits(f).word) combat_round(f);
  }
}
