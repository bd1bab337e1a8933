// The shared fight routines over a family: engagement, distance, targeting, turns, attacks, kills and rounds.
#pragma once

#include <string_view>

#include "combat/families.h"
#include "world/creatures.h"

// Instances by state, first in pool order, or none.
CreatureRecord* first_engaged(CreatureFamily family);
CreatureRecord* first_acting(CreatureFamily family);
std::string& current_name(CreatureFamily family);
CreatureRecord& enemy_record(CreatureFamily family);
bool record_engaged(CreatureFamily family);
// The first family in the targeting order whose current-enemy record is engaged, or none.
const FamilyTraits* engaged_family();
bool any_present();

// Engagement marks, distance and the bookkeeping of turns.
void mark_engaged_type(CreatureFamily family);
void player_distance_transfer();
int advance_step(CreatureFamily family);
void charge_step(CreatureFamily family);
void advance_all_families();
void player_retreat_distance_gain();
void reset_all_turn_states();
void enemy_attack_transfer();
void room_creatures_ready_up();

// Disengaging.
void disengage_family(CreatureFamily family);
void disengage_all_creatures();
void clear_fight_started_flags();
void family_disengage_and_reset(CreatureFamily family);

// Targeting.
void face_kind(CreatureFamily family, int kind_index);
void auto_face_kind(CreatureFamily family, int kind_index);
void auto_face_next_target();
void check_creatures_present();
void auto_face_any(CreatureFamily family);
void auto_face_all_families();

// The creatures' side of a round.
void enemy_turn_pass();
int melee_act(CreatureFamily family);
void ranged_act(CreatureFamily family);
void enemy_attack_turn(CreatureFamily family);
void enemy_hit(CreatureFamily family);

// The player's moves against a family.
void face_kind_command(CreatureFamily family, int kind_index);
void turn_to_attack(CreatureFamily family, int kind_index);
void family_advance(CreatureFamily family);
void family_charge(CreatureFamily family);
void player_retreat(CreatureFamily family);
void player_disengaged(CreatureFamily family);

// Kills, flight and the ends of a fight.
void death_check(CreatureFamily family);
void after_kill(CreatureFamily family);
void combat_reset(CreatureFamily family);
void combat_over_reset();
// What every end of a fight puts back, a kill, a death or a retreat alike, so the next fight has its first round.
void fight_over_reset();
void release_engaged(CreatureFamily family);
void enemy_retreat_attempt(CreatureFamily family);

// Rounds.
void combat_engagement_init();
void combat_round(CreatureFamily family);
void round_end(CreatureFamily family);
void player_killed(CreatureFamily family);
void end_of_round_enemy_turns();

// The notice of a player driving a caravan or wagon.
void print_mounted_notice();

// The all-family checks outside a fight.
void aggression_check_all();
void notice_hidden_creatures();
void readiness_tick_family(CreatureFamily family);
