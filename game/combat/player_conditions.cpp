// What wears on the player between blows: the class's armour reduction, the balance wear and the ends of holds.
#include <array>

#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "text/coloured_text.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/wielded_weapon.h"

namespace {

// The divisor of the worn armour's skill, by armour type 2 to 5, for one class group.
struct ArmourShare {
  std::array<std::string_view, 3> classes;
  // Indexed by armour type minus 2, so type 2 reads the first entry and type 5 the last. A larger
  // divisor takes less off the blow.
  std::array<int, 4> divisors;
};

constexpr std::array<ArmourShare, 5> armour_shares{{
    {{"Fighter", "Paladin", "Berserker"}, {5, 5, 6, 7}},
    {{"Cleric", "Holy Sentinel", "Preacher"}, {7, 7, 8, 9}},
    {{"Rogue", "Assassin", "Thief"}, {7, 9, 11, 14}},
    {{"Mage", "Archmage", "Sorcerer"}, {9, 11, 13, 17}},
    {{"Trader", "Shadow Broker", "Master Trader"}, {10, 11, 12, 15}},
}};

int worn_armour_skill(int type) {
  switch (type) {
    case 2: return player.skill_light_armour;
    case 3: return player.skill_medium_armour;
    case 4: return player.skill_heavy_armour;
    case 5: return player.skill_massive_armour;
    default: return 0;
  }
}

// A count of zero or below is left as it stands, so -2 stays -2 and is not raised to zero.
void end_if_running(int& turns) {
  if (turns > 0) turns = 0;
}

}  // namespace

// Takes armour skill divided by the class's divisor off the pending blow, in whole numbers: with
// skill 30 in type 2 armour a Fighter loses 30 / 5 = 6 points of damage and a Rogue 30 / 7 = 4. A
// class in no row gets no reduction.
void class_armour_damage_reduction() {
  evaluate_worn_armour_class();
  const int type = world.armour_type;
  // This range also keeps the divisor index below within 0 to 3.
  if (type < 2 || type > 5) return;
  // Each class name stands in one row, so the share comes off at most once although the loops run
  // on after a match.
  for (const ArmourShare& share : armour_shares)
    for (std::string_view name : share.classes)
      if (player.class_name == name)
        combat_rolls.player_damage_taken -=
            worn_armour_skill(type) / share.divisors[static_cast<std::size_t>(type - 2)];
}

// The armour type is worked out again first, so the training goes to the type that evaluation
// finds now and not to one left from an earlier call.
void train_worn_armour_skill() {
  evaluate_worn_armour_class();
  if (world.gm_mode == 1) print(dye_red_on_aqua("armour type = "), world.armour_type, "\n");
  fight_links().train_armour(world.armour_type);
}

// Counts down to a lost point of balance. From 4, a count of 3 leaves 1; a second brings -2, which
// costs one point and restarts at 4. The overshoot is dropped, so one call costs one point at
// most.
void balance_wear(int count) {
  fight_state.balance_wear_counter -= count;
  if (fight_state.balance_wear_counter > 0) return;
  fight_state.balance_wear_counter = 4;
  combat_rolls.balance -= 1;
}

void clear_player_holds() {
  end_if_running(fight_state.held_turns);
  end_if_running(fight_state.stun_turns);
  end_if_running(fight_state.forced_dodge_turns);
  end_if_running(fight_state.forced_parry_turns);
}

// Leaves fight.player_poisoned alone: a player still marked 2 meets zero turns at the next
// player_poison_tick, which then shakes the poison off.
void clear_player_conditions() {
  clear_player_holds();
  end_if_running(fight.player_poison_turns);
  end_if_running(fight.player_poison_damage);
}
