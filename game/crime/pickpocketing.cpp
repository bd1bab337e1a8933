// Stalking and pickpocketing townsfolk: the two rolls against a person's perception and alertness, their outcomes and
// the reputation a loud theft costs.
#include "crime/pickpocketing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "crime/crime.h"
#include "crime/crime_links.h"
#include "crime/stalking.h"
#include "crime/stealth.h"
#include "crime/townsfolk_kinds.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"
#include "world/purse.h"
#include "world/trade_state.h"
#include "world/value_limits.h"

namespace {

// Lets a hidden player creep up on a person in the same room and then take satoshi from them. The
// stalk command must succeed first: it sets the person's stalked from 1 to 2, and the steal
// refuses any other value. Both attempts add skill and bonuses to a roll of 0 to 19, subtract the
// person's perception and alertness, wanted level, armour and guards, and compare the result with
// fixed bands. Being noticed or caught, and a successful theft, raise alertness, until at four
// times the perception both attempts are refused.
int roll(int n) { return platform::rand() % n; }

void grey(std::string_view text) { print(dye_grey(text)); }

// A person's fixed perception is kept in the record's `awareness`; what grows with each attempt is `alertness`.
int perception(const TownsfolkRecord& t) { return t.awareness; }

// A kind without a record counts as absent, so callers can ask about a guard without checking for
// null.
bool present(std::string_view kind) {
  const TownsfolkRecord* t = townsperson_of_kind(kind);
  return t != nullptr && t->townsfolk_room == world.location;
}

bool rogue_class() {
  return player.class_name == "Rogue" || player.class_name == "Thief" || player.class_name == "Assassin";
}

bool in_a_town() { return world.zone == "town of tenate" || world.zone == "town of orlan"; }

// The steps add up as the night goes on. Outdoors 23:00 gives 3, 1:00 gives 2 + 1 + 1 = 4 and 5:00
// gives 1; indoors 23:00 gives 1 and 1:00 gives 2. From 6:00 until 22:00 the bonus is 0.
int hour_bonus() {
  const int h = calendar.clock_hours;
  // As with hidden and stalked, 1 stands for no and 2 for yes, so 1 here means outdoors.
  const bool outdoors = crime_links().inside_building() == 1;
  int bonus = 0;
  if (outdoors) {
    if (h >= 22) bonus += 3;
    if (h < 2) bonus += 2;
  } else if (h >= 22) {
    bonus += 1;
  }
  if (h < 4) bonus += 1;
  if (h < 6) bonus += 1;
  return bonus;
}

// Each guard in the room: the stalk's and the steal's own penalties.
int guard_penalty(int town_guard, int night_watchman, int castle_guard) {
  return (present("town guard") ? town_guard : 0) + (present("night watchman") ? night_watchman : 0) +
         (present("castle guard") ? castle_guard : 0);
}

void debug(ColouredText (*dye)(std::string_view), std::string_view label, int value) {
  if (world.gm_mode == 1) print(dye(std::string(label) + std::to_string(value) + "\n"));
}

// Also cuts alertness back to the limit, so it cannot stay above it. With perception 38 the limit
// is 152: 160 becomes 152 and is refused, 151 passes. A perception of 0 refuses anyone whose
// alertness is not negative.
bool extremely_alert(TownsfolkRecord& t) {
  if (t.alertness < 4 * perception(t)) return false;
  t.alertness = 4 * perception(t);
  return true;
}

void drop_current_stalk() {
  for (TownsfolkRecord& t : townsfolk)
    if (t.stalked == 2) t.stalked = 1;
}

void move_closer_text() {
  print("Attempting to move closer.");
  // Only the length of the wait depends on this roll, as the attempt's result is settled before
  // the text starts. It is still a draw, so it comes second in a queue of rolls.
  const int pace = roll(5);
  const int extra = pace == 3 ? 1 : pace == 4 ? 2 : 0;
  for (int i = 0; i < 3 + extra; ++i) {
    timed_pause(1);
    print(".");
  }
  timed_pause(1);
  print(".\n");
}

void town_perception_bonus() {
  if (in_a_town()) stealth.enemy_perception += 4;
}

// For a warrior with no skills at noon in a village, facing perception 2 and alertness 1 with a
// wanted level of 1, a roll of 15 gives 12 and succeeds. The wanted level costs nothing there,
// since 1 / 2 is 0.
void stalk_chance(TownsfolkRecord& t) {
  if (extremely_alert(t)) {
    print(dye_light_red("Your target is extremely alert! You can't stalk the " + t.townsfolk_kind +
                        " anymore until tomorrow.\n"));
    return;
  }
  int r = roll(20) + player.skill_sneak + 2 * player.dex_bonus + t.times_studied;
  debug(dye_light_aqua, "DEBUG: Stalk chance Initial: ", r);
  // A rogue class keeps the whole skill and adds the guild rank. With a skill of 30 a Paladin
  // keeps 20 of it and other classes 15.
  if (rogue_class()) r += static_cast<int>(guilds.rogue_rank);
  else r -= player.class_name == "Paladin" ? player.skill_sneak / 3 : player.skill_sneak / 2;
  debug(dye_light_aqua, "DEBUG: Stalk chance AFTER penalties 1: ", r);
  r -= perception(t) + t.alertness;
  debug(dye_light_aqua, "npc perception = ", perception(t));
  debug(dye_light_aqua, "npc aware = ", t.alertness);
  lookup_wanted_zone();
  r -= wanted_levels.wanted_zone / 2 + player.armour;
  debug(dye_light_aqua, "DEBUG: Stalk chance AFTER penalties 2: ", r);
  r -= guard_penalty(6, 10, 20);
  debug(dye_light_aqua, "DEBUG: Stalk chance AFTER penalties 3: ", r);
  r += hour_bonus();
  if (in_a_town()) r -= 4;
  debug(dye_light_aqua, "DEBUG: Stalk chance AFTER penalties FINAL: ", r);
  move_closer_text();
  debug(dye_light_aqua, "DEBUG: Stalk chance FINAL: ", r);
  if (r >= 12) {
    stealth.enemy_perception = perception(t);
    town_perception_bonus();
    crime_links().train_sneak();
    grey("You silently move close to the " + t.townsfolk_kind + ".\n");
    // Has to run before the new target is set to 2, or it would clear that mark too. It keeps a
    // single person stalked at a time.
    drop_current_stalk();
    t.stalked = 2;
  } else if (r >= 7) {
    grey("You fail to move closer, but were not noticed.\n");
  } else {
    grey("You were noticed trying to move closer!\nYou come out of hiding as your victim notices you.\n");
    print("The ", t.townsfolk_kind, " glances at you: ", dye_light_aqua("\"Hey! What are you doing?\"\n"));
    t.stalked = 1;
    world.hidden = 1;
    t.alertness += 2;
    wanted_levels.crime_severity = 1;
    add_crime();
  }
}

// The number of dots is a roll of 0 to 10, less one for each threshold the skill exceeds, but at
// least 3. With a skill of 100 and a roll of 10, the thresholds 90, 60 and 30 leave 7.
void steal_attempt_text() {
  print("Attempting to steal.");
  int n = roll(11);
  for (int above : {150, 120, 90, 60, 30})
    if (player.skill_stealing > above) --n;
  const int dots = std::max(n, 3);
  for (int i = 1; i <= dots; ++i) {
    timed_pause(1);
    print(i == dots ? ".\n" : ".");
  }
}

// The satoshi taken, for the success line; none when the purse cannot hold them, and nothing is taken.
std::optional<int> pickpocket_satoshi(const TownsfolkRecord& t) {
  // A nobleman of perception 38 in a town, with rolls of 5 and 3, yields 1 + 5 + 3 + 38 / 4 = 18.
  int amount = 1 + roll(6);
  if (in_a_town()) amount += roll(4);
  amount += perception(t) / 4;
  // A negative amount would turn into a huge unsigned number, hence the floor of 0. Crediting
  // comes first, so a purse that refuses brings no experience either.
  if (!credit_satoshi(static_cast<std::uint64_t>(std::max(amount, 0)))) return std::nullopt;
  gain_experience(static_cast<std::int64_t>(amount * 1.5));
  crime_links().check_level_up();
  return amount;
}

// Every caught "Thief!" rouses the guards standing by, the highest of them first.
void thief_guards(TownsfolkRecord& t) {
  print("The ", t.townsfolk_kind, " shouts: ", dye_light_aqua("\"Thief! Guards!\"\n"));
  theft_reputation_loss();
  t.stalked = 1;
  t.alertness += 5;
  world.hidden = 1;
  wanted_levels.crime_severity = 2;
  add_crime();
  // Only the highest guard present counts. The crime is first added at severity 2 and then again
  // with the raise on top, at 12, 10 or 8.
  const int raise = present("castle guard") ? 10 : present("night watchman") ? 8 : present("town guard") ? 6 : 0;
  if (raise > 0) {
    wanted_levels.crime_severity += raise;
    add_crime();
    guard_check();
  }
  print("The ", t.townsfolk_kind, " quickly moves out of the area.\n");
  t.townsfolk_room = "nowhere";
}

// The roll is drawn before the refusals, so a refused attempt uses one up too. A result of 16 or
// more steals, 9 to 15 fails unnoticed, 5 to 8 draws a shout, and 4 or less calls the guards.
void steal_chance(TownsfolkRecord& t) {
  int r = roll(20) + player.skill_stealing + 2 * player.dex_bonus;
  if (extremely_alert(t)) {
    print(dye_light_red("Your target is extremely alert! You can't steal anymore from the " + t.townsfolk_kind +
                        " until tomorrow.\n"));
    return;
  }
  if (wanted_levels.wanted_level_global > 100) wanted_levels.wanted_level_global = 100;
  if (wanted_levels.wanted_level_global == 100) {
    grey(
        "Your wanted level is at the maximum, so stealing from people is very difficult for you now. \n"
        "You should try to lay low for a while and let your wanted level decrease before attempting to steal again.\n");
    return;
  }
  debug(dye_blue, "DEBUG: Steal chance Initial: ", r);
  if (rogue_class()) r += static_cast<int>(guilds.rogue_rank);
  else r -= player.class_name == "Paladin" ? player.skill_stealing / 6 : player.skill_stealing / 2;
  debug(dye_blue, "DEBUG: Steal chance AFTER class penalties: ", r);
  r -= perception(t) + t.alertness;
  debug(dye_blue, "DEBUG: Steal chance AFTER awareness penalties: ", r);
  lookup_wanted_zone();
  r -= wanted_levels.wanted_zone + static_cast<int>(player.armour * 1.5);
  debug(dye_blue, "DEBUG: Steal chance AFTER armour penalties: ", r);
  r -= guard_penalty(6, 10, 18);
  if (in_a_town()) r -= 4;
  debug(dye_blue, "DEBUG: Steal chance AFTER penalties: ", r);
  r += t.times_studied;
  // A use is spent whether or not the theft succeeds, but a refusal above returns before it is
  // touched. A devotion of 23 adds 4.
  if (god_laros.blessing_uses > 0) {
    grey("The blessing of Laros is upon you.\n");
    r += god_laros.devotion / 5;
    god_laros.blessing_uses -= 1;
  }
  r += hour_bonus();
  steal_attempt_text();
  debug(dye_blue, "DEBUG: Steal chance FINAL: ", r);
  if (r >= 16) {
    const std::optional<int> taken = pickpocket_satoshi(t);
    if (!taken) {
      grey("Your purse cannot hold that much more, so you leave their coins where they are.\n");
      return;
    }
    print(dye_grey("You successfully steal "), *taken, dye_grey(" satoshi.\n"));
    // Taken before alertness grows by 2, so it holds the values this attempt was made against.
    stealth.enemy_perception = t.alertness + perception(t);
    town_perception_bonus();
    crime_links().train_stealing();
    t.alertness += 2;
    return;
  }
  if (r >= 9) {
    grey("You fail to steal anything, but were not caught\n");
    return;
  }
  grey("You were caught trying to steal!\nYou come out of hiding as your victim notices you.\n");
  if (r <= 4) return thief_guards(t);
  print("The ", t.townsfolk_kind, " shouts: ", dye_light_aqua("\"Eh, what you tryin' to do?\"\n"));
  t.stalked = 1;
  t.alertness += 3;
  world.hidden = 1;
  wanted_levels.crime_severity = 2;
  add_crime();
}

struct ReputationRow {
  std::string_view zone;
  // A pointer to member, applied to town_reputations with .*, lets one loop reach each place's own
  // field.
  int TownReputations::*reputation;
};

// By the rooms' own zone names, which the towns and villages carry.
constexpr auto reputation_rows = std::to_array<ReputationRow>({
    {"thornwick village", &TownReputations::thornwick_reputation},
    {"town of tenate", &TownReputations::tenate_reputation},
    {"town of orlan", &TownReputations::orlan_reputation},
    {"yarom village", &TownReputations::yarom_reputation},
    {"dengin village", &TownReputations::dengin_reputation},
    {"esora village", &TownReputations::esora_reputation},
    {"alysi village", &TownReputations::alysi_reputation},
    {"esu trading post", &TownReputations::esu_reputation},
});

}  // namespace

// True means the words were dealt with, even by a refusal. The name is looked up before the hiding
// check, so false is returned only for a name that is no townsfolk kind.
bool stalk_townsperson_command(std::string_view name) {
  const TownsfolkTheftKind* kind = townsfolk_theft_kind(name);
  if (kind == nullptr) return false;
  if (world.hidden != 2) {
    grey("You are not hidden.\n");
    return true;
  }
  TownsfolkRecord* t = townsperson_of_kind(kind->kind);
  if (t == nullptr || t->townsfolk_room != world.location) {
    grey("That NPC is not here.\n");
    return true;
  }
  if (t->stalked == 2) {
    grey("You are already stalking " + std::string(kind->pronoun) + ".\n");
    return true;
  }
  theft_target.study_target = t;
  stalk_chance(*t);
  return true;
}

void steal_from_townsperson() {
  const std::string& name = stalk_state.stalk_target_name;
  TownsfolkRecord* t = townsfolk_theft_kind(name) ? townsperson_of_kind(name) : nullptr;
  if (t != nullptr && t->townsfolk_room != world.location) {
    // Ends the stalk, so if the person comes back the player has to stalk them again before
    // stealing.
    t->stalked = 1;
    grey("That NPC is not here.\n");
    return;
  }
  if (t == nullptr || t->stalked != 2) {
    grey("You typed something crazy, or this is an error.\n");
    return;
  }
  steal_chance(*t);
}

// The current zone's standing drops by 2, then any standing at or below 0 is raised to 1, in the
// other places too. So 5 becomes 3, 2 passes through 0 to 1, and 1 stays. A zone without a row
// loses nothing.
void theft_reputation_loss() {
  for (const ReputationRow& row : reputation_rows) {
    if (row.zone != world.zone) continue;
    int& r = town_reputations.*row.reputation;
    if (r > 1) r -= 2;
  }
  for (const ReputationRow& row : reputation_rows) {
    int& r = town_reputations.*row.reputation;
    if (r <= 0) r = 1;
  }
}
