// The spells with a combat form: the seven bolts, the death touch, and the might, speed and footing of the caster.
#include "alchemy/alchemy.h"
#include "character/training.h"
#include "magic/casting_steps.h"
#include "text/coloured_text.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/house_furniture.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Casts the spells that act in a fight, one routine per spell, each driven by its SpellRow. A cast
// tests knowledge, sets the costs, waits out the casting time, and, except for two sure bolts,
// rolls against the difficulty. Outside a fight it shows an idle effect or, for the death touch,
// refuses. In a fight a bolt only sets casting.magic_attack to 2 and closes the spell, while the
// might, speed and footing spells apply their effects and training here.
constexpr std::string_view crimson_vine = "lightly dried crimson vine";

// Gives one extra second for each threshold the fire skill is below. With limits 20 and 10, skill
// 5 adds 2 seconds, skill 15 adds 1 and skill 20 adds none.
int fire_pauses(int below_far, int below_near) {
  return (player.skill_fire < below_far ? 1 : 0) + (player.skill_fire < below_near ? 1 : 0);
}

// The bolt's attack is left for the fight's attack resolution.
void bolt_away(const SpellRow& row, int balance_loss, Hiding hiding = Hiding::usual) {
  player.mana -= row.mana_cost;
  casting.magic_attack = 2;
  close_spell(row.school, Training::plain, balance_loss, hiding);
}

}  // namespace

void cast_ignis(const SpellRow& row) {
  if (lacks_word(&MagicWordsState::word_ignis_known, no_word)) return;
  set_costs(row);
  casting_time("Casting spell.", 2 + fire_pauses(20, 10));
  // Lighting the fireplace comes before the mana test and the roll, so it can neither fizzle nor
  // be refused for low mana, and this routine charges nothing for it.
  if (!engaged() && world.location == "players house main room" && house.house_fireplace == 2) {
    print(
        "You place some wood in the fireplace and click your fingers and a spark of fire springs \nforth and flies "
        "towards the fireplace, lighting the wood that is there.\n");
    house.house_fire_lit = 2;
    return;
  }
  if (lacks_mana(row.mana_cost)) return;
  casting_roll({row.base, mage_rank() + player.skill_fire / 3});
  if (fizzles(row.mana_cost / 2)) return;
  if (!engaged()) {
    print("You utter the words whilst turning your palm upwards and sparks of fire erupt from your hand.\n");
    // The idle spark costs a flat 4 mana instead of the row's cost and returns before any attack
    // is marked.
    player.mana -= 4;
    return;
  }
  print("You raise a hand, palm outwards, and sparks of fire fly towards your foe!\n");
  bolt_away(row, 1);
}

void cast_ignis_fulmen(const SpellRow& row) {
  // The vine is only looked for here. It is used up after the roll succeeds, so a refusal or
  // fizzle leaves this routine without spending it.
  if (forage_item_count(crimson_vine) <= 0) {
    print("You do not have the correct reagents to cast this spell.\n");
    return;
  }
  if (lacks_rank(row) ||
      lacks_either(&MagicWordsState::word_ignis_known, &MagicWordsState::word_fulmen_known, no_words_all))
    return;
  set_costs(row);
  casting_time("Casting spell.", 3 + fire_pauses(30, 15));
  // The threshold is a fixed number, not the row's cost: 10 mana is refused and 11 goes on.
  if (player.mana <= 10) {
    plain_lacks_mana();
    spell_failed();
    return;
  }
  casting_roll({row.base, mage_rank() + player.skill_fire / 3});
  if (fizzles(row.mana_cost / 2)) return;
  if (!engaged()) {
    print(
        "You hold some lightly dried crimson vine in your hands and you utter the words \nwhilst turning your palm "
        "upwards and a bolt of fire shoots upwards into the air.\n");
    player.mana -= 5;
    use_forage_item(crimson_vine);
    return;
  }
  print(
      "You hold some lightly dried crimson vine in your hands and point a finger, a mini fireball flies at your "
      "enemy!\n");
  use_forage_item(crimson_vine);
  bolt_away(row, 2, Hiding::grey);
}

namespace {

// The two fulmen bolts that never fizzle: a word or fulmen, the set difficulty, four seconds and the mana.
bool sure_bolt_ready(const SpellRow& row, Word word) {
  if (lacks_either(word, &MagicWordsState::word_fulmen_known, no_words_all)) return false;
  set_costs(row);
  // These bolts make no casting_roll, so both difficulty fields are written straight from the row.
  casting.spell_base_difficulty = row.base;
  training.spell_difficulty = row.base;
  casting_time("Casting spell, 4 seconds", 4);
  // Mana is tested last, so a caster who is short of it still waits the four seconds. The caller
  // may go on only when this returns true.
  return !lacks_mana(row.mana_cost);
}

}  // namespace

void cast_myr_fulmen(const SpellRow& row) {
  if (!sure_bolt_ready(row, &MagicWordsState::word_myr_known)) return;
  if (!engaged()) {
    print(
        "You utter the words whilst turning your palm upwards and a bolt of white light tinged with gold \nshoots "
        "upwards into the air.\n");
    // The idle beam costs as much as the strike, but returns without setting an attack or closing
    // the spell.
    player.mana -= row.mana_cost;
    return;
  }
  print("You focus your mana and point a finger, a beam of light shoots at your enemy!\n");
  bolt_away(row, 2);
}

void cast_ator_fulmen(const SpellRow& row) {
  if (!sure_bolt_ready(row, &MagicWordsState::word_ator_known)) return;
  if (!engaged()) {
    print("You utter the words whilst wriggling your fingers at the ground before you.");
    trailing_dots(3);
    print("Small spikes of earth form from the ground but nothing else happens.\n");
    // A flat price for the idle cast; only a strike pays the row's cost, through bolt_away.
    player.mana -= 6;
    return;
  }
  print("You focus your mana and point a finger");
  trailing_dots(3);
  print("a sharpened spike of solid earth flies at your enemy!\n");
  bolt_away(row, 2);
}

namespace {

// The draining bolts: shadow that feeds mana, light that feeds health.
struct DrainBolt {
  Word second_word;
  bool mana_test_first;  // rosal refuses before its casting time, lardyk after it
  // A member pointer, so the shared routine reads the skill of whichever player is current when
  // the spell is cast.
  int PlayerRecord::*skill;
  bool caster_share;
  std::string_view idle;
  std::string_view strike;
};

// clang-format off
constexpr DrainBolt shadow_drain{
    &MagicWordsState::word_rosal_known, true, &PlayerRecord::skill_fire, false,
    "You clench your fist in the air before you and you feel the\n power well up and tendrils of shadow crawl over "
    "your hand.\nAnd then with nowhere to focus the energy it fades into the air.\n",
    "You clench your fist before you and aim it at your foe. You feel the power well up and tendrils of \nshadow crawl "
    "over your hand. And then the black energy strikes forward into your foe\n"};

constexpr DrainBolt light_drain{
    &MagicWordsState::word_lardyk_known, false, &PlayerRecord::skill_holy, true,
    "You clench your fist in the air before you and you feel the\n power well up and tendrils of light crawl over your "
    "hand.\nAnd then with nowhere to focus the energy it fades into the air.\n",
    "You clench your fist before you and aim it at your foe. You feel the power well up and tendrils of \nlight crawl "
    "over your hand. And then the white energy strikes forward into your foe.\n"};
// clang-format on

// The refusal wants mana above the cost less one, as both bolts test it.
bool drain_lacks_mana(const SpellRow& row) {
  // For whole numbers this is the same as having at least the cost: at cost 20, 20 mana passes and
  // 19 is refused.
  if (player.mana > row.mana_cost - 1) return false;
  refuse_for_mana();
  return true;
}

// Exactly one of the two mana tests below runs, chosen by mana_test_first. Both must stay behind
// that flag to keep the refusal on the right side of the casting time.
void cast_drain_bolt(const SpellRow& row, const DrainBolt& bolt) {
  if (lacks_rank(row) || lacks_either(&MagicWordsState::word_tasin_known, bolt.second_word, no_words_all)) return;
  set_costs(row);
  if (bolt.mana_test_first && drain_lacks_mana(row)) return;
  casting_time("Casting spell, 4 seconds", 4);
  if (!bolt.mana_test_first && drain_lacks_mana(row)) return;
  // A third of the chosen skill joins the mage rank: rank 4 and skill 30 give 14.
  casting_roll({row.base, mage_rank() + player.*bolt.skill / 3, true, 8, bolt.caster_share});
  if (fizzles(row.mana_cost / 2)) return;
  if (!engaged()) {
    print(bolt.idle);
  } else {
    print(bolt.strike);
    casting.magic_attack = 2;
  }
  // Mana and the closing steps are shared by both branches, so an idle cast costs the full price
  // too; only magic_attack depends on being in a fight.
  player.mana -= row.mana_cost;
  close_spell(row.school, Training::plain, 2);
}

}  // namespace

void cast_tasin_rosal(const SpellRow& row) { cast_drain_bolt(row, shadow_drain); }
void cast_tasin_lardyk(const SpellRow& row) { cast_drain_bolt(row, light_drain); }

void cast_sircas_lardyk(const SpellRow& row) {
  if (lacks_rank(row) ||
      lacks_either(&MagicWordsState::word_sircas_known, &MagicWordsState::word_lardyk_known, no_words_all))
    return;
  set_costs(row);
  casting_time("Casting spell, 3 seconds", 4);
  if (lacks_mana(row.mana_cost)) return;
  // Success costs 10 health, so 9 or less is turned away before the roll and the payment cannot
  // push health below zero.
  if (player.health <= 9) {
    print("You try to focus your spell, but you do not have health and nothing happens.\n");
    spell_failed();
    return;
  }
  // Both guild ranks count here: mage rank 5, cleric rank 3 and holy skill 30 add 5 + 3 + 10 = 18.
  casting_roll({row.base, mage_rank() + cleric_rank() + player.skill_holy / 3});
  // The miss is handled by hand rather than through fizzles, because it takes health as well as
  // mana: 12 mana and 5 health, half the health a success costs.
  if (casting.spell_roll < training.spell_difficulty) {
    print("You feel life force start to drain from your body");
    trailing_dots(3);
    print("but then it fades and nothing happens.\n");
    player.mana -= 12;
    player.health -= 5;
    spell_failed();
    return;
  }
  if (!engaged()) {
    print("Some of your life force drains from your body, swirling together to form a ball before you.");
    trailing_dots(3);
    print("And then it blasts off in a random direction, thankfully hitting nothing.\n");
  } else {
    print("Some of your life force drains from your body, swirling together to form a ball before you");
    trailing_dots(3);
    print("And then it blasts off in a devastating charge towards your enemy.\n");
    // Set only in a fight. The idle ball still pays the health and mana below and closes the spell
    // in the same way.
    casting.magic_attack = 2;
  }
  player.health -= 10;
  player.mana -= row.mana_cost;
  close_spell(row.school, Training::plain, 3);
}

void cast_mortas(const SpellRow& row) {
  // Whether this spell is known is kept in its own record, where 2 means known, rather than among
  // the magic words.
  if (spell_mortas.spell_known != 2) {
    print(no_word);
    return;
  }
  if (!engaged()) {
    print("You need to be engaged with an enemy to cast this spell.\n");
    return;
  }
  // Only a distance of exactly 1 counts as melee. This and the checks above come before the costs
  // and the wait, so a refusal takes neither time nor mana.
  if (player.distance != 1) {
    print("You need to be at melee to cast this spell.\n");
    return;
  }
  set_costs(row);
  // Shadow skill shortens the wait: skill 10 takes 4 seconds, skill 30 takes 3, and 40 or more
  // takes 2.
  casting_time("You try to focus your mana.",
               2 + (player.skill_shadow < 40 ? 1 : 0) + (player.skill_shadow < 20 ? 1 : 0));
  if (player.mana < row.mana_cost) {
    print("But you do not have enough and nothing happens.\n");
    return;
  }
  // Only a Cleric draws on Eloj's devotion: 55 adds 5 to the roll bonus, and other classes add 0.
  const int devotion_share = player.class_name == "Cleric" ? god_eloj.devotion / 10 : 0;
  casting_roll({row.base, mage_rank() + player.skill_shadow / 3 + devotion_share});
  // A result of 2 means the spell fizzled. Returning here skips the recoil, the mana payment and
  // both attack flags below.
  if (spell_fizzle_text() == 2) return;
  print("You utter the word 'mortas' and your hand surges with necrotic energy as you attempt to grip your foe.\n",
        dye_grey("You suffer a small amount of recoil damage as the dark energy courses through you.\n"));
  player.mana -= row.mana_cost;
  player.health -= 2;
  casting.magic_attack = 2;
  // The spell's own flag is raised beside the general magic_attack, so this strike can be told
  // apart from the other spells.
  spell_mortas.spell_active = 2;
  close_spell(row.school, Training::plain, 2);
}

void cast_elent(const SpellRow& row) {
  if (lacks_word(&MagicWordsState::word_elent_known, no_word)) return;
  set_costs(row);
  casting_time("Casting spell, 4 seconds", 4);
  // Skill makes the spell dearer, in two steps that add up: earth 25 pays 10 more and earth 40
  // pays 20 more. set_costs has to run first, since these lines add to the cost it prepares.
  if (player.skill_earth >= 20) casting.spell_mana_cost += 10;
  if (player.skill_earth >= 40) casting.spell_mana_cost += 10;
  // Copied after the surcharges. Every later test and payment must use this value, because
  // row.mana_cost does not include them.
  const int cost = casting.spell_mana_cost;
  if (player.mana < cost) {
    print("You try to focus your mana, but you do ", dye_light_red("not have enough mana\n"),
          " and nothing happens.\n");
    spell_failed();
    return;
  }
  casting_roll({row.base, mage_rank() + player.skill_earth / 4});
  if (fizzles(cost / 2)) return;
  if (!engaged()) {
    print(
        "You hold your arms wide and utter the word and feel strength and accuracy \nwash over you and then leave.\n");
    // The idle cast costs half the raised price: a cost of 40 takes 20.
    player.mana -= cost / 2;
    return;
  }
  print("You hold your arms wide and utter the word and feel strength and accuracy flow into you.\n");
  player.mana -= cost;
  // Left at 1, unlike the bolts' 2: magic_damage is called directly below, so no spell attack is
  // left waiting.
  casting.magic_attack = 1;
  set_school(row.school);
  casting.elent_might_active = 2;
  casting.elent_might_damage = 1;
  magic_damage();
  magic_move(row.school);
  // The extra 5 applies to this one train_school call. It has to be taken off again right after,
  // or it would carry over into later training.
  training.magic_training_value += 5;
  train_school(row.school, Training::plain);
  training.magic_training_value -= 5;
  // The spell does not go through close_spell, so leaving hiding and the loss of 1 balance are
  // done here.
  leave_hiding();
  combat_rolls.balance -= 1;
}

void cast_vexar(const SpellRow& row) {
  if (lacks_word(&MagicWordsState::word_vexar_known, no_word)) return;
  set_costs(row);
  casting.vexar_stamina_cost = 12;
  // Mana and stamina are both tested before the casting time, so a refusal costs no wait.
  if (player.mana < row.mana_cost) {
    plain_lacks_mana();
    return;
  }
  // Matches the stamina cost of 12 set above; change the two together, or the payment could take
  // stamina below zero.
  if (player.stamina <= 11) {
    print("You try to focus but you do not have enough to cast this spell.\n");
    return;
  }
  casting_time("You feel the energy start to form.",
               2 + (player.skill_wind < 40 ? 1 : 0) + (player.skill_wind < 20 ? 1 : 0));
  casting_roll({row.base, mage_rank() + player.skill_wind / 3});
  // A miss takes a flat 10 mana and 6 stamina, half the stamina of a success, and leaves no speed
  // effect or training.
  if (casting.spell_roll < training.spell_difficulty) {
    print("And then it fades and nothing happens.\n");
    player.mana -= 10;
    player.stamina -= 6;
    return;
  }
  print("You utter the word 'vexar' and feel a surge of energy as your movements become faster and more agile.\n");
  player.mana -= row.mana_cost;
  player.stamina -= casting.vexar_stamina_cost;
  spell_vexar.spell_active = 2;
  // Three turns by default, also outside a fight. The fourth needs both a fight and wind skill 60,
  // so skill 59 stays at 3.
  spell_vexar.spell_turns = 3;
  set_school(row.school);
  if (engaged() && player.skill_wind >= 60) {
    print("Your mastery of wind magic allows you to move with even more speed and grace.\n");
    spell_vexar.spell_turns = 4;
  }
  magic_move(row.school);
  train_school(row.school, Training::plain);
}

void cast_ator(const SpellRow& row) {
  if (lacks_word(&MagicWordsState::word_ator_known, no_word)) return;
  set_costs(row);
  casting_time("Casting spell. ", 3);
  if (lacks_mana(row.mana_cost)) return;
  casting_roll({row.base, mage_rank() + player.skill_earth / 3, false, 10});
  if (fizzles(row.mana_cost / 2)) return;
  if (!engaged()) {
    print("You utter the words whilst weaving your hand across the ground under you.");
    trailing_dots(3);
    print("The ground seems to steady itself beneath you and you feel better balanced but nothing else happens.\n");
    // An idle cast costs a flat 9 mana and changes neither balance nor training.
    player.mana -= 9;
    return;
  }
  print(
      "You focus your mana and motion your hand in an arc above the ground.\nThe ground beneath you steadies and your "
      "balance improves.\n");
  // This spell gives balance instead of costing it, so it runs the school, move and training steps
  // itself rather than through close_spell, which takes a balance loss.
  combat_rolls.balance += 5;
  player.mana -= row.mana_cost;
  set_school(row.school);
  magic_move(row.school);
  train_school(row.school, Training::plain);
}
