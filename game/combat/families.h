// The eleven fighting families as data: one traits row per family, the kind rows, and the family orders the fight walks.
#pragma once

#include <span>
#include <string_view>

#include "world/creatures.h"

// Where a fleeing family takes the retreat stat its flight roll uses.
enum class RetreatSource { own, first_acted, last_acted, villain, ork_ranks };
// What disengaging a family restores.
enum class Restore { template_values, ork_table, troll_table, none };

struct FamilyTraits {
  CreatureFamily family;
  std::string_view word;             // what `player.engaged_with` holds
  std::string_view name_part;        // the routines' prefix ("rat", "corvin_slate")
  std::string_view disengage_debug;  // the developer line of its disengage, empty for none
  int reset_distance;                // the combat distance its fight reset leaves
  RetreatSource retreat_source;
  int flight_die;
  int flight_bonus;
  std::string_view flight_fail_text;
  std::string_view turn_suffix;  // after the name in "It is the <name>..."
  bool special_exit;             // a creature's special action replaces the strike
  bool sets_training_value;
  bool retreat_tie_fails;  // an equal player retreat roll fails
  bool counts_kills;
  Restore restore;
  std::string_view shot_suffix = "";        // the turn suffix before a shot, when it differs
  bool refreshes_distance = false;          // the attack turn takes the combat distance from the engaged creature first
  bool landed_hit_ends_rage = false;        // a hit that reaches the player's health clears the rage bonus
  std::string_view death_check_debug = "";  // the developer line its death check opens with, empty for none
  int (*flight_roll_step)(int roll) = nullptr;  // changes a flight roll before it is compared
  // The after-kill sequence's first developer line, after the reward; empty for none. Its level check and re-facing
  // then print "engaged mode = " with the engaged family.
  std::string_view kill_debug = "";
  std::string_view damage_before_debug = "enemy damage before = ";  // the developer line of its damage transfer
  std::string_view attack_debug = "";  // the developer header of its attack turn, empty for none
};

// The row of one family.
const FamilyTraits& traits(CreatureFamily family);
// The family whose word `player.engaged_with` holds ("corvin" the villain), or none.
const FamilyTraits* family_by_word(std::string_view word);

// How an instance takes its turn.
enum class SlotShape { melee, ranged, stalking, flying, own };

using KindHook = void (*)();
// A kind's own steps; 2 when they used up the creature's turn.
using StepHook = int (*)();
using Lines = std::span<const std::string_view>;

// The fight's side of one kind: its turn shape, its own steps, its damage and hit hooks and its lines.
struct FightKindRow {
  std::string_view kind;
  SlotShape shape;
  StepHook own_steps;     // after the turn begins, before the fear test; none for most
  KindHook own_turn;      // replaces the whole slot (the boss rat, the villain)
  KindHook extra_damage;  // writes the extra damage while the kind acts
  KindHook close_range;   // changes the damage while the kind acts at melee range
  KindHook on_hit;        // after a hit that reached an unshielded player, or barely hurt one
  Lines melee_lines;      // one is printed; more than one are picked by a roll
  Lines ranged_lines;
  Lines hidden_lines;                       // in red, while the acting instance strikes from hiding
  std::string_view found_text;              // after "has found you!" when a ranged kind finds a hidden player
  std::string_view no_new_name = "";        // the kind as "There is no new ... to attack." names it, when not its own
  std::string_view face_refusal_name = "";  // the same for "There is no ... in combat."
  bool finds_silently = false;              // a ranged kind that finds a hidden player shoots without a found line
  bool named_in_red = false;                // the player's advance names it in light red
};

// The kind rows of one family in kind order; empty for the families still without rows.
std::span<const FightKindRow> family_kind_rows(CreatureFamily family);
// The row of the kind named `kind`, or the plain template row.
const FightKindRow& fight_kind(std::string_view kind);

// The family orders: pool order (the turn pass, disengaging), the targeting order (dispatch, next target) and the
// order of the all-family checks without the villain (aggression, readiness).
std::span<const CreatureFamily> pool_order();
std::span<const CreatureFamily> targeting_order();
std::span<const CreatureFamily> monster_order();
// The advance that moves whichever creature is engaged, and the attack transfer: the villain first.
std::span<const CreatureFamily> advance_all_order();
std::span<const CreatureFamily> attack_transfer_order();

// The kind names of a family in kind order (the villain's "corvin slate").
std::span<const std::string_view> family_kind_names(CreatureFamily family);
// The family and kind index of a kind name, false when unknown.
bool find_kind(std::string_view kind, CreatureFamily& family, int& kind_index);
// The instances of a family's kind (1a to 1e; the boss rat and the villain 1a alone).
std::span<CreatureRecord> kind_pool(CreatureFamily family, int kind_index);
