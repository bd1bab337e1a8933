// The player record: attributes, identity, vitals, combat values, worn slots, resistances and money.
#pragma once

#include <cstdint>
#include <string>

// Holds the player's state as plain public fields with no methods to guard them, so the code that
// writes them must keep the rules between them. Several values form groups that have to change
// together: a worn slot with its flag and look text, a weapon move with its time, a skill with its
// progress and learning load. player.cpp defines the single instance and registers it for reset,
// which brings back the start values. Credits in satoshi go through purse.cpp, which checks the
// limit before it adds.
struct PlayerRecord {
  // Attributes, each followed by its bonus.
  int strength = 0;
  // Kept apart from strength, so a bonus can come and go without losing the base value; the same
  // holds for the five pairs below.
  int str_bonus = 0;
  int dexterity = 0;
  int dex_bonus = 0;
  int constitution = 0;
  int con_bonus = 0;
  int intelligence = 0;
  int int_bonus = 0;
  int wisdom = 0;
  int wis_bonus = 0;
  int charisma = 0;
  int char_bonus = 0;

  // Identity.
  std::string first_name = "Bob";
  std::string surname = "Mon";
  // A fresh character record has the race "angel", so this copy does not match character.race
  // until one of them is written.
  std::string race_copy = "Human";
  std::string eye_colour = "Grey";
  std::string skin_tone = "tanned";
  std::string hair_style = "long flowing";
  std::string hair_colour = "bright white";
  std::string tattoo;
  std::string spare_flag = "no";
  std::string title = "Newb";
  std::string class_name = "Traveller";
  // A number kept as text: it starts as the string "1", so it must be converted before any
  // arithmetic or numeric comparison.
  std::string age_band = "1";
  std::string gender = "Dust";

  // Vitals, progression and combat values.
  int birth_day = 0;
  // Maximum and current health both start at 0, unlike a blank creature's 8, so a default record
  // has no health until something fills it in.
  int health_max = 0;
  int health = 0;
  int attack = 0;
  int evasion = 0;
  int armour = 0;
  int shields = 0;
  int block = 0;
  int damage = 0;
  int spare_int1 = 0;
  int stamina_max = 0;
  int stamina = 0;
  int stamina_penalty = 0;
  int carryweight = 0;
  int mana = 0;
  int mana_max = 0;
  int experience = 0;
  int exp_for_next_level = 0;
  // Levels count from 1: a default player already has one while experience and the threshold for
  // the next are still 0, so comparing those two before they are set would find the threshold
  // already met.
  int level = 1;
  int stat_points = 0;
  int weapon_skill = 0;
  int weapon_weight = 0;

  // Move values of the wielded weapon: damage, then attack time in seconds.
  int jab_damage = 0;
  // Belongs to jab_damage. A change of weapon has to refresh both halves of each pair, or a move
  // would strike with one weapon's damage at another's speed.
  int jab_seconds = 0;
  int slice_damage = 0;
  int slice_seconds = 0;
  int chop_damage = 0;
  int chop_seconds = 0;
  int thrust_damage = 0;
  int thrust_seconds = 0;
  int ranged_damage = 0;
  int ranged_seconds = 0;
  int feint_damage = 0;
  int feint_seconds = 0;
  int spare_int2 = 0;
  int spare_int3 = 0;

  // Engagement and condition.
  std::string engaged_with = "no";
  int distance = 6;
  int spare_int4 = 7;
  int mount_retreat_bonus = 1;
  int drunk_counter = 0;
  int meals_since_sleep = 0;
  std::string spare_flag2 = "yes";
  std::string spare_place = "wherever";

  // Worn slots: the display name of what is there ("nothing" = empty) and its occupied flag.
  std::string worn_head = "nothing";
  // Empty is 0 here, whereas the flags in people.h use 1 for off and 2 for on, so a test written
  // for one does not fit the other. Name and flag both tell whether the slot is taken and must be
  // written together, or a slot could read "nothing" and still count as occupied.
  int worn_head_used = 0;
  std::string worn_ears = "nothing";
  int worn_ears_used = 0;
  std::string worn_neck = "nothing";
  int worn_neck_used = 0;
  std::string worn_shoulder1 = "nothing";
  int worn_shoulder1_used = 0;
  std::string worn_shoulder2 = "nothing";
  int worn_shoulder2_used = 0;
  std::string worn_back = "nothing";
  int worn_back_used = 0;
  // Unlike worn_back this holds an id, since containers of one kind can share a name, as the three
  // small pouches do. It has no flag or look text of its own, so taking the backpack off has to
  // set it back to "nothing" along with the slot.
  std::string worn_back_container = "nothing";  // instance id of the worn backpack
  std::string worn_cloak = "nothing";
  int worn_cloak_used = 0;
  std::string worn_top = "nothing";
  int worn_top_used = 0;
  std::string worn_spare = "nothing";
  int worn_spare_used = 0;
  std::string worn_body1 = "nothing";
  int worn_body1_used = 0;
  std::string worn_body2 = "nothing";
  int worn_body2_used = 0;
  std::string main_hand = "nothing";
  int main_hand_used = 0;
  std::string off_hand = "nothing";
  int off_hand_used = 0;
  std::string worn_hands = "nothing";
  int worn_hands_used = 0;
  std::string worn_waist1 = "nothing";
  int worn_waist1_used = 0;
  std::string worn_waist2 = "nothing";
  int worn_waist2_used = 0;
  std::string worn_waist3 = "nothing";
  int worn_waist3_used = 0;
  std::string worn_legs = "nothing";
  int worn_legs_used = 0;
  std::string worn_thighs = "nothing";
  int worn_thighs_used = 0;
  std::string worn_feet = "nothing";
  int worn_feet_used = 0;
  std::string worn_finger1 = "nothing";
  int worn_finger1_used = 0;
  std::string worn_finger2 = "nothing";
  int worn_finger2_used = 0;
  std::string worn_finger3 = "nothing";
  int worn_finger3_used = 0;

  // Look texts of what is worn or held, in slot order.
  std::string worn_head_text = "nothing";
  // Each text belongs to the slot of the same name above. It has to change when the slot does, or
  // a look at the player would show an item that has been taken off.
  std::string worn_ears_text = "nothing";
  std::string worn_neck_text = "nothing";
  std::string worn_shoulder1_text = "nothing";
  std::string worn_shoulder2_text = "nothing";
  std::string worn_back_text = "nothing";
  std::string worn_cloak_text = "nothing";
  std::string worn_top_text = "nothing";
  std::string worn_spare_text = "nothing";
  std::string worn_body1_text = "nothing";
  std::string worn_body2_text = "nothing";
  std::string main_hand_text = "nothing";
  std::string off_hand_text = "nothing";
  std::string worn_hands_text = "nothing";
  std::string worn_waist1_text = "nothing";
  std::string worn_waist2_text = "nothing";
  std::string worn_waist3_text = "nothing";
  std::string worn_legs_text = "nothing";
  std::string worn_thighs_text = "nothing";
  std::string worn_feet_text = "nothing";
  std::string worn_finger1_text = "nothing";
  std::string worn_finger2_text = "nothing";
  std::string worn_finger3_text = "nothing";

  // Resistances.
  int fire_resistance = 0;
  int lightning_resistance = 0;
  int wind_resistance = 0;
  int holy_resistance = 0;
  int shadow_resistance = 0;
  int poison_resistance = 0;
  int earth_resistance = 0;
  int spirit_resistance = 0;
  int chainmail_regen_total = 0;
  int chainmail_balance_bonus = 0;  // grows each round of the balance enchantment; not saved
  int training_value = 0;

  // Money.
  std::uint64_t satoshi = 0;
  // The coins are separate counts in signed ints. credit_satoshi neither reads nor limits them, so
  // the code that adds coins has to keep them in range.
  int copper = 0;
  int bronze = 0;
  int silver = 0;
  int gold = 0;
  int platinum = 0;

  // Skills, by group in the order the skill screens list them: level, progress in hundredths (0 to 99)
  // and learning load (0 to 225) of each.
  // Weapon skills.
  int skill_backstab = 0;
  // Hundredths of a level: skill_backstab 3 with progress 42 reads as 3.42. As progress stays
  // within 0 to 99, a gain that reaches 100 has to carry into the level: from 95, a gain of 10
  // gives one more level and leaves 5.
  int skill_backstab_progress = 0;
  int skill_backstab_learning = 0;
  int skill_blaster = 0;
  int skill_blaster_progress = 0;
  int skill_blaster_learning = 0;
  int skill_blunt = 0;
  int skill_blunt_progress = 0;
  int skill_blunt_learning = 0;
  int skill_daggers = 0;
  int skill_daggers_progress = 0;
  int skill_daggers_learning = 0;
  int skill_heavy_blaster = 0;
  int skill_heavy_blaster_progress = 0;
  int skill_heavy_blaster_learning = 0;
  int skill_heavy_crossbow = 0;
  int skill_heavy_crossbow_progress = 0;
  int skill_heavy_crossbow_learning = 0;
  int skill_large_axe = 0;
  int skill_large_axe_progress = 0;
  int skill_large_axe_learning = 0;
  int skill_light_crossbow = 0;
  int skill_light_crossbow_progress = 0;
  int skill_light_crossbow_learning = 0;
  int skill_longbow = 0;
  int skill_longbow_progress = 0;
  int skill_longbow_learning = 0;
  int skill_one_handed_edged = 0;
  int skill_one_handed_edged_progress = 0;
  int skill_one_handed_edged_learning = 0;
  int skill_polearms = 0;
  int skill_polearms_progress = 0;
  int skill_polearms_learning = 0;
  int skill_shortbow = 0;
  int skill_shortbow_progress = 0;
  int skill_shortbow_learning = 0;
  int skill_short_sword = 0;
  int skill_short_sword_progress = 0;
  int skill_short_sword_learning = 0;
  int skill_small_axe = 0;
  int skill_small_axe_progress = 0;
  int skill_small_axe_learning = 0;
  int skill_staff = 0;
  int skill_staff_progress = 0;
  int skill_staff_learning = 0;
  int skill_two_handed_blunt = 0;
  int skill_two_handed_blunt_progress = 0;
  int skill_two_handed_blunt_learning = 0;
  int skill_two_handed_edged = 0;
  int skill_two_handed_edged_progress = 0;
  int skill_two_handed_edged_learning = 0;
  int skill_unarmed = 0;
  int skill_unarmed_progress = 0;
  int skill_unarmed_learning = 0;
  // Defensive skills.
  int skill_evasion = 0;
  int skill_evasion_progress = 0;
  int skill_evasion_learning = 0;
  int skill_heavy_armour = 0;
  int skill_heavy_armour_progress = 0;
  int skill_heavy_armour_learning = 0;
  int skill_large_shield = 0;
  int skill_large_shield_progress = 0;
  int skill_large_shield_learning = 0;
  int skill_light_armour = 0;
  int skill_light_armour_progress = 0;
  int skill_light_armour_learning = 0;
  int skill_massive_armour = 0;
  int skill_massive_armour_progress = 0;
  int skill_massive_armour_learning = 0;
  int skill_medium_armour = 0;
  int skill_medium_armour_progress = 0;
  int skill_medium_armour_learning = 0;
  int skill_parry = 0;
  int skill_parry_progress = 0;
  int skill_parry_learning = 0;
  int skill_small_shield = 0;
  int skill_small_shield_progress = 0;
  int skill_small_shield_learning = 0;
  // General skills.
  int skill_climbing = 0;
  int skill_climbing_progress = 0;
  int skill_climbing_learning = 0;
  int skill_disarm = 0;
  int skill_disarm_progress = 0;
  int skill_disarm_learning = 0;
  int skill_first_aid = 0;
  int skill_first_aid_progress = 0;
  int skill_first_aid_learning = 0;
  int skill_forage = 0;
  int skill_forage_progress = 0;
  int skill_forage_learning = 0;
  int skill_hiding = 0;
  int skill_hiding_progress = 0;
  int skill_hiding_learning = 0;
  int skill_lockpick = 0;
  int skill_lockpick_progress = 0;
  int skill_lockpick_learning = 0;
  int skill_perception = 0;
  int skill_perception_progress = 0;
  int skill_perception_learning = 0;
  int skill_sneak = 0;
  int skill_sneak_progress = 0;
  int skill_sneak_learning = 0;
  int skill_stealing = 0;
  int skill_stealing_progress = 0;
  int skill_stealing_learning = 0;
  int skill_swimming = 0;
  int skill_swimming_progress = 0;
  int skill_swimming_learning = 0;
  int skill_fishing = 0;
  int skill_fishing_progress = 0;
  int skill_fishing_learning = 0;
  // Lore skills.
  int skill_alchemy = 0;
  int skill_alchemy_progress = 0;
  int skill_alchemy_learning = 0;
  int skill_animal_lore = 0;
  int skill_animal_lore_progress = 0;
  int skill_animal_lore_learning = 0;
  int skill_appraisal = 0;
  int skill_appraisal_progress = 0;
  int skill_appraisal_learning = 0;
  int skill_artificing = 0;
  int skill_artificing_progress = 0;
  int skill_artificing_learning = 0;
  int skill_blacksmithing = 0;
  int skill_blacksmithing_progress = 0;
  int skill_blacksmithing_learning = 0;
  int skill_farming = 0;
  int skill_farming_progress = 0;
  int skill_farming_learning = 0;
  int skill_scholarship = 0;
  int skill_scholarship_progress = 0;
  int skill_scholarship_learning = 0;
  int skill_trading = 0;
  int skill_trading_progress = 0;
  int skill_trading_learning = 0;
  int skill_woodcrafting = 0;
  int skill_woodcrafting_progress = 0;
  int skill_woodcrafting_learning = 0;
  // Magic skills.
  int skill_fire = 0;
  // A new skill in any group needs all three fields, and its place in the group should match its
  // place on the skill screens.
  int skill_fire_progress = 0;
  int skill_fire_learning = 0;
  int skill_holy = 0;
  int skill_holy_progress = 0;
  int skill_holy_learning = 0;
  int skill_earth = 0;
  int skill_earth_progress = 0;
  int skill_earth_learning = 0;
  int skill_shadow = 0;
  int skill_shadow_progress = 0;
  int skill_shadow_learning = 0;
  int skill_spirit = 0;
  int skill_spirit_progress = 0;
  int skill_spirit_learning = 0;
  int skill_wind = 0;
  int skill_wind_progress = 0;
  int skill_wind_learning = 0;
  int skill_magical_items = 0;
  int skill_magical_items_progress = 0;
  int skill_magical_items_learning = 0;
};
// One object shared by the whole program. Its strings are set up at program start, so another
// file's static initialiser must not read it: the order of initialisation between files is not
// fixed.
extern PlayerRecord player;

void construct_player(PlayerRecord& r);
