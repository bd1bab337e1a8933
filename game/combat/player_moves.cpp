// The player's moves against a family: face, turn to attack, advance, charge, retreat and the disengage after it.
#include "combat/combat_actions.h"
#include "combat/creature_picks.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/guards.h"
#include "world/player.h"

namespace {

// For the corvin_slate family the passed name is ignored and the fixed spelling is shown in its
// own colour.
ColouredText named(CreatureFamily family, std::string_view name) {
  if (family == CreatureFamily::corvin_slate) return dye_green("Corvin Slate");
  return dye_light_green(name);
}

// A present value of 1 marks a creature as in combat; one such record of the kind is enough.
bool kind_present(CreatureFamily family, int kind_index) {
  for (const CreatureRecord& r : kind_pool(family, kind_index))
    if (r.present == 1) return true;
  return false;
}

// The kind as a refusal names it: its own name unless its row spells it otherwise.
std::string_view refusal_name(CreatureFamily family, int kind_index, std::string_view FightKindRow::*column) {
  const std::string_view kind = family_kind_names(family)[kind_index];
  const std::string_view spelt = fight_kind(kind).*column;
  return spelt.empty() ? kind : spelt;
}

}  // namespace

// A refusal returns before anything is changed, so the player keeps the old facing and distance.
// Otherwise the new target is faced first and the distance is transferred after it.
void face_kind_command(CreatureFamily family, int kind_index) {
  if (!kind_present(family, kind_index)) {
    if (family == CreatureFamily::corvin_slate) print(dye_green("Corvin Slate"), " is not in combat.\n");
    else print("There is no ", refusal_name(family, kind_index, &FightKindRow::face_refusal_name), " in combat.\n");
    return;
  }
  face_kind(family, kind_index);
  player_distance_transfer();
}

// Brings a new creature into the fight: one of the kind that stands in the player's room and is
// not yet in combat. With none to find it prints a refusal and leaves the present engagement as it
// was.
void turn_to_attack(CreatureFamily family, int kind_index) {
  CreatureRecord* target = nullptr;
  // The !target test keeps the first match in pool order; the loop runs on but later matches are
  // passed over.
  for (CreatureRecord& r : kind_pool(family, kind_index))
    if (!target && r.present != 1 && r.room == world.location) target = &r;
  const std::string_view kind = family_kind_names(family)[kind_index];
  if (!target) {
    if (family == CreatureFamily::corvin_slate) print("There is no ", dye_green("Corvin Slate"), " to attack.\n");
    else print("There is no new ", refusal_name(family, kind_index, &FightKindRow::no_new_name), " to attack.\n");
    return;
  }
  if (family == CreatureFamily::corvin_slate) print("You turn to attack ", dye_green("Corvin Slate"), ".\n");
  else print("You turn to attack a ", kind, ".\n");
  // Runs after the target is found and before its marks are written, so whatever it resets cannot
  // wipe the new engagement.
  disengage_all_creatures();
  target->present = 1;
  target->engaged = "yes";
  // The engagement is written in three places, on the creature, on its family's record and as the
  // family's word on the player. They have to be changed together or they will disagree about who
  // is being fought.
  enemy_record(family).engaged = "yes";
  player.engaged_with = std::string(traits(family).word);
  target->readiness = 10;
  fight_started(family) = 2;
}

// Each path ends with enemy_turns_done at 1. The open rat approach leaves its line unfinished for
// dotted_pause, while other families print a full stop and wait.
void family_advance(CreatureFamily family) {
  mark_engaged_type(family);
  if (world.hidden == 2) {
    sneak_towards_creature();
    // A hidden approach to a rat ends with the sneak; the other families also pause and take the
    // ordinary advance step.
    if (family != CreatureFamily::rat) {
      timed_pause(2);
      advance_step(family);
    }
  } else if (family == CreatureFamily::rat) {
    print("You advance towards the ", dye_light_green_string(current_name(family)));
    dotted_pause();
    advance_step(family);
  } else {
    const std::string& name = current_name(family);
    print("You advance towards the ", fight_kind(name).named_in_red ? dye_light_red(name) : named(family, name), ".\n");
    timed_pause(2);
    advance_step(family);
  }
  fight_state.enemy_turns_done = 1;
}

// Charging from hiding ends the hiding, clears its turn count and strikes out without a pause,
// leaving enemy_turns_done as it was. An open charge waits first and sets it to 2.
void family_charge(CreatureFamily family) {
  mark_engaged_type(family);
  // Copied into its own string, so the text does not depend on which creature is current later. A
  // rat is named from the picked creature when there is one.
  const std::string name =
      family == CreatureFamily::rat && current_creature ? current_creature->name : current_name(family);
  if (world.hidden == 2) {
    print("You charge towards the ", dye_light_green_string(name), ", trying to catch it off guard.\n");
    world.hidden = 1;
    fight_state.hidden_turns = 0;
    charge_step(family);
    return;
  }
  print("You charge towards the ", dye_light_green_string(name), ".\n");
  timed_pause(2);
  charge_step(family);
  fight_state.enemy_turns_done = 2;
}

// Sets the roll against the picked creature's retreat skill. enemy_turns_done is set before the
// roll, so it holds for a failed attempt too, and even when no creature could be picked.
void player_retreat(CreatureFamily family) {
  fight_state.enemy_turns_done = 1;
  roll_player_retreat();
  pick_engaged_creature();
  if (!current_creature) return;
  const CreatureRecord& foe = *current_creature;
  // The family's trait decides a tie: a roll of 5 against a skill of 5 fails where
  // retreat_tie_fails is set and succeeds elsewhere.
  const bool fails = traits(family).retreat_tie_fails ? fight_state.retreat_roll <= foe.retreat_skill
                                                      : fight_state.retreat_roll < foe.retreat_skill;
  const bool unseen = engaged_hidden_in(family);
  if (fails) {
    if (unseen) print("You fail to retreat from whatever is hiding.\n");
    else print("You fail to retreat from the ", named(family, foe.name), ".\n");
    return;
  }
  if (unseen) print("You successfully retreat from the thing in the shadows.\n");
  else print("You retreat from the ", named(family, foe.name), ".\n");
  player_retreat_distance_gain();
  // One successful retreat may not end the fight: at distance 5 the player is still engaged, and
  // from 6 the disengage follows.
  if (player.distance > 5) player_disengaged(family);
}

// The name is copied and the hidden check is made before release_engaged, because both describe
// the engagement that is about to be undone. Moving the release up could leave the message with
// the wrong name or wording.
void player_disengaged(CreatureFamily family) {
  timed_pause(2);
  const bool by_creature =
      family == CreatureFamily::rat || family == CreatureFamily::ork || family == CreatureFamily::humanoid;
  const std::string name = by_creature && current_creature ? current_creature->name : current_name(family);
  if (engaged_hidden_in(family))
    print("You have successfully disengaged from whatever was hiding and trying to get you.\n");
  else print("You have successfully disengaged from the ", named(family, name), ".\n");
  release_engaged(family);
  mark_engaged_type(family);
  auto_face_next_target();
  disengage_all_creatures();
  auto_face_all_families();
  if (family == CreatureFamily::rat) fight_state.suppress_not_here_message = 1;
}
