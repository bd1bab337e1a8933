// Stalking and robbing creatures: the stalk, creeping closer, the theft of satoshi and the creature's attack.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "commands/command_registry.h"
#include "crime/crime.h"
#include "crime/crime_links.h"
#include "crime/loot.h"
#include "crime/pickpocketing.h"
#include "crime/stalking.h"
#include "crime/stealth.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/guards.h"
#include "world/hands.h"
#include "world/people.h"
#include "world/player.h"
#include "world/purse.h"
#include "world/value_limits.h"

// Lets a hidden player stalk a creature, creep up on it and take its satoshi, with bad rolls
// leading to discovery or a fight. A stalk takes the first creature of the kind in the room and
// starts at distance 7; each good creep takes off 3, and stealing needs 2 or less. Progress sits
// in two places that must change together: stalk_state on the creature's record and
// stalking_creature in the shared state, both 2 while stalking and 1 otherwise. Being seen also
// ends hiding, so the player has to hide and stalk again.
BRV_STATE(StalkState, stalk_state)

namespace {

int roll(int n) { return platform::rand() % n; }

// The typed names that can be stalked and the kind each picks.
struct StalkName {
  std::string_view name;
  // Handed to kind_instances, so it must be spelled as that lookup knows the kind; the short name
  // "ork" leads to "space ork" this way.
  std::string_view kind;
};
constexpr auto stalk_names = std::to_array<StalkName>({
    {"goblin", "space goblin"},
    {"space goblin", "space goblin"},
    {"forest goblin", "forest goblin"},
    {"goblin archer", "goblin archer"},
    {"undead goblin", "undead goblin"},
    {"ork", "space ork"},
    {"space ork", "space ork"},
    {"ork thug", "ork thug"},
    {"ork scout", "ork scout"},
    {"black ork", "black ork"},
    {"ork berserker", "ork berserker"},
    {"ork raider", "ork raider"},
    {"ork shaman", "ork shaman"},
    {"ork beastmaster", "ork beastmaster"},
    {"ork assassin", "ork assassin"},
    {"ork warlock", "ork warlock"},
    {"troll", "btc troll"},
    {"btc troll", "btc troll"},
    {"cave troll", "cave troll"},
    {"swamp troll", "swamp troll"},
    {"mountain troll", "mountain troll"},
    {"initiate", "initiate"},
    {"follower", "follower"},
    {"indoctrinated", "indoctrinated"},
    {"fanatic", "fanatic"},
    {"slaver", "slaver"},
    {"doomsayer", "doomsayer"},
    {"organ collector", "organ collector"},
    {"leader", "leader"},
    {"dark prophet", "dark prophet"},
    {"puppet master", "puppet master"},
    {"bandit", "bandit"},
    {"brigand", "brigand"},
    {"dark dwarf", "dark dwarf"},
    {"dark elf", "dark elf"},
    {"ogre", "ogre"},
    {"ogre brute", "ogre brute"},
    {"ogre warrior", "ogre warrior"},
    {"ogre mage", "ogre mage"},
    {"ogre warlord", "ogre warlord"},
    {"ogre king", "ogre king"},
});

// The text as typed, not the creature's own name, so after "stalk ork" the messages say "ork"
// although the record is a space ork.
const std::string& typed() { return stalk_state.stalk_target_name; }
CreatureRecord* target() { return stalk_state.stalked_creature; }

// The die gives 0 to 7 and the skill counts by whole thirds. With skill 7, dexterity bonus 2 and
// armour 1 the total runs from 0+2+2-1 = 3 to 10, so a perception of 5 is beaten by a die of 3 or
// more.
int sneak_roll() { return roll(8) + player.skill_sneak / 3 + player.dex_bonus - player.armour; }

void grey(std::string_view text) { print(dye_grey(text)); }

void stalk_attempt() {
  CreatureRecord& c = *target();
  // The caller has checked only the previous target, so this catches a newly picked record that is
  // itself already at 2.
  if (c.stalk_state == 2) {
    grey("You are already stalking the " + typed() + ".\n");
    return;
  }
  grey("You attempt to stalk the " + typed() + " without being noticed.");
  c.stalk_distance = 7;
  dotted_pause();
  // A tie goes to the creature here, while the theft roll succeeds on a tie.
  if (c.perception < sneak_roll()) {
    grey("You successfully stalk the " + typed() + " without being noticed.\n");
    c.stalk_state = 2;
    stalk_state.stalking_creature = 2;
    return;
  }
  grey("You fail to stalk the " + typed() + " without being noticed.\nYou come out of the shadows as the " + typed() +
       " sees you.\n");
  world.hidden = 1;
  c.stalk_distance = 7;
  c.stalk_state = 1;
  stalk_state.stalking_creature = 1;
  // Each way of being noticed raises readiness by its own amount: 4 for a failed stalk, 7 for a
  // failed creep and 25 for a theft that ends in an attack.
  c.readiness += 4;
}

// Townsfolk get the first chance at the name, and the creature table is read only when that
// command declines it. A current stalk must be stopped first, because only one creature is
// remembered.
void stalk_monster_command(std::string_view name) {
  if (world.hidden == 1) {
    grey("You are not hidden.\n");
    return;
  }
  if (target() && target()->stalk_state == 2) {
    print(dye_grey("You are already stalking a " + typed() + ".\nType "), dye_yellow("stop stalk"),
          dye_grey(" to stop stalking the " + typed() + ".\n"));
    return;
  }
  if (stalk_townsperson_command(name)) return;
  for (const StalkName& s : stalk_names) {
    if (s.name != name) continue;
    for (CreatureRecord& r : kind_instances(s.kind)) {
      if (r.room != world.location) continue;
      // Points at the creature's own record and owns nothing. It is set before the attempt because
      // stalk_attempt works through target().
      stalk_state.stalked_creature = &r;
      stalk_attempt();
      return;
    }
    grey("There is no " + typed() + " here.\n");
    return;
  }
  grey("You cannot stalk a " + typed() + ". Only humanoid opponents may be stalked.\n");
}

void sneak_forward_command() {
  // Both tests are needed: the pointer is null until the first stalk, and it stays set after a
  // stalk has ended.
  if (stalk_state.stalking_creature == 1 || !target()) {
    print("You are not stalking a monster, this command is only for stalking a monster.\n");
    return;
  }
  CreatureRecord& c = *target();
  if (c.stalk_state == 1) {
    print(dye_grey("You need to "), dye_yellow("stalk"),
          dye_grey(" the " + c.name + " before you can get closer to it.\n"));
    if (player.skill_sneak < 3)
      print(dye_grey("Use the command "), dye_yellow("sneak forward"),
            dye_grey(" to get closer to the " + c.name + ".\n"));
    return;
  }
  if (c.stalk_distance <= 1) {
    grey("You are already close to the " + c.name + ".\n");
    return;
  }
  grey("You attempt to get closer to the " + c.name + ".");
  dotted_pause();
  if (c.perception < sneak_roll()) {
    grey("You get closer to the " + c.name + " without being noticed.");
    dotted_pause();
    // Two good creeps are enough: 7 becomes 4, then 1. The clamp below keeps the distance from
    // falling under 1.
    c.stalk_distance -= 3;
    if (c.stalk_distance <= 1) {
      c.stalk_distance = 1;
      grey("You are now close to the " + c.name + ".\n");
    }
    // Stored before the training call, so that the shared stealth values describe this creature
    // and not an earlier attempt.
    stealth.sneak_difficulty = c.perception;
    crime_links().train_sneak();
    return;
  }
  grey("You fail to get closer to the " + c.name + " without being noticed.\nYou come out of the shadows as the " +
       c.name + " sees you.\n");
  world.hidden = 1;
  crime_links().set_stealth_roll(1);
  c.readiness += 7;
  // The distance is left as it is, since the next stalk sets it back to 7 before it is used again.
  c.stalk_state = 1;
  stalk_state.stalking_creature = 1;
}

// A goblin robbed very well may lose an item too, by the kind typed after "stalk"; 2 when an item was taken.
int steal_from_goblin_loot() {
  const std::string& name = typed();
  // The roll's range decides which outcomes a goblin can give: 0 or 1 for the space goblin, 0 to 3
  // for the archer, 0 to 4 for the undead one and always 3 for the forest goblin. The order of the
  // outcomes below must therefore stay in step with these numbers.
  if (name == "space goblin") loot_state.loot_roll = roll(2);
  if (name == "forest goblin") loot_state.loot_roll = 3;
  if (name == "goblin archer") loot_state.loot_roll = roll(4);
  if (name == "undead goblin") loot_state.loot_roll = roll(5);
  constexpr std::array<void (*)(), 5> outcomes{
      nothing_extra_stolen, steal_random_extra, [] { steal_extra("common bandages"); },
      [] { steal_extra("broken pipes or wiring"); }, [] { steal_extra("rusty dagger"); }};
  const int r = loot_state.loot_roll;
  // The roll lives in shared state and may not have been set just now, so it is checked before it
  // is used as an index.
  if (r < 0 || r >= static_cast<int>(outcomes.size())) return 1;
  outcomes[r]();
  return r == 0 ? 1 : 2;
}

// False, with nothing taken, when the purse cannot hold the creature's satoshi.
bool steal_satoshi_from_monster(CreatureRecord& c) {
  // With perception 6 the amount is 3 to 7: half the perception plus a die of 0 to 4.
  const int amount = roll(5) + c.perception / 2;
  // The purse is credited before anything else is granted, so a refusal gives no experience, no
  // message of success and no extra loot.
  if (!credit_satoshi(static_cast<std::uint64_t>(std::max(amount, 0)))) {
    grey("Your purse cannot hold that much more, so you leave the " + c.name + " its coins.\n");
    stalk_state.creature_steal_roll = 0;
    return false;
  }
  gain_experience(std::int64_t{amount} + stalk_state.stolen_item_value);
  // Counted once and then cleared; a value stored after this point adds to the experience of the
  // next theft.
  stalk_state.stolen_item_value = 0;
  grey("You steal " + std::to_string(amount) + " satoshi from the " + c.name + ".\n");
  // The extra loot needs a roll above three times the perception: at perception 3 that is 10 or
  // more. The stored roll must stay intact until this test, which is why it is cleared only
  // afterwards.
  if (3 * c.perception < stalk_state.creature_steal_roll && c.family == "goblin" && steal_from_goblin_loot() == 2)
    c.readiness += 3;
  stalk_state.creature_steal_roll = 0;
  return true;
}

// Marks both sides as fighting. The record's "yes" is what current_enemy_perception looks for, and
// engaged_with, written after start_fight, is what blocks further stealing until it is "no" again.
void stalked_monster_attacks(CreatureRecord& c) {
  grey("The " + c.name + " attacks you!\n");
  c.readiness += 25;
  c.present = 1;
  c.engaged = "yes";
  crime_links().start_fight();
  player.engaged_with = c.family;
}

void steal_from_creature() {
  // Combat is tested before the stalk, because a fight rules out stealing whatever the stalk's
  // state; the target only decides which message is shown.
  if (player.engaged_with != "no") {
    if (!target()) print("You are not stalking a monster, this command is only for stalking a monster.\n");
    else grey("You cannot steal from the " + target()->name + " while you are engaged in combat.\n");
    return;
  }
  if (stalk_state.stalking_creature == 1 || !target()) {
    grey("You are not stalking anything to steal from.\n");
    return;
  }
  CreatureRecord& c = *target();
  if (c.stalk_state == 1) {
    print(dye_grey("You need to "), dye_yellow("stalk"),
          dye_grey(" the " + c.name + " before you can steal from it.\n"));
    return;
  }
  if (c.stalk_distance > 2) {
    print(dye_grey("You need to get closer to the " + c.name + " before you can steal from it.\nUse the command "),
          dye_yellow("sneak forward"), dye_grey(" to get closer to the " + c.name + ".\n"));
    return;
  }
  grey("You attempt to steal from the " + c.name + ".");
  dotted_pause();
  stalk_state.creature_steal_roll = roll(8) + player.skill_stealing / 3 + player.dex_bonus - player.armour;
  const int p = c.perception;
  // Three outcomes from one roll. With perception 7, half is 3: a roll of 7 or more steals, 4 to 6
  // fails unseen and lets the player try again, and 3 or less brings the attack.
  if (stalk_state.creature_steal_roll >= p) {
    grey("You successfully steal from the " + c.name + " without being noticed.\n");
    // Raised before the purse is tried, so the creature grows readier even when the coins do not
    // fit.
    c.readiness += 3;
    // A full purse also skips the training below; the stalk itself goes on, as after any theft
    // that was not seen.
    if (!steal_satoshi_from_monster(c)) return;
    stealth.enemy_perception = p;
    crime_links().train_stealing();
  } else if (stalk_state.creature_steal_roll > p / 2) {
    grey("You fail to steal from the " + c.name + " without being noticed, but it does not see you.\n");
    c.readiness += 6;
  } else {
    grey("You fail to steal from the " + c.name + " without being noticed.\nYou come out of the shadows as the " +
         c.name + " sees you.\n");
    world.hidden = 1;
    crime_links().set_stealth_roll(1);
    c.stalk_state = 1;
    stalk_state.stalking_creature = 1;
    stalked_monster_attacks(c);
  }
}

// One record at 2 is enough to send "steal target" to the townsfolk theft, which thus comes before
// any stalked creature.
bool townsperson_stalked() {
  for (const TownsfolkRecord& t : townsfolk)
    if (t.stalked == 2) return true;
  return false;
}

RowResult steal_target_row(const ChainMatch&) {
  if (world.hidden == 1) {
    grey("You are not hidden.\n");
    return RowResult::done;
  }
  if (hands_free()) {
    say_hands_full();
    return RowResult::done;
  }
  if (townsperson_stalked()) {
    steal_from_townsperson();
    return RowResult::done;
  }
  steal_from_creature();
  return RowResult::done;
}

RowResult stalk_row(const ChainMatch& m) {
  // Stored as an owned copy before the command runs, because its messages read the name from the
  // shared state and later commands still need it.
  stalk_state.stalk_target_name = std::string(m.rest);
  stalk_monster_command(m.rest);
  return RowResult::done;
}

RowResult sneak_forward_row(const ChainMatch&) {
  sneak_forward_command();
  return RowResult::done;
}

RowResult stop_stalk_row(const ChainMatch&) {
  stop_stalk_command();
  return RowResult::done;
}

// The name is also left where the shaman's heal line finds the last fighter's name.
RowResult steal_help_row(const ChainMatch& m) {
  const std::string name(m.rest);
  world.initiator_type_name = name;
  print(dye_grey("You need to "), dye_yellow("hide"), dye_grey(" and "), dye_yellow("stalk " + name),
        dye_grey(" before you can steal from it.\nOnce you are succesfully stalking the " + name +
                 ", you can use the command\n"),
        dye_yellow("sneak forward"), dye_grey(" to get close enough to steal from it.\n"),
        dye_light_red("If your target is an NPC you only need to stalk and steal, no need to sneak forward!\n"),
        dye_grey("You can then use the command "), dye_yellow("steal target"),
        dye_grey(" to attempt to steal from it.\n"));
  return RowResult::done;
}

const CommandBinding bind_steal_target("steal_target", steal_target_row);
const CommandBinding bind_stalk("stalk_", stalk_row);
const CommandBinding bind_sneak_forward("sneak_forward", sneak_forward_row);
const CommandBinding bind_stop_stalk("stop_stalk", stop_stalk_row);
const CommandBinding bind_steal_help("steal_", steal_help_row);

}  // namespace

// Does nothing unless a stalk is under way, so it can be called on any move, as swimming does. The
// target pointer is kept; only its state and distance go back to their starting values.
void stop_stalk_command() {
  CreatureRecord* c = target();
  if (!c || c->stalk_state != 2) return;
  c->stalk_state = 1;
  c->stalk_distance = 7;
  stalk_state.stalking_creature = 1;
  grey("You stop stalking the " + typed() + ".\n");
}

// The same reset as stop_stalk_command but without a message, for a stalk that ends silently.
void end_stalk() {
  CreatureRecord* c = target();
  if (!c || c->stalk_state != 2) return;
  c->stalk_state = 1;
  c->stalk_distance = 7;
  stalk_state.stalking_creature = 1;
}
