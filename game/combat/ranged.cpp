// The player's shots: the refusals, the ammunition menu, the shot's roll, the blaster's charge and the missiles' damage.
#include <array>

#include "combat/attack.h"
#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/fight_state.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/answer_line.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

bool holds(std::string_view a, std::string_view b) { return player.main_hand == a || player.main_hand == b; }
bool holds_bow() { return holds("shortbow", "longbow"); }
bool holds_crossbow() { return holds("light crossbow", "heavy crossbow"); }

// The first container with this id settles the answer; an id that is not in the pool counts as not
// worn.
bool quiver_on_shoulder(std::string_view id) {
  for (const WeaponContainerRecord& c : weapon_containers)
    if (c.id == id) return c.location == "shoulder";
  return false;
}
bool any_quiver_worn() {
  return quiver_on_shoulder("quiver 1a") || quiver_on_shoulder("quiver 1b") || quiver_on_shoulder("quiver 1c");
}

// The ids are tried in the listed order, so an ordinary blaster is found before a heavy one if
// both are marked as in the main hand. The pointer leads into the weapon pool itself, so a change
// of charges through it is lasting.
WeaponRecord* energy_weapon_in_hand() {
  for (std::string_view id :
       {"blaster 1a", "blaster 1b", "blaster 1c", "heavy blaster 1a", "heavy blaster 1b", "heavy blaster 1c"})
    for (WeaponRecord& w : weapons)
      if (w.id == id && w.location == "in main hand") return &w;
  return nullptr;
}

// Finds the first by name wherever it lies, which need not be the one in hand.
const WeaponRecord* first_heavy_blaster() {
  for (const WeaponRecord& w : weapons)
    if (w.name == "heavy blaster") return &w;
  return nullptr;
}

// The game-master view of the heavy blaster around the shot's charge tests.
void heavy_blaster_trace(bool after_checks) {
  const WeaponRecord* w = first_heavy_blaster();
  if (world.gm_mode != 1 || !w) return;
  if (after_checks) {
    print(dye_light_blue(" DEBUG: AFTER charge check - heavy blaster charges = "), dye_light_blue_int(w->charges),
          "\n");
    return;
  }
  print(dye_light_blue("DEBUG: heavy blaster location = "), dye_light_blue_string(w->location), "\n");
  print(dye_light_blue("DEBUG: heavy blaster charges = "), dye_light_blue_int(w->charges), "\n");
}

// Prints the refusal, raises the flag for missing ammunition and puts the refused choice back to
// 1, which stands for no choice.
void refuse(std::string_view line, int& choice) {
  print(line);
  fight_state.ammunition_missing = 2;
  choice = 1;
}

// The whole input line has to equal one of the words; a word with more text after it does not
// count as a shot.
bool shot_line() {
  for (std::string_view word : {"shoot", "sho", "loose", "loo", "snipe", "sni"})
    if (fight_state.combat_input_line == word) return true;
  return false;
}

// One missile kind of the ammunition menu.
struct Missile {
  std::string_view letters;
  std::string_view name;
  std::string_view offer;
  // A reference to the live record, so the menu shows and tests the current count and not a copy
  // of it.
  AmmunitionRecord& record;
  bool arrow;
  // The number stored when this missile is picked: 2 for the common sort and 3 for the elven or
  // dwarven one. Arrows and quarrels use the same numbers in separate fields.
  int choice;
};

}  // namespace

// Holds arrow_choice and quarrel_choice, which last from one shot to the next. A successful pick
// in the menu sets one of them to 2 or 3 and the other to 1.
BRV_STATE(AmmunitionChoice, ammunition_choice)

int energy_weapon_in_main_hand_check() {
  if (WeaponRecord* w = energy_weapon_in_hand()) {
    current_items.weapon1 = w;
    return 2;
  }
  return 1;
}

// A light crossbow is not in the test, so it passes even with the off hand in use.
void two_handed_weapon_check() {
  if ((holds_bow() || player.main_hand == "heavy crossbow") && player.off_hand_used == 1) {
    print("You need two hands to use this weapon.\n");
    fight_state.two_hands_missing = 2;
  }
}

// Makes at most one refusal per call. The quiver is tested first, then whether the chosen missile
// has run out, and last whether the choice belongs to the other kind of weapon.
void ammunition_check() {
  AmmunitionChoice& c = ammunition_choice;
  if ((holds_bow() || holds_crossbow()) && !any_quiver_worn()) {
    print("You need to be wearing a quiver with arrows or quarrels in.\n");
    fight_state.ammunition_missing = 2;
    return;
  }
  // The counts tested below belong to quiver 1a, so they are not looked at unless that quiver is
  // the one worn.
  if (!quiver_on_shoulder("quiver 1a")) return;
  if (holds_bow()) {
    if (c.arrow_choice == 2 && common_arrow.count_in_quiver_1a <= 0)
      refuse("You do not have any common arrows left.\n", c.arrow_choice);
    else if (c.arrow_choice == 3 && elven_arrow.count_in_quiver_1a <= 0)
      refuse("You do not have any elven arrows left.\n", c.arrow_choice);
    else if (c.quarrel_choice >= 2) refuse("You need to use arrows with a bow.\n", c.quarrel_choice);
  } else if (holds_crossbow()) {
    if (c.quarrel_choice == 2 && common_quarrel.count_in_quiver_1a <= 0)
      refuse("You do not have any common quarrels left.\n", c.quarrel_choice);
    else if (c.quarrel_choice == 3 && dwarven_quarrel.count_in_quiver_1a <= 0)
      refuse("You do not have any dwarven quarrel left.\n", c.quarrel_choice);
    else if (c.arrow_choice >= 2) refuse("You need to use quarrels with a crossbow.\n", c.arrow_choice);
  }
}

// Asks until the player types exit or names a missile that is in the quiver. Unknown words and
// missiles that have run out both lead back to the prompt.
void select_ammunition() {
  if (!quiver_on_shoulder("quiver 1a")) {
    print("You need to be wearing a quiver on your shoulder to select an arrow or quarrel\n");
    return;
  }
  const std::array<Missile, 4> missiles{{
      {"ca", "common arrows", " = common arrows.You have ", common_arrow, true, 2},
      {"ea", "elven arrows", " = elven arrows. You have ", elven_arrow, true, 3},
      {"cq", "common quarrels", " = common quarrels. You have ", common_quarrel, false, 2},
      {"dq", "dwarven quarrels", " = dwarven quarrels. You have ", dwarven_quarrel, false, 3},
  }};
  print("What do you want to use?\n");
  // Only missiles in stock are offered, but the letters and names of all four are accepted below,
  // which is why the count is tested again there.
  for (const Missile& m : missiles)
    if (m.record.count_in_quiver_1a >= 1) print(dye_yellow(m.letters), m.offer, m.record.count_in_quiver_1a, ".\n");
  for (;;) {
    print(dye_grey("Please select the relevant letters or type "), dye_yellow("exit"), dye_grey(".\n"));
    print(dye_purple(">"));
    const std::string answer = read_command_answer();
    if (answer == "exit") return;
    for (const Missile& m : missiles) {
      if (answer != m.letters && answer != m.name) continue;
      int& chosen = m.arrow ? ammunition_choice.arrow_choice : ammunition_choice.quarrel_choice;
      if (m.record.count_in_quiver_1a <= 0) {
        print(m.arrow ? "You do not have any of these arrows, choose something else.\n"
                      : "You do not have any of these quarrels, choose something else.\n");
        chosen = 1;
        // Leaves only the inner loop, so the prompt comes again; the return after a successful
        // pick ends the whole menu.
        break;
      }
      print("You have chosen ", m.name, ". You will use these until they run out or you select something else.\n");
      chosen = m.choice;
      (m.arrow ? ammunition_choice.quarrel_choice : ammunition_choice.arrow_choice) = 1;
      return;
    }
  }
}

// Returns 3 when the energy weapon in hand is out of charges and 0 after a completed shot. The
// refusal comes before hiding, balance and time are touched, so a dry shot costs none of them.
int ranged_attack_roll() {
  fight_state.move_damage = player.ranged_damage;
  const WeaponRecord* energy = energy_weapon_in_hand();
  const bool heavy = energy && energy->name == "heavy blaster";
  heavy_blaster_trace(false);
  if (energy && energy->charges <= 0) {
    print(heavy ? "Your heavy blaster squeeks and nothing comes out, it must be out of charges.\n"
                : "Your blaster squeeks and nothing comes out, it must be out of charges.\n");
    return 3;
  }
  heavy_blaster_trace(true);
  const bool rogue = player.class_name == "Rogue";
  // Shooting from hiding ends it for classes other than Rogue. A Rogue of rank 12 or more stays
  // hidden, has the shot marked as a snipe and pays with two more hidden turns.
  if (world.hidden == 2 && !rogue) {
    fight_state.attack_from_hiding = "yes";
    world.hidden = 1;
    if (holds_bow()) print("You loose an arrow from the shadows.\nThis forces you out of hiding.\n");
    else if (holds_crossbow()) print("You loose a quarrel from the shadows.\nThis forces you out of hiding.\n");
  } else if (world.hidden == 2 && guilds.rogue_rank >= 12) {
    fight_state.attack_from_hiding = "yes";
    fight_state.snipe_shot = 2;
    fight_state.hidden_turns += 2;
    if (holds_bow()) print("You snipe from the shadows with an arrow.\n");
    else if (holds_crossbow()) print("You snipe from the shadows with a quarrel.\n");
  }
  combat_rolls.balance -= 1;
  // An energy weapon overwrites the player's shot time, 3 seconds for a heavy blaster and 2 for
  // the others; other weapons keep the value already set.
  if (energy) player.ranged_seconds = heavy ? 3 : 2;
  print(player.ranged_seconds, " second attack");
  // The floor of two seconds comes after the line is printed, so a time of 1 is shown as 1 while
  // the pause below is timed with 2.
  if (player.ranged_seconds < 2) player.ranged_seconds = 2;
  fight_state.attack_time = player.ranged_seconds;
  attack_time_pause();
  const bool close = player.distance <= 1;
  // At distance 1 or less the shot is harder. With attack 5, skill 30 and no penalty the close
  // roll is 0 to 2 plus 5 plus 3, so 8 to 10; farther off it is 0 to 6 plus 5 plus 10, so 15 to
  // 21.
  combat_rolls.attack_roll = platform::rand() % (close ? 3 : 7) + player.attack +
                             player.weapon_skill / (close ? 10 : 3) - player.stamina_penalty;
  return 0;
}

// The check also stores the weapon in current_items.weapon1, which the next step relies on. The
// charge is not tested here; ranged_attack_roll refuses an empty weapon, so it has to come first.
void fire_energy_weapon() {
  if (energy_weapon_in_main_hand_check() != 2) return;
  --current_items.weapon1->charges;
  // With no picked creature there is no one to name: the charge is spent without the line.
  if (current_creature) print("You fire your weapon at the ", dye_light_green_string(current_creature->name), ".\n");
}

// Adds the missile's bonus to the damage and takes the missile out of the quiver in the same step,
// so a second call for one shot would spend another. The counts are not tested here;
// ammunition_check has to refuse an empty choice beforehand.
void ranged_damage_additions() {
  if (!shot_line()) return;
  if (world.gm_mode == 1) print(dye_red("arrow/quarrel dmg added\n"));
  int& damage = combat_rolls.damage_dealt;
  // The extra 3 needs both the snipe command and the Rogue class. It adds to the missile's own
  // bonus, so a sniped elven arrow gives 3 + 3 = 6.
  const bool snipe = (fight_state.combat_input_line == "snipe" || fight_state.combat_input_line == "sni") &&
                     player.class_name == "Rogue";
  const auto spend = [&damage](AmmunitionRecord& record, int bonus) {
    damage += bonus;
    --record.count_in_quiver_1a;
  };
  if (holds_bow() && quiver_on_shoulder("quiver 1a")) {
    if (ammunition_choice.arrow_choice == 2) spend(common_arrow, 1);
    if (ammunition_choice.arrow_choice == 3) spend(elven_arrow, 3);
    if (snipe) damage += 3;
  } else if (holds_crossbow()) {
    if (ammunition_choice.quarrel_choice == 2) spend(common_quarrel, 1);
    if (ammunition_choice.quarrel_choice == 3) spend(dwarven_quarrel, 3);
    if (snipe) damage += 3;
  }
}
