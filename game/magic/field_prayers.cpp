// The field prayers of a Cleric outside holy places, the runner of a god's prayer row and the shared cleansings.
#include <algorithm>

#include "magic/god_prayer.h"
#include "magic/religion.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/player.h"

namespace {

// Answers prayers made outside a fight and supplies the machinery the combat prayers share.
// field_prayer reads a god's name and passes its rows to answer_prayer, which runs the checks, the
// effect and the payment in a fixed order. Lasting effects leave a flag of 2, an amount and a turn
// count in shared state for later steps to use. The cleansings and the hiding prayer bypass that
// order and handle their own devotion, with costs and targets that can depend on the PrayerForm.
void heal(int amount) { player.health = std::min(player.health + amount, player.health_max); }

void tell_time(GodRecord&) { print_time(); }
void kydral_heals(GodRecord& god) { heal(3 + god.devotion / 3 + player.wis_bonus + named_god_place_power(god) / 2); }

// Opulentus names himself before the devotion is tested; it refuses nothing.
bool opulentus_first_line() {
  print("You pray to Opulentus, the god of wealth.\n");
  return false;
}

void opulentus_appraisal(GodRecord& god) {
  // A boost still running is taken off before its amount is overwritten. Otherwise an old 5 and a
  // new 7 would raise the skill by 12 with only 7 on record to remove.
  if (god.field_prayer_active == 2) player.skill_appraisal -= religion.appraisal_boost_amount;
  god.field_prayer_active = 2;
  god.prayer_power = god.devotion / 8 + named_god_place_power(god) / 8;
  religion.appraisal_boost_amount = god.prayer_power;
  player.skill_appraisal += god.prayer_power;
  god.prayer_turns = 3;
}

// Tested after devotion but before the payment, so a refusal is free. It also means the holy
// shield is built only when none is left, never on top of another.
bool shield_already_up() {
  if (player.shields <= 0) return false;
  print("You already have a shield up, your prayer has not been heard.\n");
  return true;
}

void ori_holy_shield(GodRecord& god) {
  // Devotion 50 and place power 20 give 4 + 10 + 5 = 19, with 50 as the ceiling.
  player.shields += 4 + god.devotion / 5 + named_god_place_power(god) / 4;
  if (player.shields > 50) {
    player.shields = 50;
    print(dye_light_yellow("Your holy shield is at its maximum strength.\n"));
  }
}

void fenimyr_strike_true(GodRecord& god) {
  god.field_prayer_active = 2;
  god.prayer_power = 1 + god.devotion / 5 + named_god_place_power(god) / 5 + player.wis_bonus / 2;
  religion.strike_true_bonus = god.prayer_power;
  // fenimyr_prayer_hit_bonus takes one turn per call, so devotion 25 lasts for 1 + 2 = 3 attacks
  // that ask for the bonus.
  god.prayer_turns = 1 + god.devotion / 10;
}

void ele_self_fear(GodRecord& god) {
  god.field_prayer_active = 2;
  god.prayer_power = 1 + god.devotion / 8 + named_god_place_power(god) / 8;
  religion.self_fear_bonus = god.prayer_power;
  // Counted apart from prayer_turns, which ele_aura uses for the aura of fear. Devotion 30 gives 3
  // + 2 = 5 turns.
  god.fear_turns = 3 + god.devotion / 15;
}

void eloj_hand_of_death(GodRecord& god) {
  god.field_prayer_active = 2;
  // Devotion 45, place power 18 and wis_bonus 3 give 20 + 5 + 2 + 3 = 30, which is stored as the
  // health for a revival.
  god.prayer_power = 20 + god.devotion / 9 + named_god_place_power(god) / 9 + player.wis_bonus;
  god.revive_health = god.prayer_power;
}

void baelog_field() { baelog_cleansing(PrayerForm::field); }
void laros_field() { laros_hiding(PrayerForm::field); }

constexpr std::string_view eliyent_text =
    "Your prayer has been heard. You feel a surge of arcane energy coursing through \nyour veins, some of your magic "
    "skills have been temporarily increased.\n";

constexpr GodPrayer field_rows[] = {
    {"naej-cul", 1, 1, "Your prayer has been heard. \nNumbers swirl around you and then form into a line.\n", nullptr,
     nullptr, tell_time},
    {"kydral", 6, 6, "Your prayer has been heard.\nYou feel a warmth within your soul, some wounds have been healed.\n",
     nullptr, nullptr, kydral_heals},
    {"opulentus", 5, 5, "Your prayer to Opulentus has increased your appraisal skill temporarily.\n",
     opulentus_first_line, nullptr, opulentus_appraisal},
    {"ori", 7, 7, "Your prayer has been heard, a soft blue glow emits from your body and forms a holy shield.\n",
     nullptr, shield_already_up, ori_holy_shield},
    {"eliyent", 11, 11, eliyent_text, eliyent_prayer_still_on, nullptr, eliyent_arcane_surge},
    {"fenimyr", 4, 4,
     "Your prayer has been heard. You feel a blessing of honour and courage, your next attack will strike true.\n",
     nullptr, nullptr, fenimyr_strike_true},
    {"baelog", 0, 0, "", nullptr, nullptr, nullptr, baelog_field},
    {"laros", 0, 0, "", nullptr, nullptr, nullptr, laros_field},
    {"ele", 6, 8,
     "Your prayer has been heard. A sense of terror fills you, it will be easier \nto strategically withdraw (retreat) "
     "for a while.\n",
     nullptr, nullptr, ele_self_fear},
    {"eloj", 20, 20,
     "Your prayer has been heard. You feel a tight chill around your heart as if a hand of death has grasped it.\n",
     nullptr, nullptr, eloj_hand_of_death},
    {"sacri", 0, 0, "", nullptr, nullptr, nullptr, sacri_cleansing},
};

// The terms of one cleansing attempt. In the values used here min_devotion equals success_cost,
// which keeps a success from taking devotion below zero.
struct Cleansing {
  GodRecord* god;
  int min_devotion;
  int target;
  int fail_cost;
  int success_cost;
};

// Steps 4 to 6 of a cleansing: true when the roll reached the target; a miss has paid its cost.
bool cleansing_roll(const Cleansing& c) {
  // Gives 0 to 8. Devotion 20 adds 2 more before the god's power, and reaching the target exactly
  // is enough.
  religion.rolln = platform::rand() % 9;
  c.god->prayer_power += named_god_place_power(*c.god) / 8;
  religion.rolln += c.god->devotion / 10 + c.god->prayer_power;
  prayer_pause_short();
  if (religion.rolln >= c.target) return true;
  c.god->devotion -= c.fail_cost;
  return false;
}

void one_second_dots_pair() {
  timed_pause(1, [] { print("."); });
  timed_pause(1, [] { print(".\n"); });
}

}  // namespace

bool eliyent_prayer_still_on() {
  if (god_eliyent.field_prayer_active != 2) return false;
  print("Your previous prayer to Eliyent is still active, you cannot use it again until it wears off.\n");
  return true;
}

// Relies on eliyent_prayer_still_on having refused first: a second surge during an active one
// would overwrite the recorded amount while the skills were raised twice.
void eliyent_arcane_surge(GodRecord& god) {
  god.field_prayer_active = 2;
  religion.eliyent_skill_amount = god.prayer_power;
  change_eliyent_skills(religion.eliyent_skill_amount);
  const int rank = static_cast<int>(guilds.cleric_rank);
  // Each rank step passed adds a turn: rank 6 gives 3 turns, 7 gives 4, 13 gives 5 and 19 gives 6.
  god.prayer_turns = 3 + (rank > 6 ? 1 : 0) + (rank > 12 ? 1 : 0) + (rank > 18 ? 1 : 0);
}

void devotion_too_low() { print("Your devotion is too low, your prayer has not been heard.\n"); }

// Finds the god's number by comparing addresses, so it must be given the shared record itself; a
// copy would match nothing and return whatever was last looked up. Each match also overwrites
// religion.place_god_power.
int named_god_place_power(const GodRecord& god) {
  for (int g = 1; g <= god_count; ++g)
    if (&god_by_number(g) == &god) place_god_power_lookup(g);
  return religion.place_god_power;
}

void answer_prayer(std::span<const GodPrayer> rows, std::string_view said) {
  for (const GodPrayer& row : rows) {
    if (row.key != said) continue;
    // A whole routine replaces all the steps below, including the devotion test and the payment.
    if (row.whole != nullptr) {
      row.whole();
      return;
    }
    // This hook may print and return false to let the prayer go on, or return true to stop it,
    // even before a lack of devotion is reported.
    if (row.before != nullptr && row.before()) return;
    GodRecord& god = god_by_number(god_number(row.key));
    if (god.devotion < row.min_devotion) {
      devotion_too_low();
      return;
    }
    if (row.after != nullptr && row.after()) return;
    print(dye_light_yellow(row.text));
    row.effect(god);
    // Paid after the effect, so the effect's formulas see the devotion from before the price: with
    // 30 and a cost of 8 they work with 30, and 22 remains.
    god.devotion -= row.cost;
    return;
  }
  print("There is no god or goddess by that name.\n");
}

void field_prayer() {
  print("Which god do you pray to?\n");
  const std::string said = pray_to_text();
  prayer_pause_long();
  answer_prayer(field_rows, said);
}

void baelog_cleansing(PrayerForm form) {
  const bool field = form == PrayerForm::field;
  // In the field it needs devotion 5 and a roll of 2, costing 3 on a miss and 5 on success. In a
  // fight these become 7, 4, 4 and 7.
  const Cleansing c{&god_baelog, field ? 5 : 7, field ? 2 : 4, field ? 3 : 4, field ? 5 : 7};
  if (god_baelog.devotion < c.min_devotion) {
    devotion_too_low();
    return;
  }
  if (fight.player_poison_turns <= 0) {
    print("You are not poisoned, your prayer has not been heard.\n");
    return;
  }
  religion.poison_cleanse_target = c.target;
  if (fight.player_poison_turns >= 2) print("You are inflicted with poison. Your prayer tries to remove some of it.\n");
  if (!cleansing_roll(c)) return;
  print(
      dye_light_yellow("Your prayer has been heard. \nYou feel a warm sensation as the power of Baelog cleanses your "
                       "body of some of the poison.\n"));
  // One prayer removes one turn of poison: 3 becomes 2 and the player stays poisoned, while 1
  // becomes 0 and clears the poisoned flag below.
  fight.player_poison_turns -= 1;
  if (fight.player_poison_turns <= 0) {
    print(dye_light_yellow("You have been cleansed of the poison.\n"));
    fight.player_poisoned = 1;
    fight.player_poison_turns = 0;
  }
  god_baelog.devotion -= c.success_cost;
}

void sacri_cleansing() {
  const Cleansing c{&god_sacri, 9, 6, 6, 9};
  if (god_sacri.devotion < c.min_devotion) {
    devotion_too_low();
    return;
  }
  // A stack of 1 means no curse, so the lowest curse is 2. The test keeps the decrement below from
  // going under 1.
  if (fight.mummy_curse_stack <= 1) {
    print("You are not cursed, your prayer has not been heard.\n");
    return;
  }
  religion.curse_cleanse_target = c.target;
  print("You are inflicted with the mummy curse. Your prayer tries to remove some of it.\n");
  if (!cleansing_roll(c)) {
    print("Your prayer was not strong enough to remove any of the curse.\n");
    return;
  }
  print(
      dye_light_yellow("Your prayer has been heard. \nYou feel a warm sensation as the power of Sacri cleanses your "
                       "body of some of the curse.\n"));
  // A stack of 3 drops to 2 and the curse remains; 2 drops to 1, which ends it.
  fight.mummy_curse_stack -= 1;
  if (fight.mummy_curse_stack <= 1) print(dye_light_yellow("You have been cleansed of the mummy curse.\n"));
  god_sacri.devotion -= c.success_cost;
}

void laros_hiding(PrayerForm form) {
  const bool field = form == PrayerForm::field;
  if (world.hidden == 2) {
    print("You are already hidden, your prayer has not been heard.\n");
    return;
  }
  if (god_laros.devotion < (field ? 4 : 9)) {
    devotion_too_low();
    return;
  }
  int power = named_god_place_power(god_laros);
  // A close foe costs 5 power in a fight, so the place must give 20 instead of 15: power 18 falls
  // to 13 and the prayer fails. Field prayers ignore distance.
  if (!field && player.distance < 2) {
    print(dye_grey("Your foe is close, making it harder for the shadows to conceal you."));
    power -= 5;
    one_second_dots_pair();
  }
  if (power < (field ? 10 : 15)) {
    print("The power of Laros in this area is too low, your prayer has not been heard.\n");
    return;
  }
  print(dye_light_yellow("Your prayer has been heard. Shadows emerge from the ground to embrace and hide you."));
  one_second_dots_pair();
  world.hidden = 2;
  // The same numbers as the devotion test above, so devotion cannot go negative. The refusals all
  // return earlier and cost nothing.
  god_laros.devotion -= field ? 4 : 9;
}
