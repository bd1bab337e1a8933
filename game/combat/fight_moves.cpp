// The fight chain's own rows: posture and mounted steps, facing and attacking by kind, the moves, and the settings.
#include <algorithm>
#include <array>

#include "combat/combat.h"
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_chain.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "crime/crime.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;

// Handles the lines for moving, facing, striking, shooting and a few settings, each row returning
// an ending that steers the fight loop. Passing on lets later rows try the line, a prompt asks for
// another line within the same round, and a turn or new round goes back to the round's upkeep.
// Moves that let the creatures act run through a helper that performs the action and then the
// family's round end. Several flags in the shared fight state use 2 for set and 1 for clear, and
// refusals are cleared as they are read.
bool held() { return fight_state.player_held == 2 && fight_state.held_turns > 0; }
// Speed 2 is a caravan or wagon. Riding a horse is 3, so the rows that ask this do not hold a
// rider back.
bool driving() { return fight_links().movement_speed() == 2; }
// The check reports through a flag and not a return value. Setting it back to 1 here uses the
// refusal up, so a later row does not read it again.
bool unseen(void (*check)()) {
  check();
  if (fight_state.unseen_target_refused != 2) return false;
  fight_state.unseen_target_refused = 1;
  return true;
}

// Runs `action` on the engaged family, then its round end.
template <class Action>
FightEnd family_turn(Action action) {
  // Looked up once, before the action, so the round end goes to the same family even if the action
  // ends the engagement.
  const FamilyTraits* family = engaged_family();
  // Nothing has run at this point, so callers can take this ending to mean that nobody is engaged
  // and give their own reply.
  if (!family) return FightEnd::pass_on;
  action(family->family);
  round_end(family->family);
  return FightEnd::turn;
}

struct ShortForm {
  std::string_view word;
  std::string_view kind;
};
constexpr std::array<ShortForm, 37> short_forms{{
    {"skel", "skeleton"},           {"skel archer", "skeleton archer"},
    {"skel mage", "skeleton mage"}, {"mum", "mummy"},
    {"dea", "death knight"},        {"organ", "organ collector"},
    {"prophet", "dark prophet"},    {"puppet", "puppet master"},
    {"g slime", "greater slime"},   {"mino", "minotaur"},
    {"garg", "gargoyle"},           {"wolf", "werewolf"},
    {"tree", "sentient tree"},      {"hill", "hill giant"},
    {"mountain", "mountain giant"}, {"sprite", "flame sprite"},
    {"hound", "hell hound"},        {"warrior", "infernal warrior"},
    {"stalker", "hell stalker"},    {"inferno", "inferno mage"},
    {"knight", "demon knight"},     {"abyss", "abyss sorcerer"},
    {"lord", "demon noble"},        {"ddwarf", "dark dwarf"},
    {"delf", "dark elf"},           {"brute", "ogre brute"},
    {"omage", "ogre mage"},         {"warlord", "ogre warlord"},
    {"king", "ogre king"},          {"boar", "angry boar"},
    {"bear", "raging bear"},        {"tiger", "wild tiger"},
    {"croc", "ael crocodile"},      {"serpent", "venom serpent"},
    {"crab", "giant crab"},         {"toad", "giant toad"},
    {"spider", "huge spider"},
}};

// Tries the two names of Corvin, then full kind names, then, for attacks alone, the short forms.
// "attack skel" thus finds the skeleton, while "face skel" finds nothing and passes on. Family and
// kind may be used only when this returns true.
bool kind_of(std::string_view rest, bool attack_form, F& family, int& kind) {
  if (rest == "corvin" || rest == "corvin slate") {
    family = F::corvin_slate;
    kind = 0;
    return true;
  }
  if (find_kind(rest, family, kind)) return true;
  if (!attack_form) return false;
  for (const ShortForm& s : short_forms)
    if (s.word == rest) return find_kind(s.kind, family, kind);
  return false;
}

FightEnd face_row(std::string_view rest) {
  F family;
  int kind;
  if (!kind_of(rest, false, family, kind)) return FightEnd::pass_on;
  face_kind_command(family, kind);
  // Upkeep normally does this at the start of a round, but a prompt stays inside the round, so the
  // distance has to be refreshed here for the next move to use the new target's.
  player_distance_transfer();
  return FightEnd::prompt;
}

// Only turns to the target; the blow itself is a later line, as this ends in a prompt without a
// round end.
FightEnd attack_row(std::string_view rest) {
  F family;
  int kind;
  if (!kind_of(rest, true, family, kind)) return FightEnd::pass_on;
  turn_to_attack(family, kind);
  player_distance_transfer();
  return FightEnd::prompt;
}

// A gate: it lets the line through when the player is standing, so it has to be tried before the
// rows of the moves it guards.
FightEnd posture_row(std::string_view) {
  if (!fight_links().sitting_or_kneeling()) return FightEnd::pass_on;
  print("You can't do that while sitting or kneeling.\n");
  return FightEnd::prompt;
}

FightEnd stand_row(std::string_view) {
  fight_links().stand_up();
  return FightEnd::prompt;
}

FightEnd driving_retreat_row(std::string_view) {
  if (!driving()) return FightEnd::pass_on;
  if (family_turn(player_retreat) == FightEnd::turn) return FightEnd::turn;
  print(dye_red("ERROR in cara_wagon_mounted\n"));
  // Reached when nobody is engaged. The new round's upkeep finds the same and ends the fight.
  return FightEnd::new_round;
}

FightEnd dismount_row(std::string_view) {
  fight_links().dismount();
  return FightEnd::prompt;
}

// Another gate: while driving, a line that reaches this row gets the notice and goes no further.
FightEnd mounted_row(std::string_view) {
  if (!driving()) return FightEnd::pass_on;
  print_mounted_notice();
  return FightEnd::prompt;
}

FightEnd retreat_row(std::string_view) {
  // The hold wears off in the upkeep, not at the prompt, so repeating the command does not shorten
  // it; some other line has to end the round first.
  if (held()) {
    print("You are immobilized and cannot retreat.\n");
    return FightEnd::prompt;
  }
  return family_turn(player_retreat);
}

FightEnd advance_row(std::string_view) {
  if (held()) {
    print("You are immobilized and cannot advance.\n");
    return FightEnd::prompt;
  }
  if (unseen(hidden_target_blocks_advance)) return FightEnd::prompt;
  // A distance of 9 counts as 6 before the advance is made, so nobody has to close in from farther
  // than that.
  if (player.distance > 6) player.distance = 6;
  if (player.distance > 1) return family_turn(family_advance);
  // Brings a distance of 0 or less up to 1, the value that stands for melee range.
  player.distance = 1;
  print("You are already at melee range.\n");
  // Goes back to the upkeep, with its 6 seconds, but no family gets a round end.
  return FightEnd::new_round;
}

FightEnd charge_row(std::string_view) {
  if (held()) {
    print("You are immobilized and cannot advance.\n");
    return FightEnd::prompt;
  }
  if (unseen(hidden_target_blocks_advance)) return FightEnd::prompt;
  const unsigned rank = guilds.fighter_rank;
  if (rank < 6) {
    print("You must be a higher ranked fighter to use the charge command.\n");
    return FightEnd::prompt;
  }
  if (player.distance > 3) {
    print("You are too far away to charge.\n");
    return FightEnd::prompt;
  }
  if (player.distance <= 1) {
    print("You are already at melee range.\n");
    return FightEnd::prompt;
  }
  // The checks above leave just distances 2 and 3: a charge from 3 costs 6 stamina and from 2
  // costs 3. With 5 stamina the player can charge from 2 but not from 3.
  const int cost = player.distance == 3 ? 6 : 3;
  if (player.stamina < cost) {
    print("You do not have enough stamina to charge from this distance.\n");
    return FightEnd::prompt;
  }
  player.stamina = std::max(0, player.stamina - cost);
  const FamilyTraits* family = engaged_family();
  if (!family) return FightEnd::pass_on;
  // Called directly and not through the turn helper, and it ends in a prompt, so the next line is
  // read without a new upkeep.
  family_charge(family->family);
  return FightEnd::prompt;
}

// Serves both the parry and dodge rows: a line starting with "p" parries and any other dodges.
FightEnd stance_row(std::string_view line) {
  const bool parry = line.starts_with("p");
  if (world.hidden == 2) {
    print(parry ? "You cannot parry anything whilst hidden.\n" : "You cannot dodge anything whilst hidden.\n");
    return FightEnd::prompt;
  }
  return take_turn(parry ? parry_move : dodge_move, false);
}

// A melee move: reach by weapon and distance, then the move and the family's attack resolution.
FightEnd melee_move(void (*move)()) {
  if (unseen(hidden_target_blocks_attack)) return FightEnd::prompt;
  // The move has to come first, because the attack resolution works on what it has set up.
  const auto strike = [move](F f) {
    move();
    attack_resolution(f);
  };
  // A polearm reaches one step farther: it strikes at distance 2, where other weapons are told
  // they are not close enough, and the distance is left as it is.
  if (fight_state.wielded_weapon_class == "polearm" && player.distance <= 2) {
    if (family_turn(strike) == FightEnd::turn) return FightEnd::turn;
  }
  if (player.distance > 1) {
    print("You are not close enough.\n");
    return FightEnd::new_round;
  }
  player.distance = 1;
  if (family_turn(strike) == FightEnd::turn) return FightEnd::turn;
  print("You are not close enough.\n");
  return FightEnd::new_round;
}

FightEnd backstab_row(std::string_view) {
  // Anyone but a hidden Rogue passes the line on, so no reply is given here.
  if (player.class_name != "Rogue" || world.hidden != 2) return FightEnd::pass_on;
  if (unseen(hidden_target_blocks_attack)) return FightEnd::prompt;
  if (fight_state.wielded_weapon_class != "dagger") {
    print("You need a dagger type weapon to backstab.\n");
    return FightEnd::prompt;
  }
  if (player.distance == 1 && engaged_family())
    return family_turn([](F f) {
      jab_move();
      attack_resolution(f);
    });
  print("You are not close enough.\n");
  return FightEnd::new_round;
}

// A shot's refusal flag: set, it ends the action without the creatures' turns.
bool refused(int& flag) {
  if (flag != 2) return false;
  flag = 1;
  return true;
}

FightEnd shoot_row(std::string_view line) {
  // The snipe words belong to Rogues; for the other classes they go on as if this row were not
  // there.
  if ((line == "snipe" || line == "sni") && player.class_name != "Rogue") return FightEnd::pass_on;
  if (unseen(hidden_target_blocks_attack)) return FightEnd::prompt;
  if (fight_state.ranged_weapon_wielded == "no") {
    print("You shoot your finger pistols, pewpew! No damage, maybe equip a ranged weapon.\n");
    return FightEnd::prompt;
  }
  // The two blasters skip the checks for a second hand and for ammunition.
  if (player.main_hand != "blaster" && player.main_hand != "heavy blaster") {
    two_handed_weapon_check();
    if (refused(fight_state.two_hands_missing)) return FightEnd::new_round;
    ammunition_check();
    if (refused(fight_state.ammunition_missing)) return FightEnd::new_round;
    // 1 on both means that neither arrows nor quarrels were picked, so the player is asked before
    // anything is rolled.
    if (ammunition_choice.arrow_choice == 1 && ammunition_choice.quarrel_choice == 1) {
      print("You need to ", dye_yellow("select arrow"), " or ", dye_yellow("select quarrel"), ".\n");
      return FightEnd::prompt;
    }
  }
  // The roll comes before the attack that uses it. A result of 3 ends the action here, and the
  // creatures get no round end for it.
  if (ranged_attack_roll() == 3) return FightEnd::new_round;
  if (family_turn(weapon_attack) == FightEnd::turn) return FightEnd::turn;
  print("ERROR in shoot.\n");
  return FightEnd::new_round;
}

FightEnd help_row(std::string_view line) {
  const bool on = line == "help on";
  print(on ? "Help text has been turned on.\n" : "Help text has been turned off.\n");
  world.help_text = on ? 2 : 1;
  return FightEnd::prompt;
}

FightEnd soul_refused_row(std::string_view) {
  print("You can't use this soul power during combat.\n");
  return FightEnd::prompt;
}

FightEnd steal_row(std::string_view) {
  print("You can not steal in combat.\n");
  return FightEnd::prompt;
}

FightEnd hide_row(std::string_view) {
  // Covers both driving at 2 and riding at 3, and comes before the test for being hidden already.
  if (fight_links().movement_speed() > 1) {
    print("You can't hide whilst mounted on something.\n");
    return FightEnd::prompt;
  }
  if (world.hidden == 2) {
    print("You are already hidden.\n");
    return FightEnd::prompt;
  }
  return take_turn(hide_command);
}

FightEnd unhide_row(std::string_view) {
  if (world.hidden == 1) {
    print("You are not hidden.\n");
    return FightEnd::prompt;
  }
  return take_turn(unhide_command);
}

// Ties this file's handlers to the chain's row ids. Each id can be bound once, so an id listed
// here must not appear in another owner's table, though one handler may serve several ids.
const FightBinding rows[] = {
    {"stand", stand_row},
    {"posture", posture_row},
    {"driving_retreat", driving_retreat_row},
    {"dismount", dismount_row},
    {"mounted", mounted_row},
    {"face", face_row},
    {"attack", attack_row},
    {"retreat", retreat_row},
    {"advance", advance_row},
    {"charge", charge_row},
    {"parry", stance_row},
    {"dodge", stance_row},
    {"backstab", backstab_row},
    {"jab", [](std::string_view) { return melee_move(jab_move); }},
    {"slice", [](std::string_view) { return melee_move(slice_move); }},
    {"chop", [](std::string_view) { return melee_move(chop_move); }},
    {"thrust", [](std::string_view) { return melee_move(thrust_move); }},
    {"feint", [](std::string_view) { return melee_move(feint_move); }},
    {"shoot", shoot_row},
    {"hide", hide_row},
    {"unhide", unhide_row},
    {"help_on", help_row},
    {"help_off", help_row},
    {"soul_refused", soul_refused_row},
    {"steal_target", steal_row},
    {"select_ammunition",
     [](std::string_view) {
       select_ammunition();
       return FightEnd::prompt;
     }},
};

}  // namespace
