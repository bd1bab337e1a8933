// Wear of weapons, shields and armour: the worn and damaged lines, the breaks, and the shield's block.
#include "items/gear_wear.h"

#include <array>
#include <string>
#include <string_view>

#include "character/training.h"
#include "combat/combat_actions.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/fight.h"
#include "world/guild_state.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Wears down the equipment in use, one item at a time, by finding which record sits in a hand or
// on the body and taking points off its durability. The finders store that record in weapon1,
// shield1 or armour1, and the tick functions then work through that pointer, so it must be set
// before a tick is called. A tick lowers durability, prints the worn or damaged lines and, at zero
// or below, moves the record to "nowhere" and takes its effect off the player. Armour damage
// starts with the shield, whose block check can also reduce the damage taken in combat_rolls.
constexpr std::array<std::string_view, 3> letters{" 1a", " 1b", " 1c"};

// Builds ids such as "dagger 1b" and returns the first record whose location equals where, or
// null. Ids absent from the pool are skipped. The instances argument must not exceed the three
// letters, or the loop reads past the array.
template <class Pool>
auto* held_instance(Pool& pool, std::string_view kind, std::string_view where, int instances = 3) {
  for (int i = 0; i < instances; ++i) {
    auto* record = find_by_id(pool, std::string(kind) + std::string(letters[static_cast<std::size_t>(i)]));
    if (record != nullptr && record->location == where) return record;
  }
  // The cast gives the null a record pointer type, because the deduced return type must agree with
  // the return inside the loop.
  return static_cast<typename Pool::value_type*>(nullptr);
}

// The id and the printed name are kept apart because they can differ: "player dagger" finds the
// record, while the player reads "player crafted dagger".
struct WearingWeapon {
  std::string_view id_kind;
  std::string_view kind_word;
  int instances;
};

// The scimitar, broadsword and katana never wear.
constexpr std::array<WearingWeapon, 27> wearing_weapons{{
    {"farming tools", "farming tools", 3},
    {"longsword", "longsword", 3},
    {"electrified longsword", "electrified longsword", 3},
    {"rusty dagger", "rusty dagger", 3},
    {"dagger", "dagger", 3},
    {"mithril dagger", "mithril dagger", 3},
    {"elven longsword", "elven longsword", 3},
    {"hand axe", "hand axe", 3},
    {"war axe", "war axe", 3},
    {"dwarven greataxe", "dwarven great axe", 3},
    {"spear", "spear", 3},
    {"adamantine spear", "adamantine spear", 3},
    {"quarterstaff", "quarterstaff", 3},
    {"mage staff", "mage staff", 3},
    {"shortbow", "shortbow", 3},
    {"longbow", "longbow", 3},
    {"light crossbow", "light crossbow", 3},
    {"heavy crossbow", "heavy crossbow", 3},
    {"blaster", "blaster", 3},
    {"heavy blaster", "heavy blaster", 3},
    {"phase cannon", "phase cannon", 1},
    {"player dagger", "player crafted dagger", 3},
    {"player sword", "player crafted sword", 3},
    {"player small axe", "player crafted small axe", 3},
    {"player large axe", "player crafted large axe", 3},
    {"player polearm", "player crafted polearm", 3},
    {"player mace", "player crafted mace", 3},
}};

// The moduli are odds of one in that many. A block costs durability on a remainder of 1 and the
// general wear comes on a remainder of 2, so block_wear_modulus must be at least 2 and
// wear_tick_modulus at least 3 for either to happen.
struct ShieldRow {
  std::string_view kind;
  ShieldSize size;
  int block_range;
  int block_wear_modulus;
  int wear_tick_modulus;
};

// The adamantine and dragonscale kite shields continue the kite shields' steps.
constexpr std::array<ShieldRow, 8> shield_rows{{
    {"wooden buckler", ShieldSize::small, 40, 2, 3},
    {"steel buckler", ShieldSize::small, 40, 3, 4},
    {"mithril buckler", ShieldSize::small, 40, 4, 5},
    {"dwarven buckler", ShieldSize::small, 40, 5, 6},
    {"oak kite shield", ShieldSize::large, 30, 2, 3},
    {"steel kite shield", ShieldSize::large, 30, 3, 4},
    {"adamantine kite shield", ShieldSize::large, 30, 4, 5},
    {"dragonscale kite shield", ShieldSize::large, 30, 5, 6},
}};

// The rank is a pointer to a GuildState field, so one loop can read a different guild for each
// class.
struct ClassBlockTerm {
  std::string_view class_name;
  unsigned GuildState::*rank;
  unsigned divisor;
  int add;
};

constexpr std::array<ClassBlockTerm, 6> class_block_terms{{
    {"Fighter", &GuildState::fighter_rank, 4, 1},
    {"Paladin", &GuildState::paladin_rank, 3, 1},
    {"Berserker", &GuildState::berserker_rank, 5, 1},
    {"Cleric", &GuildState::cleric_rank, 3, 2},
    {"Holy Sentinel", &GuildState::holy_sentinel_rank, 2, 2},
    {"Preacher", &GuildState::preacher_rank, 4, 2},
}};

// The worn_word must equal the record's location text exactly; gloves and gauntlets use "hands",
// without the "on" of the other slots. The modulus has to stay above 2, the remainder on which
// most rows wear.
struct ArmourRow {
  std::string_view kind;
  std::string_view worn_word;
  int modulus;
  ArmourSlot slot;
};

constexpr std::array<ArmourRow, 37> armour_rows{{
    {"light body suit", "on body", 3, ArmourSlot::body},
    {"light phase helm", "on head", 5, ArmourSlot::head},
    {"heavy body suit", "on body", 4, ArmourSlot::body},
    {"heavy phase helm", "on head", 6, ArmourSlot::head},
    {"leather armour", "on body", 3, ArmourSlot::body},
    {"leather helm", "on head", 5, ArmourSlot::head},
    {"leather gloves", "hands", 5, ArmourSlot::hands},
    {"studded leather armour", "on body", 3, ArmourSlot::body},
    {"studded leather helm", "on head", 5, ArmourSlot::head},
    {"studded leather gloves", "hands", 5, ArmourSlot::hands},
    {"chainmail armour", "on body", 4, ArmourSlot::body},
    {"chainmail coif", "on head", 6, ArmourSlot::head},
    {"chainmail gloves", "hands", 6, ArmourSlot::hands},
    {"scale mail armour", "on body", 4, ArmourSlot::body},
    {"scale mail helm", "on head", 6, ArmourSlot::head},
    {"scale mail gloves", "hands", 6, ArmourSlot::hands},
    {"plate mail armour", "on body", 5, ArmourSlot::body},
    {"plate mail helm", "on head", 7, ArmourSlot::head},
    {"plate mail gauntlets", "hands", 7, ArmourSlot::hands},
    {"full plate armour", "on body", 5, ArmourSlot::body},
    {"full plate helm", "on head", 7, ArmourSlot::head},
    {"full plate gauntlets", "hands", 7, ArmourSlot::hands},
    {"dwarven full plate armour", "on body", 6, ArmourSlot::body},
    {"dwarven full plate helm", "on head", 8, ArmourSlot::head},
    {"dwarven full plate gauntlets", "hands", 8, ArmourSlot::hands},
    {"elven leather armour", "on body", 4, ArmourSlot::body},
    {"elven leather helm", "on head", 6, ArmourSlot::head},
    {"elven leather gloves", "hands", 6, ArmourSlot::hands},
    {"mithril armour", "on body", 5, ArmourSlot::body},
    {"mithril helm", "on head", 7, ArmourSlot::head},
    {"mithril gloves", "hands", 7, ArmourSlot::hands},
    {"adamantine armour", "on body", 6, ArmourSlot::body},
    {"adamantine helm", "on head", 8, ArmourSlot::head},
    {"adamantine gauntlets", "hands", 8, ArmourSlot::hands},
    {"dragonplate armour", "on body", 7, ArmourSlot::body},
    {"dragonplate helm", "on head", 9, ArmourSlot::head},
    {"dragonplate gauntlets", "hands", 9, ArmourSlot::hands},
}};

// The light body suit alone wears on a roll of 1.
int armour_wear_hit(const ArmourRow& row) { return row.kind == "light body suit" ? 1 : 2; }

// Above 60 nothing is printed, from 30 to 60 the worn line, and below 30 the damaged line. At zero
// or less the damaged line is followed by the break. It only prints; the callers carry out the
// break.
void wear_lines(std::string_view kind, int durability) {
  if (durability < 30) {
    print(dye_light_red("Your "), kind, dye_light_red(" is looking pretty damaged.\n"));
  } else if (durability <= 60) {
    print(dye_blue("Your "), kind, dye_blue(" is looking a bit worn.\n"));
  }
  if (durability <= 0) print(dye_red("With a noisy crack your "), kind, dye_red(" breaks into many pieces.\n"));
}

// The finders here go by location, so a broken record is no longer found as held or worn once this
// has run.
template <class Record>
void to_nowhere(Record& record) {
  record.location = "nowhere";
  record.second_location = "nowhere";
  record.third_location = "nowhere";
}

void train_shield(ShieldSize size) {
  if (size == ShieldSize::small) {
    train_small_shield();
  } else {
    train_large_shield();
  }
}

// Skill and class lower the roll, and a roll below player.block is a block. With small shield
// skill 50 and a Fighter of rank 8, the term is 10 + 3 = 13, so a roll of 25 out of 0 to 39
// becomes 12 and blocks if player.block is 13 or more.
void shield_block_check(const ShieldRow& row) {
  int skill_term = (row.size == ShieldSize::small ? player.skill_small_shield : player.skill_large_shield) / 5;
  int block_roll = platform::rand() % row.block_range;
  skill_term += class_shield_block_chance();
  block_roll -= skill_term;
  if (block_roll < player.block) {
    shield_block_bonus();
    train_shield(row.size);
    // This loss is silent; the worn lines and the break are left to shield_wear_tick.
    if (platform::rand() % row.block_wear_modulus == 1) shield1->durability -= 1;
  }
  // Rolled whether or not the block succeeded, so one call can train the shield skill twice and
  // take two points of durability.
  if (platform::rand() % row.wear_tick_modulus == 2) shield_wear_tick(row.kind, row.size);
}

void empty_slot(ArmourSlot slot) {
  switch (slot) {
    case ArmourSlot::body:
      player.worn_body1 = "nothing";
      player.worn_body1_used = 0;
      break;
    case ArmourSlot::head:
      player.worn_head = "nothing";
      player.worn_head_used = 0;
      break;
    case ArmourSlot::hands:
      player.worn_hands = "nothing";
      player.worn_hands_used = 0;
      break;
  }
}

}  // namespace

// Wears on one call in four. The first row found in the main hand is the only one to wear, and
// weapon1 is pointed at it first because the tick takes just the printed name.
void weapon_wear_by_name() {
  if (platform::rand() % 4 != 1) return;
  for (const WearingWeapon& row : wearing_weapons) {
    WeaponRecord* held = held_instance(weapons, row.id_kind, "in main hand", row.instances);
    if (held == nullptr) continue;
    weapon1 = held;
    weapon_wear_tick(row.kind_word);
    return;
  }
}

// Unlike weapon_wear_by_name this makes no roll: tools in the main hand wear on each call.
void farming_tools_wear() {
  WeaponRecord* tools = held_instance(weapons, "farming tools", "in main hand");
  if (tools == nullptr) return;
  weapon1 = tools;
  weapon_wear_tick("farming tools");
}

// Takes off 0 to 2 further points, so with the tick's own point farming tools lose 1 to 3 at a
// time. It relies on weapon1 already being the tools.
void farming_tools_extra_wear() {
  if (player.main_hand != "farming tools") return;
  weapon1->durability -= platform::rand() % 3;
}

// The extra farming loss comes before the lines are printed, so the message and the break both
// judge the final durability.
void weapon_wear_tick(std::string_view kind) {
  weapon1->durability -= 1;
  farming_tools_extra_wear();
  wear_lines(kind, weapon1->durability);
  if (weapon1->durability > 0) return;
  to_nowhere(*weapon1);
  // The extra loss can carry durability below zero, for example 1 - 1 - 2 = -2, so a broken weapon
  // is set back to exactly 0.
  weapon1->durability = 0;
  reset_weapon_stats();
}

// Empties the main hand and puts the figures for fighting without a weapon in place of the broken
// one's. Damage becomes the strength bonus when that is positive and 1 otherwise, so it never
// falls below 1.
void reset_weapon_stats() {
  clear_main_hand();
  player.attack = 2;
  player.weapon_skill = 0;
  player.damage = player.str_bonus > 0 ? player.str_bonus : 1;
  for (int* value : {&player.jab_damage, &player.jab_seconds, &player.slice_damage, &player.slice_seconds,
                     &player.chop_damage, &player.chop_seconds, &player.thrust_damage, &player.thrust_seconds})
    *value = 1;
  player.weapon_weight = 1;
}

// There is no early return, so each worn piece gets its own roll in the same call. A dragonplate
// helm, with modulus 9, wears on about one call in nine, a leather helm on one in five.
void armour_piece_damage() {
  shield_damage();
  for (const ArmourRow& row : armour_rows) {
    for (std::string_view letter : letters) {
      ArmourRecord* piece = find_by_id(armour_pieces, std::string(row.kind) + std::string(letter));
      if (piece == nullptr || piece->location != row.worn_word) continue;
      armour1 = piece;
      if (platform::rand() % row.modulus == armour_wear_hit(row)) armour_wear_tick(row.kind, row.slot);
    }
  }
}

// Stops at the first shield found in the off hand, so at most one shield is checked per call.
void shield_damage() {
  for (const ShieldRow& row : shield_rows) {
    ShieldRecord* held = held_instance(shields, row.kind, "in off hand");
    if (held == nullptr) continue;
    shield1 = held;
    shield_block_check(row);
    return;
  }
}

// The division drops its remainder before the fixed part is added: a Cleric of rank 7 gets 7 / 3 +
// 2 = 4. A listed class gets its fixed part even at rank 0, and other classes get 0.
int class_shield_block_chance() {
  for (const ClassBlockTerm& term : class_block_terms)
    if (player.class_name == term.class_name) return static_cast<int>(guilds.*term.rank / term.divisor) + term.add;
  return 0;
}

// Lowers the damage already stored in combat_rolls, so that figure must be set beforehand. With
// player.block at 3, a stored 10 becomes 7, or 6 for the three classes named here.
void shield_block_bonus() {
  print(dye_light_blue("You managed to block more damage with your shield.\n"));
  combat_rolls.player_damage_taken -= player.block;
  if (player.class_name == "Fighter" || player.class_name == "Paladin" || player.class_name == "Cleric")
    combat_rolls.player_damage_taken -= 1;
}

void shield_wear_tick(std::string_view kind, ShieldSize size) {
  shield1->durability -= 1;
  train_shield(size);
  wear_lines(kind, shield1->durability);
  if (shield1->durability > 0) return;
  to_nowhere(*shield1);
  clear_off_hand();
  // The shield's share leaves the player's block total only when it breaks; until then wear does
  // not weaken the block.
  player.block -= shield1->block;
  shield1->durability = 0;
}

void armour_wear_tick(std::string_view kind, ArmourSlot slot) {
  armour1->durability -= 1;
  wear_lines(kind, armour1->durability);
  if (armour1->durability > 0) return;
  to_nowhere(*armour1);
  // Undoes what the piece gave and cost: its armour value is taken off the total and its evasion
  // penalty is handed back. With 12 armour in total, losing a piece worth 5 leaves 7.
  player.armour -= armour1->armour;
  player.evasion += armour1->evasion_penalty;
  empty_slot(slot);
  armour1->durability = 0;
}
