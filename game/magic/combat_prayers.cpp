// The prayers of a fight, and the round's hooks into them: the ball of lightning, the death strike and the divine shield.
#include <algorithm>

#include "magic/god_prayer.h"
#include "magic/religion.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Gives each god's answer to a prayer said in a fight, and holds the hooks that later spend what
// was granted. combat_pray_command hands its rows to answer_prayer, whose effects either change
// the player at once or set a flag to 2 and store an amount in the god's or shield's record. The
// hooks test for that 2, apply the stored amount and put the flag back to 1 once it is used up.
// The hit and retreat bonuses read field_prayer_active instead, so they spend prayers made outside
// the combat rows.
void naej_cul_ball(GodRecord& god) {
  god.combat_prayer_active = 2;
  god.prayer_power = platform::rand() % 10 + god.devotion / 6 + named_god_place_power(god) / 2;
}

// Takes effect at once and sets no flag. With devotion 30 and place power 8 it heals 2 + 10 + 4 =
// 16, so a player at 90 of 100 stops at 100.
void kydral_heals(GodRecord& god) {
  player.health = std::min(player.health + 2 + god.devotion / 3 + named_god_place_power(god) / 2, player.health_max);
}

void opulentus_coins(GodRecord& god) { god.combat_prayer_active = 2; }

// Returning true refuses the prayer. It sits in the slot tested after devotion, so a refusal costs
// the player no devotion.
bool no_shield_carried() {
  if (player.block > 0) return false;
  print("You need a shield equipped for this prayer to work.\n");
  return true;
}

// A second shield replaces the first, so the fight's end takes off exactly what is on.
void divine_shield_up(GodRecord& god) {
  PrayerRecord& shield = prayer_divine_shield;
  if (shield.prayer_active == 2) {
    // The old amount must leave block before it is overwritten below, or that part of the block
    // could no longer be taken off.
    player.block -= shield.prayer_amount;
    shield.prayer_amount = 1;
  }
  shield.prayer_amount += god.devotion / 10 + named_god_place_power(god) / 15;
  if (player.class_name == "Paladin") shield.prayer_amount += 2;
  // The cap falls before the wisdom share is added, so the final amount can exceed 20: capped at
  // 20 with wis_bonus 6, it ends at 20 + 2 + 3 = 25.
  if (shield.prayer_amount > 20) {
    shield.prayer_amount = 20;
    print("Your divine shield is at its maximum strength.\n");
  }
  shield.prayer_amount += 2 + player.wis_bonus / 2;
  // Block rises by exactly the stored amount, and the same field is subtracted later. Changing
  // prayer_amount while the shield is up would leave block wrong afterwards.
  player.block += shield.prayer_amount;
  shield.prayer_active = 2;
}

bool stamina_full() {
  if (player.stamina < player.stamina_max) return false;
  print("Your stamina is already full, your prayer has not been heard.\n");
  return true;
}

void fenimyr_stamina(GodRecord& god) {
  // prayer_power only carries the amount to the next line, as no flag is set. Devotion 40, place
  // power 20 and wis_bonus 3 give 1 + 10 + 5 + 6 = 22 stamina, cut off at the maximum.
  god.prayer_power = 1 + god.devotion / 4 + named_god_place_power(god) / 4 + 2 * player.wis_bonus;
  player.stamina = std::min(player.stamina + god.prayer_power, player.stamina_max);
}

void ele_aura(GodRecord& god) {
  god.combat_prayer_active = 2;
  god.prayer_power = 1 + god.devotion / 4 + named_god_place_power(god) / 4;
  religion.fear_aura_power = god.prayer_power;
  // The aura is counted in prayer_turns, while the self-fear prayer uses fear_turns, so both can
  // run side by side. Devotion 30 gives 2 + 3 = 5 turns.
  god.prayer_turns = 2 + god.devotion / 10;
}

void eloj_death_strike(GodRecord& god) {
  god.combat_prayer_active = 2;
  god.prayer_power = 5 + god.devotion / 8 + named_god_place_power(god) / 15 + player.wis_bonus;
  // The damage hook reads strike_damage, not prayer_power. Devotion 40, place power 30 and
  // wis_bonus 2 store 5 + 5 + 2 + 2 = 14.
  god.strike_damage = god.prayer_power;
}

void baelog_combat() { baelog_cleansing(PrayerForm::combat); }
void laros_combat() { laros_hiding(PrayerForm::combat); }

// The baelog, laros and sacri rows hold zeros and empty text because their last entry is a whole
// routine that tests and pays devotion itself.
constexpr GodPrayer combat_rows[] = {
    {"naej-cul", 12, 12,
     "Your prayer has been heard.\nA ball of lightning starts to gather in the air above your foe.\n", nullptr, nullptr,
     naej_cul_ball},
    {"kydral", 8, 8, "Your prayer has been heard.\nYou feel a warmth within your soul, some wounds have been healed.\n",
     nullptr, nullptr, kydral_heals},
    {"opulentus", 8, 8,
     "Your prayer to Opulentus has increased the amount of coins that will be dropped by your foe.\n", nullptr, nullptr,
     opulentus_coins},
    {"ori", 8, 8,
     "Your prayer has been heard, a deep blue glow surrounds your shield, turning it into a divine shield.\n", nullptr,
     no_shield_carried, divine_shield_up},
    {"fenimyr", 7, 7,
     "Your prayer has been heard. You feel a surge of courage and honour, some stamina has been restored.\n", nullptr,
     stamina_full, fenimyr_stamina},
    {"eliyent", 14, 14,
     "Your prayer has been heard. You feel a surge of arcane energy coursing through \nyour veins, some of your magic "
     "skills have been temporarily increased.\n",
     eliyent_prayer_still_on, nullptr, eliyent_arcane_surge},
    {"baelog", 0, 0, "", nullptr, nullptr, nullptr, baelog_combat},
    {"laros", 0, 0, "", nullptr, nullptr, nullptr, laros_combat},
    {"ele", 7, 7, "Your prayer has been heard. A wave of terror emits from you.\n", nullptr, nullptr, ele_aura},
    {"eloj", 15, 14,
     "Your prayer has been heard. You feel a cold chill as the power of death surrounds you,\nyour next attack will "
     "strike with deadly power.\n",
     nullptr, nullptr, eloj_death_strike},
    {"sacri", 0, 0, "", nullptr, nullptr, nullptr, sacri_cleansing},
};

}  // namespace

void combat_pray_command() {
  print("Which god do you pray to?\n");
  const std::string said = pray_to_text();
  prayer_pause_short();
  answer_prayer(combat_rows, said);
}

void COMBAT_PRAYER_charging() {
  if (world.gm_mode == 1) print(dye_red("COMBAT_PRAYER_charging\n"));
  if (god_naej_cul.combat_prayer_active != 2) return;
  print("The gathered ball of lightning crackles with energy building up power.\n");
  // Each call before the ball is released adds to it: with wis_bonus 5 it gains 1 + 2 = 3, so
  // three calls add 9.
  god_naej_cul.prayer_power += 1 + player.wis_bonus / 2;
}

// At most one buff is spent per call, in the order lightning, death strike, blessing. The ones
// passed over keep their flags and charges for a later call.
void COMBAT_PRAYER_damage_buffs() {
  if (world.gm_mode == 1) print(dye_red("COMBAT_PRAYER_damage_buffs\n"));
  if (god_naej_cul.combat_prayer_active == 2) {
    combat_rolls.damage_dealt += god_naej_cul.prayer_power;
    print("The gathered ball of lightning strikes your foe with a loud bang and furious force.\n");
    god_naej_cul.combat_prayer_active = 1;
  } else if (god_eloj.combat_prayer_active == 2) {
    combat_rolls.damage_dealt += god_eloj.strike_damage;
    print("Your blow has been empowered with a Death Strike from Eloj's blessing.\n");
    god_eloj.combat_prayer_active = 1;
  } else if (religion.eloj_blessing_active == 2 && god_eloj.blessing_charges > 0) {
    print(dye_grey("Your blow has been empowered with from Eloj's blessing.\n"));
    combat_rolls.damage_dealt += god_eloj.blow_damage;
    // A charge goes only when the blessing itself is used. The blow that takes the count from 1 to
    // 0 still gets its damage, then the blessing is switched off.
    god_eloj.blessing_charges -= 1;
    if (god_eloj.blessing_charges == 0) {
      print("The power of Eloj's blessing fades.\n");
      religion.eloj_blessing_active = 1;
      god_eloj.blessing_charges = 0;
    }
  }
}

void DEACTIVATE_COMBAT_PRAYERS() {
  if (world.gm_mode == 1)
    print(dye_green("DEBUG: DEACTIVATE_COMBAT_PRAYERS\n"), dye_green("DEBUG 2: DEACTIVATE_COMBAT_PRAYERS\n"));
  if (god_naej_cul.combat_prayer_active == 2) {
    god_naej_cul.combat_prayer_active = 1;
    print("\nThe gathered ball of lightning dissipates.\n");
  }
  PrayerRecord& shield = prayer_divine_shield;
  if (shield.prayer_active == 2) {
    // Must come before the reset to 1 on the next line, or only 1 point of block would be removed.
    player.block -= shield.prayer_amount;
    shield.prayer_amount = 1;
    shield.prayer_active = 1;
    print("The divine light on your shield fades.\n");
  }
}

void opulentus_coin_blessing() {
  if (player.class_name != "Cleric" || god_opulentus.combat_prayer_active != 2) return;
  // Half the loot is added first and the random part after it, so the random part is not
  // multiplied. Loot 100, devotion 40 and a roll of 5 give 150, then 165. Clearing the flag makes
  // each prayer pay once.
  fight.loot_satoshi += fight.loot_satoshi / 2;
  religion.rolln = platform::rand() % 10 + god_opulentus.devotion / 4;
  fight.loot_satoshi += religion.rolln;
  god_opulentus.combat_prayer_active = 1;
}

int fenimyr_prayer_hit_bonus() {
  GodRecord& god = god_fenimyr;
  if (god.field_prayer_active != 2) return 0;
  print(dye_grey("Fenimyr's prayer empowers your attack, increasing your chance to hit.\n"));
  // Copied before the countdown, because wearing off zeroes the field; the last turn therefore
  // still returns the full bonus.
  const int bonus = religion.strike_true_bonus;
  god.prayer_turns -= 1;
  if (god.prayer_turns <= 0) {
    god.field_prayer_active = 1;
    religion.strike_true_bonus = 0;
    print(dye_grey("The effect of Fenimyr's prayer wears off.\n"));
  }
  return bonus;
}

// The self-fear's end also ends a running aura of fear, without the aura's own line.
int ele_retreat_bonus() {
  GodRecord& god = god_ele;
  // The two sources add up: devotion 30 with a blessing use left gives 10, and a self-fear bonus
  // of 7 makes 17. Each source spends one of its own uses or turns per call.
  int bonus = 0;
  if (god.blessing_uses > 0) {
    print(dye_grey("Your prayer to Ele provides a bonus to retreating.\n"));
    bonus += god.devotion / 3;
    god.blessing_uses -= 1;
  }
  if (god.field_prayer_active == 2 && god.fear_turns > 0) {
    bonus += religion.self_fear_bonus;
    god.fear_turns -= 1;
    if (god.fear_turns <= 0) {
      god.field_prayer_active = 1;
      god.prayer_turns = 0;
      print(dye_grey("Your prayer of self-fear has worn off.\n"),
            dye_grey("You no longer feel confident in retreating.\n"));
    }
  }
  return bonus;
}
