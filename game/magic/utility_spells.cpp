// The spells that act on the caster or the world: healing, shields, stone skin, stamina, light, the shadow key, the
// time, the farms and the kitten.
#include <algorithm>

#include "alchemy/alchemy.h"
#include "character/training.h"
#include "farming/farm_state.h"
#include "farming/farming.h"
#include "magic/casting.h"
#include "magic/casting_steps.h"
#include "magic/magic.h"
#include "magic/religion.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/house_furniture.h"
#include "world/lights.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Carries out spells that change the player, the world or the clock. The usual path checks the
// known word and the rank, sets the costs, waits out the casting time, checks mana and rolls; a
// fizzle then costs part of the mana, while success applies the effect, pays in full and closes
// the spell. The roll and the difficulty travel between these steps in the shared casting and
// training records, so a fizzle check is meaningful only after the roll. The weed, crop and kitten
// spells at the end make no such roll and take no mana here.
constexpr std::string_view meadowcress = "medium dried meadowcress";

// Adds its bonuses into casting.heal_base itself, so the caller must set that base afresh before
// each call or they would pile up. With base 10, a random part of 7 (its range is 0 to 7), holy
// skill 20 and an intelligence bonus of 1, the heal is 10 + 7 + 4 + 1 = 22, cut off at maximum
// health.
void heal_spell_amount() {
  casting.heal_amount = platform::rand() % 8;
  if (casting.spoken_words == "lardyk") {
    if (player.class_name == "Cleric" && cleric_rank() >= 4) casting.heal_base += cleric_rank() / 2;
    if (spell_study.lardyk_studied_today == 2) casting.heal_base += 2;
  }
  casting.heal_amount = casting.heal_base + casting.heal_amount + player.skill_holy / 5 + player.int_bonus;
  player.health = std::min(player.health + casting.heal_amount, player.health_max);
  if (world.gm_mode == 1) print(dye_purple("health restored = "), casting.heal_amount, "\n");
}

// The split fizzle of the spells that pause in the middle of it.
bool fizzles_in_pauses(int pauses, int mana_loss) {
  // A roll equal to the difficulty succeeds. Returning true means the loss and the failure are
  // already dealt with, so the caller just returns.
  if (casting.spell_roll >= training.spell_difficulty) return false;
  print("You feel the energy start to form");
  trailing_dots(pauses);
  print("and then it fades and nothing happens.\n");
  player.mana -= mana_loss;
  spell_failed();
  return true;
}

// Asks whether a fireplace is there, not whether it is burning.
bool in_house_by_the_fireplace() {
  return !engaged() && world.location == "players house main room" && house.house_fireplace == 2;
}

}  // namespace

// Running out of mana or fizzling sets casting.magic_attack to 1 before returning, which is why
// the mana check is written out here instead of using lacks_mana. Casting at full health still
// costs the full mana and trains the school.
void cast_lardyk(const SpellRow& row) {
  if (lacks_word(&MagicWordsState::word_lardyk_known, no_words_all)) return;
  set_costs(row);
  casting_time("Casting spell, 3 seconds", 3);
  if (player.mana < row.mana_cost) {
    print("You try to focus your mana, but you do ", dye_light_red("not have enough mana"), " and nothing happens.\n");
    casting.magic_attack = 1;
    return;
  }
  casting_roll({row.base, mage_rank() / 2 + cleric_rank() + player.skill_holy / 5});
  if (fizzles(row.mana_cost / 2, false)) {
    casting.magic_attack = 1;
    return;
  }
  print("You focus your mana and wave a hand over your body!\n");
  // The message is chosen before heal_spell_amount runs, because afterwards a healed player could
  // already be at maximum.
  print(player.health < player.health_max ? "Some of your wounds heal.\n"
                                          : "You are at maximum health so the spell did nothing.\n");
  // Resets the base that heal_spell_amount adds to, clearing what the last cast left there.
  casting.heal_base = 10;
  player.mana -= row.mana_cost;
  set_school(row.school);
  magic_move(row.school);
  training.spell_difficulty = casting.spell_base_difficulty;
  train_school(row.school, Training::spell_step);
  heal_spell_amount();
  leave_hiding();
  combat_rolls.balance -= 2;
}

void cast_aegert(const SpellRow& row) {
  if (lacks_word(&MagicWordsState::word_aegert_known, no_word) || lacks_rank(row)) return;
  // The reagent is checked before any time or mana is spent, but it is used up only on success, so
  // a fizzle costs half the mana and keeps the meadowcress.
  if (forage_item_count(meadowcress) <= 0) {
    print("This spell requires a reagent, you are missing it.\n");
    return;
  }
  set_costs(row);
  casting_time("Casting spell, 3 seconds", 3);
  if (lacks_mana(row.mana_cost)) return;
  const bool caster = player.class_name == "Mage" || player.class_name == "Sorcerer" || player.class_name == "Archmage";
  // Mage rank helps the roll only for the three caster classes, and cleric rank only for a Cleric;
  // other classes rely on holy skill alone.
  const int rank_share = (caster ? mage_rank() : 0) + (player.class_name == "Cleric" ? cleric_rank() : 0);
  casting_roll({row.base, rank_share + player.skill_holy / 3});
  if (fizzles(row.mana_cost / 2)) return;
  print(
      "You crumble some dried meadowcress in your fist and weave your hand in the air \nbefore you and a shimmering "
      "blue bubble forms around you!\n");
  // Sets the shield instead of adding to it, so a recast replaces what is left. Holy skill 20 and
  // mage rank 6 give 15 + 5 + 3 = 23 points.
  player.shields = 15 + player.skill_holy / 4 + mage_rank() / 2;
  print("You summon a ", player.shields, " point shield.\n");
  if (world.gm_mode == 1) print(dye_purple("magic shield = "), player.shields, "\n");
  player.mana -= row.mana_cost;
  use_forage_item(meadowcress);
  close_spell(row.school, Training::plain, 2);
}

void cast_ator_aegert(const SpellRow& row) {
  if (lacks_both(&MagicWordsState::word_aegert_known, &MagicWordsState::word_ator_known, no_words_one) ||
      lacks_rank(row))
    return;
  set_costs(row);
  casting_time("Casting spell, 2 seconds", 2);
  if (lacks_mana(row.mana_cost)) return;
  casting_roll({row.base, mage_rank() + player.skill_earth / 3, true, 8, true});
  // A fizzle costs a fixed 7 mana and returns before the armour is touched, so a stone skin
  // already on stays as it was.
  if (fizzles_in_pauses(3, 7)) return;
  print("You focus your mana and mind on the weave and power words");
  trailing_dots(3);
  print("Magic shimmers and your skin hardens.\n");
  // A recast takes the stone skin already on off first, so the hour step takes back exactly what is on.
  if (earth_shield.earth_shield_active == 2) player.armour -= earth_shield.earth_shield_amount;
  // The amount is stored because the same number must come off the armour later, even if skill or
  // rank has changed by then. Earth skill 25 and mage rank 5 give 5 + 2 = 7.
  earth_shield.earth_shield_amount = player.skill_earth / 5 + mage_rank() / 2;
  earth_shield.earth_shield_active = 2;
  earth_shield.earth_shield_until_hour = calendar.clock_hours + 1;
  player.armour += earth_shield.earth_shield_amount;
  if (world.gm_mode == 1) {
    print(dye_purple("player armour = "), player.armour, "\n");
    print(dye_purple("time till end = "), earth_shield.earth_shield_until_hour, "\n");
  }
  player.mana -= row.mana_cost;
  close_spell(row.school, Training::spell_step, 2);
}

void cast_ilnum(const SpellRow& row) {
  // Rank 3 in either guild is enough; the refusal needs both to be below 3.
  if (mage_rank() < 3 && cleric_rank() < 3) {
    print("You are not of the correct guild or high enough rank to cast this spell.\n");
    return;
  }
  if (lacks_word(&MagicWordsState::word_ilnum_known, no_words_all)) return;
  // Blowing out the fire comes before the costs and the roll, so it takes no mana or casting time
  // and cannot fizzle.
  if (in_house_by_the_fireplace()) {
    print(
        "You clench a fist towards the fireplace and then open it, releasing \na gust of wind that blows the fire "
        "out.\n");
    house.house_fire_lit = 1;
    return;
  }
  set_costs(row);
  casting_time("Casting spell, 2 seconds", 2);
  if (lacks_mana(row.mana_cost)) return;
  casting_roll({row.base, mage_rank() + player.skill_wind / 3, true, 8, true});
  if (fizzles_in_pauses(2, 6)) return;
  print("You focus your mana and wave a hand over your body");
  trailing_dots(2);
  if (player.stamina < player.stamina_max) {
    print("Some of your stamina is restored.\n");
    casting.heal_base = 7;
    // Wind skill 15 and an intelligence bonus of 1 restore 7 + 3 + 1 = 11 plus a random 0 to 7, so
    // 11 to 18, capped at the maximum. At full stamina the mana is spent all the same.
    const int restored = casting.heal_base + platform::rand() % 8 + player.skill_wind / 5 + player.int_bonus;
    player.stamina = std::min(player.stamina + restored, player.stamina_max);
  } else {
    print("You are at maximum stamina so the spell did nothing.\n");
  }
  player.mana -= row.mana_cost;
  close_spell(row.school, Training::spell_step, 2);
}

void cast_luc(const SpellRow& row) {
  if (lacks_rank(row) || lacks_word(&MagicWordsState::word_luc_known, no_words_all)) return;
  set_costs(row);
  casting_time("Casting spell, 2 seconds", 2);
  if (lacks_mana(row.mana_cost)) return;
  casting_roll({row.base, mage_rank() + player.skill_fire / 3});
  if (fizzles(row.mana_cost / 2)) return;
  print(
      "You focus your mana and hold open your palm with it facing upwards, a ball of white light appears and floats "
      "above you.\n");
  // Adds to the moves left, so repeated casts build up a longer light. Mage rank 4 and fire skill
  // 15 give 4 + 5 + 4 = 13 more.
  magic_light_moves += mage_rank() + player.skill_fire / 3 + 4;
  if (world.gm_mode == 1) print(dye_purple("magic light charges = "), magic_light_moves, "\n");
  player.mana -= row.mana_cost;
  world.light = "magical";
  close_spell(row.school, Training::spell_step, 0);
}

void cast_gonif(const SpellRow& row) {
  if (lacks_rank(row) || lacks_word(&MagicWordsState::word_gonif_known, no_words_all)) return;
  set_costs(row);
  casting_time("Casting spell, 3 seconds", 3);
  if (lacks_mana(row.mana_cost)) return;
  // The shadow key counts the armour twice.
  casting_roll({row.base, mage_rank() + player.skill_shadow / 3});
  // Has to stand between the roll and the fizzle check, since the check settles the outcome.
  armour_spell_penalty();
  if (fizzles(row.mana_cost / 2)) return;
  print(
      "You focus your mana and weave your hand in the air before you \nand a shadowy mist emerges from your finger, "
      "slowly it forms into a shadowy key.\n");
  // A recast refreshes the key: what the last one added to lockpicking is taken back first.
  if (casting.shadow_key_active == 2) player.skill_lockpick -= casting.gonif_lockpick_added;
  // The bonus is remembered so that a later cast can remove exactly this much. Shadow skill 30 and
  // mage rank 5 add 3 + 5 = 8 to lockpicking.
  casting.gonif_lockpick_added = player.skill_shadow / 10 + mage_rank();
  player.skill_lockpick += casting.gonif_lockpick_added;
  if (world.gm_mode == 1) print(dye_purple("lockping skill = "), player.skill_lockpick, "\n");
  casting.shadow_key_active = 2;
  // Charges are set, not added, so a recast fills them up to rank + 2 instead of stacking.
  casting.shadow_helper_charges = mage_rank() + 2;
  player.mana -= row.mana_cost;
  close_spell(row.school, Training::spell_step, 0);
}

void cast_capimao(const SpellRow& row) {
  if (lacks_word(&MagicWordsState::word_capimao_known, no_words_all)) return;
  // Mana acts as a threshold: at least 5 is needed, and this function subtracts none itself,
  // whether the spell works or fizzles.
  if (player.mana <= 4) {
    refuse_for_mana();
    return;
  }
  casting_roll({row.base, mage_rank() + player.skill_wind / 3, false});
  if (casting.spell_roll < training.spell_difficulty) {
    print("You feel the energy start to form");
    trailing_dots(2);
    print("and then it fades and nothing happens.\n");
    spell_failed();
    return;
  }
  print("You focus your mind whilst chanting the power word");
  trailing_dots(2);
  print("The air swirls before you and solidifies. \nInto numbers that you can read - ");
  print_time();
  close_spell(row.school, Training::spell_step, 0);
}

void cast_epoh_capimao(const SpellRow& row) {
  set_costs(row);
  if (lacks_both(&MagicWordsState::word_epoh_known, &MagicWordsState::word_capimao_known, no_words_both)) return;
  if (engaged()) {
    print("You cannot cast this spell while engaged in combat.\n");
    return;
  }
  if (player.mana < row.mana_cost) {
    print("You try to focus your mana, but you do ", dye_light_red("not have enough mana"), " and nothing happens.\n");
    return;
  }
  if (casting.epoh_used_today == 2) {
    print("You have already used this power today.\n");
    return;
  }
  // The clock is turned back by 2 hours, so an hour of 0 or 1 would go below zero. At 2 the result
  // is exactly 0.
  if (calendar.clock_hours == 0 || calendar.clock_hours == 1) {
    print("It is too late at night to use this power.\n");
    return;
  }
  casting.spell_base_difficulty = row.base;
  training.spell_difficulty = row.base;
  // Each skill is divided on its own and rounded down: three skills of 10 give 2 + 2 + 2 = 6, not
  // 7. With a random 9 and an intelligence bonus of 1 the total is 16.
  religion.rolln = platform::rand() % 15 + player.skill_shadow / 4 + player.skill_wind / 4 + player.skill_spirit / 4 +
                   player.int_bonus;
  armour_spell_penalty();
  casting_time(
      "You focus your mana and cast the spell, you feel a strange sensation as time seems to shift around "
      "you.\n",
      10);
  // Marked before the outcome is known, so a failed attempt also uses up the day's cast. The
  // refusals above return earlier and leave it available.
  casting.epoh_used_today = 2;
  // The total must be above the difficulty; a tie fails, unlike in fizzles_in_pauses, where a tie
  // succeeds.
  if (religion.rolln > training.spell_difficulty) {
    print(dye_light_green("Success! "), "You have successfully cast the spell and turned the clock back by 2 hours.\n");
    player.mana -= row.mana_cost;
    calendar.clock_hours -= 2;
  } else {
    print(dye_light_red("Failure! "), "You fail to cast the spell properly and nothing happens.\n");
    player.mana -= row.mana_cost / 2;
  }
}

// Goes through the full cast and pays the mana, but has no effect of its own. It ends by setting
// the school, without the close_spell call that other spells here finish with.
void cast_tasin(const SpellRow& row) {
  if (lacks_rank(row) || lacks_word(&MagicWordsState::word_tasin_known, no_words_all)) return;
  set_costs(row);
  casting_time("Casting spell, 2 seconds", 2);
  if (lacks_mana(row.mana_cost)) return;
  casting_roll({row.base, mage_rank() + player.skill_fire / 3});
  if (fizzles(row.mana_cost / 2)) return;
  print(
      "You focus whilst clenching your fist before you. You feel the power well up, but nothing more happens.\n And "
      "the power fades. It seems like something more is needed to use this word of power.\n");
  player.mana -= row.mana_cost;
  if (world.hidden == 2) {
    world.hidden = 1;
    print("You come out of hiding as you try to cast your spell.\n");
  }
  set_school(row.school);
}

void cast_ator_reost(const SpellRow&) {
  if (engaged()) {
    print("You cannot cast this spell while engaged in combat.\n");
    return;
  }
  if (lacks_either(&MagicWordsState::word_ator_known, &MagicWordsState::word_reost_known, no_words_both)) return;
  const int farm = farm_here();
  // A negative number means there is no farm here. Leaving at this point also keeps it from being
  // used as an index below.
  if (farm < 0) return;
  const auto& patches = farms.weed_patches[static_cast<std::size_t>(farm)];
  // Either kind of weed is enough to go on; weed_spell_choice takes over from there.
  if (patches[normal_weeds].present != 2 && patches[exoria_weeds].present != 2) {
    print("There are no weeds here.\n");
    return;
  }
  weed_spell_choice(farm);
}

void cast_ator_phio(const SpellRow&) {
  // The words are printed wherever the player stands, but crops grow only when farm_here finds a
  // farm.
  print("You utter the words of power and wave your hand over the crops in your farm and they grow a little bit.\n");
  if (const int farm = farm_here(); farm >= 0) grow_planted_crops_one_day(farm);
}

void cast_esor_halos_epoh(const SpellRow&) {
  print(
      "You utter the words of power and wave your hand over a nearby animal and it transforms into a different "
      "animal.\n");
  if (animal_kitten.townsfolk_room != world.location) return;
  // The kitten is taken away before the roll, so the three animal outcomes need not remove it and
  // the last one has to put it back.
  animal_kitten.townsfolk_room = "nowhere";
  print("The kitten in front of you transforms.");
  casting_time("", 5);
  religion.rolln = platform::rand() % 4;
  switch (religion.rolln) {
    case 0:
      print("Into a small dog.\n 'Woof! Woof!'\n");
      // This moves the one dog record here, so the dog leaves whatever room it was in; the chicken
      // and rabbit work the same way.
      animal_small_dog.townsfolk_room = world.location;
      break;
    case 1:
      print("Into a chicken. \n'Cluck! Cluck!'\n");
      animal_chicken.townsfolk_room = world.location;
      break;
    case 2:
      print("Into a rabbit. \n'Squeak! Squeak!'\n");
      animal_rabbit.townsfolk_room = world.location;
      break;
    default:
      print("The kitten in front of you stays as a kitten, the spell did not work!\n");
      animal_kitten.townsfolk_room = world.location;
      break;
  }
}
