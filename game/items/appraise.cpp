// The appraise command: the hand test, the families' name tables, and the tier texts of armour, shields and weapons.
#include <array>
#include <string>
#include <string_view>

#include "alchemy/appraisal_roll.h"
#include "character/training.h"
#include "commands/command_registry.h"
#include "items/appraise.h"
#include "text/coloured_text.h"
#include "world/armour_catalogue.h"
#include "world/gemstones.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// The leading space is part of the suffix: "dagger" and " 1a" join to the id "dagger 1a". The
// order here also sets which instance is preferred when several are held.
constexpr std::array<std::string_view, 3> letters{" 1a", " 1b", " 1c"};

bool in_a_hand(std::string_view location) { return location == "in main hand" || location == "in off hand"; }

// Walks the instances 1a, 1b, 1c and returns the first whose location is a hand. The letter
// decides, not the hand: with 1a in the off hand and 1b in the main hand, 1a is returned. The
// result is null when no instance is held, so callers must test it.
template <class Pool>
auto* first_held(Pool& pool, std::string_view id_kind) {
  for (std::string_view letter : letters) {
    auto* record = find_by_id(pool, std::string(id_kind) + std::string(letter));
    if (record != nullptr && in_a_hand(record->location)) return record;
  }
  // The cast is needed because the return type is deduced: a bare nullptr would not match the
  // pointer type of the return above.
  return static_cast<typename Pool::value_type*>(nullptr);
}

// Compares whole names, so "white robes" does not match "hooded white robes".
template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

// The three headers carry no line break, so the weapon and magic texts append one and the armour
// text starts its next label with one. The enchantment line below brings its own.
constexpr std::string_view tier1_header = "You appraise the item and discover the following;";
constexpr std::string_view tier2_header = "With your higher appraisal skill you can also determine the following;";
constexpr std::string_view tier3_header =
    "With your high appraisal skill you have determined the best you can from the item;";
constexpr std::string_view enchantment_line = "You can not determine enchantments yet, wait for a future expansion.\n";

// The steps every family shares once the item's value is known; false when the roll failed.
bool reach_a_tier(int value) {
  // The roll has to come first, since the ladder reads it from the shared appraisal state together
  // with the item's value.
  appraisal_roll_calc();
  const AppraisalTier t = appraisal_tier_ladder(appraisal.appraisal_roll, value);
  // Tier 0 is the failure. It leaves before the training reference is written, so a failed
  // appraisal leaves nothing to train from.
  if (t.tier == 0) {
    appraisal_failed();
    return false;
  }
  // The tier is stored before appraisal_timing(), which takes no argument and so can only learn it
  // from shared state.
  appraisal.appraisal_tier = t.tier;
  appraisal_timing();
  // This is still the full reference. The family's text function shrinks it through
  // train_on_success().
  training.appraisal_training_value = t.training_reference;
  return true;
}

// A success trains once, against the reference shrunk by the family's divisor.
void train_on_success(double divisor) {
  // The cast drops the fraction: a reference of 8 with divisor 2.5 gives 3.2, stored as 3. The
  // value is overwritten in place, so a second call for the same appraisal would shrink it again.
  training.appraisal_training_value = static_cast<int>(training.appraisal_training_value / divisor);
  train_appraisal();
}

// Armour pieces and shields: figures of the first instance, the durability of the first one held.
struct ArmourFigures {
  // All of these are copied from the 1a record, whichever instance the player holds.
  int armour, size, weight, evasion_penalty, value, max_durability;
  // Points into the held record rather than copying it; null means no instance was found in a
  // hand, and the durability line is then left out.
  const int* held_durability;
};

// The tiers add up: each block prints and the function returns once the reached tier is passed, so
// tier 3 shows the blocks of 1, 2 and 3. Callers come here only after reach_a_tier() succeeded,
// which means the tier is at least 1 and training is due.
void armour_tier_text(const ArmourFigures& f, int tier) {
  train_on_success(2.5);
  print(dye_light_yellow(tier1_header), "\nArmour = ", f.armour, "\nSize = ", f.size, "\n");
  if (tier < 2) return;
  print(dye_light_yellow(tier2_header), "\nWeight = ", f.weight);
  if (f.held_durability != nullptr) print("\nDurability = ", *f.held_durability);
  print("\n");
  if (tier < 3) return;
  print(dye_light_yellow(tier3_header), "\nEvasion penalty = ", f.evasion_penalty, "\nValue = ", f.value,
        "\nMax durability = ", f.max_durability, "\n");
  if (tier < 4) return;
  print(dye_light_yellow(enchantment_line));
}

// Serves both the armour and the shield pool, whose records must share these field names. The 1a
// record has to exist even when another instance is held; without it the function returns before
// any roll is made.
template <class Pool>
void appraise_armour_kind(Pool& pool, std::string_view kind) {
  const auto* first = find_by_id(pool, std::string(kind) + " 1a");
  if (first == nullptr) return;
  const auto* held = first_held(pool, kind);
  const ArmourFigures f{first->armour,
                        first->size,
                        first->weight,
                        first->evasion_penalty,
                        first->value,
                        first->max_durability,
                        held != nullptr ? &held->durability : nullptr};
  // The value of the 1a record sets the difficulty. The tier is read back from the shared state,
  // where reach_a_tier() left it.
  if (reach_a_tier(f.value)) armour_tier_text(f, appraisal.appraisal_tier);
}

struct WeaponKind {
  std::string_view typed;    // the name a hand shows
  std::string_view id_kind;  // the ids' word
  // When this is true the typed field is not compared at all; the name comes from the 1a record of
  // the id kind.
  bool renamed;              // matched against the first record's current name
};

// The id word can differ from the shown name: "player crafted sword" has ids that begin with
// "player sword". The id word must match the weapon pool's ids exactly, or first_held() finds
// nothing for that kind.
constexpr std::array<WeaponKind, 27> weapon_kinds{{
    {"rusty dagger", "rusty dagger", false},
    {"dagger", "dagger", false},
    {"mithril dagger", "mithril dagger", false},
    {"longsword", "longsword", false},
    {"electrified longsword", "electrified longsword", false},
    {"elven longsword", "elven longsword", false},
    {"spear", "spear", false},
    {"adamantine spear", "adamantine spear", false},
    {"quarterstaff", "quarterstaff", true},
    {"mage staff", "mage staff", true},
    {"hand axe", "hand axe", false},
    {"war axe", "war axe", false},
    {"dwarven greataxe", "dwarven greataxe", true},
    {"shortbow", "shortbow", false},
    {"longbow", "longbow", false},
    {"light crossbow", "light crossbow", false},
    {"heavy crossbow", "heavy crossbow", false},
    {"blaster", "blaster", false},
    {"heavy blaster", "heavy blaster", false},
    {"phase cannon", "phase cannon", false},
    {"player crafted sword", "player sword", true},
    {"player crafted small axe", "player small axe", true},
    {"player crafted large axe", "player large axe", true},
    {"player crafted polearm", "player polearm", true},
    {"player crafted mace", "player mace", true},
    {"player crafted dagger", "player dagger", true},
    {"farming tools", "farming tools", false},
}};

// A fixed kind compares its typed name. A renamed kind looks up its 1a record on each call, so a
// name changed during play is recognised at once; if that record does not exist the kind matches
// nothing.
bool names_weapon_kind(const WeaponKind& kind, std::string_view name) {
  if (!kind.renamed) return name == kind.typed;
  const WeaponRecord* first = find_by_id(weapons, std::string(kind.id_kind) + " 1a");
  return first != nullptr && first->name == name;
}

// Builds up by tier like the armour text, but each figure comes from the held record itself. The
// value waits until tier 3, together with the chop, thrust and shoot damage.
void weapon_tier_text(const WeaponRecord& w, int tier) {
  train_on_success(2.5);
  print(dye_light_yellow(std::string(tier1_header) + "\n"), "Uses the skill = ", w.skill, "\n", "Size = ", w.size, "\n",
        "Weight = ", w.weight, "\n");
  if (tier < 2) return;
  print(dye_light_yellow(std::string(tier2_header) + "\n"), "Attack = ", w.attack, "\n", "Durability = ", w.durability,
        "\n", "Jab Damage = ", w.jab_damage, "\n", "Slice Damage = ", w.slice_damage, "\n");
  if (tier < 3) return;
  print(dye_light_yellow(std::string(tier3_header) + "\n"), "Chop Damage = ", w.chop_damage, "\n",
        "Thrust Damage = ", w.thrust_damage, "\n", "Shoot Damage = ", w.shoot_damage, "\n", "Value = ", w.value, "\n");
  if (tier < 4) return;
  print(dye_light_yellow(enchantment_line));
}

void appraise_weapon_kind(const WeaponKind& kind) {
  WeaponRecord* held = first_held(weapons, kind.id_kind);
  // The hand's name matched but no record of this kind lies in a hand, so it ends without a roll
  // or a message.
  if (held == nullptr) return;
  // Set before the roll, so weapon1 points at the held weapon even when the appraisal then fails.
  weapon1 = held;
  if (reach_a_tier(held->value)) weapon_tier_text(*held, appraisal.appraisal_tier);
}

// What a magic, healing, container or lockpick appraisal shows beside size, weight and value.
struct MagicFigures {
  // Both stay 0 unless the item is a healing kind; the text prints them only under the healing
  // flag.
  int health_restored = 0;
  int stamina_restored = 0;
};

// Each name in these lists doubles as an id word: " 1a" is appended to it for the record lookup,
// so the spelling must match the pool's ids.
constexpr std::array<std::string_view, 5> healing_kinds{"healing salve", "medipack", "common bandages",
                                                        "expert bandages", "elven bandages"};
constexpr std::array<std::string_view, 3> carried_containers{"backpack", "small pouch", "large pouch"};
constexpr std::array<std::string_view, 6> weapon_holders{"small axe harness", "large axe harness", "polearm harness",
                                                         "longsword sheath",  "dagger sheath",     "holster"};
constexpr std::array<std::string_view, 3> lockpick_kinds{"simple lockpick", "apprentice lockpick", "master lockpick"};

// The member pointer lets one function print either the durability or the quality. It reads the
// lockpick in the hand, whereas size, weight and value come from the 1a record. With none held it
// prints nothing, and the caller adds the line break in either case.
void lockpick_line(std::string_view item, std::string_view label, int LockpickRecord::*field) {
  if (!listed(lockpick_kinds, item)) return;
  if (const LockpickRecord* pick = first_held(lockpicks, item)) print(label, pick->*field);
}

// Prints from the shared appraisal state that take_magic_figures() filled, so that call must come
// first. The class flags count as set at 2 and pick the extra lines: healing, container or
// lockpick. Each class shows one figure at tier 2 and a second one at tier 3.
void magic_tier_text(std::string_view item, int tier, const MagicFigures& f) {
  const AppraisalState& a = appraisal;
  train_on_success(2.5);
  print(dye_light_yellow("You appraise the " + std::string(item) + " and discover the following;\n"),
        "Size: ", a.appraised_size, "\n", "Weight: ", a.appraised_weight, "\n");
  if (tier < 2) return;
  print(dye_light_yellow(std::string(tier2_header) + "\n"), "Value: ", a.appraised_value, "\n");
  if (a.appraised_is_healing == 2) print("Health restored: ", f.health_restored, "\n");
  if (a.appraised_is_container == 2) print("Container capacity: ", a.appraised_capacity, "\n");
  if (a.appraised_is_lockpick == 2) {
    lockpick_line(item, "Durability: ", &LockpickRecord::durability);
    print("\n");
  }
  if (tier < 3) return;
  print(dye_light_yellow(std::string(tier3_header) + "\n"));
  // The cloak's record is looked up whatever the item is, and the comparison with its current name
  // decides whether the magical line is shown.
  const ClothesRecord* cloak = find_by_id(clothes, "thornwick cloak 1a");
  if (cloak != nullptr && item == cloak->name) print("Magical item = ", cloak->magical, "\n");
  if (a.appraised_is_healing == 2) print("Stamina restored: ", f.stamina_restored, "\n");
  if (a.appraised_is_container == 2) print("Container max: ", a.appraised_max, "\n");
  if (a.appraised_is_lockpick == 2) {
    lockpick_line(item, "Quality: ", &LockpickRecord::quality);
    print("\n");
  }
  // The caller asks for a fourth tier for the cloak alone, so the enchantment text below can speak
  // of it without another name test.
  if (tier < 4 || cloak == nullptr) return;
  print(dye_light_yellow("You determine the enchantments upon the cloak.\n"), "\nMagic powers = ", cloak->bonus_text,
        "\n");
}

// Works for any record with value, size and weight. The three land in the shared state, where the
// roll ladder's caller and the tier text read them.
template <class Record>
void copy_figures(const Record& r) {
  appraisal.appraised_value = r.value;
  appraisal.appraised_size = r.size;
  appraisal.appraised_weight = r.weight;
}

// The magic family's first record by name: its figures and class flag; false for a name of no such kind.
bool take_magic_figures(std::string_view item, MagicFigures& f, int& top_tier) {
  // The figures come from the 1a instance, not from the one in the hand.
  const std::string first = std::string(item) + " 1a";
  // Three tiers are the rule for this family; the cloak branch raises the limit to 4 for its
  // enchantments.
  top_tier = 3;
  if (item == "thornwick cloak") {
    const ClothesRecord* cloak = find_by_id(clothes, first);
    if (cloak == nullptr) return false;
    copy_figures(*cloak);
    top_tier = 4;
  } else if (listed(healing_kinds, item)) {
    const HealingItemRecord* h = find_by_id(healing_items, first);
    // A listed name without its record counts as unknown here, and the class flag stays unset
    // because it is written last in the branch.
    if (h == nullptr) return false;
    copy_figures(*h);
    f.health_restored = h->health_restored;
    f.stamina_restored = h->stamina_restored;
    appraisal.appraised_is_healing = 2;
  } else if (listed(carried_containers, item) || listed(weapon_holders, item)) {
    // Both pools are searched with the same id. The carried containers' pool wins if the id is in
    // both; with neither, the name is refused.
    const ContainerRecord* c = find_by_id(containers, first);
    const WeaponContainerRecord* w = find_by_id(weapon_containers, first);
    if (c != nullptr) {
      copy_figures(*c);
      // Mind the naming: the record's load becomes the "Container capacity" line, and the record's
      // capacity becomes "Container max". A pouch with load 0 therefore shows a container capacity
      // of 0.
      appraisal.appraised_capacity = c->load;
      appraisal.appraised_max = c->capacity;
    } else if (w != nullptr) {
      copy_figures(*w);
      appraisal.appraised_capacity = w->load;
      appraisal.appraised_max = w->capacity;
    } else {
      return false;
    }
    appraisal.appraised_is_container = 2;
  } else if (listed(lockpick_kinds, item)) {
    const LockpickRecord* l = find_by_id(lockpicks, first);
    if (l == nullptr) return false;
    copy_figures(*l);
    // The durability and quality are not copied here; the tier text takes them from the lockpick
    // in the hand.
    appraisal.appraised_is_lockpick = 2;
  } else {
    return false;
  }
  return true;
}

// True means the name was dealt with, even if the roll failed. False means no figures were found,
// and the caller goes on to the silent names.
bool appraise_magic_by_name(std::string_view item) {
  // This pouch has a fixed answer, so it returns before any roll, wait or training.
  if (item == "foraging pouch") {
    print(dye_light_yellow("You appraise the foraging pouch and discover the following;\n"),
          "Size: This is a magical item, its size is small and its capacity limit is unlimited.\n");
    return true;
  }
  MagicFigures figures;
  int top_tier = 3;
  // The figures come before the roll, so a name outside this family uses up no roll.
  if (!take_magic_figures(item, figures, top_tier)) return false;
  appraisal_roll_calc();
  // The value was stored by copy_figures() just before; top_tier is 4 for the cloak and 3 for the
  // rest.
  const AppraisalTier t = appraisal_tier_ladder(appraisal.appraisal_roll, appraisal.appraised_value, top_tier);
  if (t.tier == 0) {
    appraisal_failed();
    return true;
  }
  appraisal.appraisal_tier = t.tier;
  appraisal_timing();
  // Must be in place before the text call, which divides it and trains.
  training.appraisal_training_value = t.training_reference;
  magic_tier_text(item, t.tier, figures);
  return true;
}

// Known names that have nothing to show.
constexpr std::array<std::string_view, 7> silent_names{"thornwick spellbook", "quiver", "lantern",     "glow orb",
                                                       "cabinet key",         "wallet", "paper wallet"};

// General items: size and weight at tier 1, the value at tier 2, from the kind's first record.
constexpr std::array<std::string_view, 20> garments{
    "brown leather vest",  "brown leather jacket",   "black leather vest",        "black leather jacket",
    "white cotton shirt",  "blue cotton shirt",      "yellow cotton shirt",       "black cotton shirt",
    "brown leather skirt", "brown leather trousers", "black leather skirt",       "black leather trousers",
    "blue cotton skirt",   "blue cotton trousers",   "black cotton skirt",        "black cotton trousers",
    "white cotton skirt",  "white cotton trousers",  "brown leather thigh pouch", "black leather thigh pouch"};
// Footwear, garments and robes are separate lists but are looked up in the same clothes pool.
constexpr std::array<std::string_view, 8> footwear{
    "brown leather boots",       "black leather boots",       "fur-lined brown boots", "fur-lined black boots",
    "sleek black leather boots", "sleek brown leather boots", "steel sollerets",       "blackened steel sollerets"};
constexpr std::array<std::string_view, 18> robes{
    "tattered robes",   "tattered hooded robes", "bloodied black robes", "bloodied white robes",
    "white robes",      "black robes",           "blue robes",           "red robes",
    "brown robes",      "green robes",           "purple robes",         "grey robes",
    "yellow robes",     "hooded black robes",    "hooded white robes",   "hooded blue robes",
    "hooded red robes", "hooded grey robes"};
// These are matched against the records' names, not their ids, so each must equal the name in the
// gemstone pool.
constexpr std::array<std::string_view, 6> gems{"small sapphire", "small emerald", "small ruby",
                                               "small amethyst", "small topaz",   "small diamond"};
constexpr std::array<std::string_view, 8> junk{"broken wiring", "broken pipes", "bent tin cup", "worn out boot",
                                               "rusty spoon",   "animal teeth", "human skull",  "ruined animal pelt"};
constexpr std::array<std::string_view, 31> jewels{"silver leaf earrings",
                                                  "golden leaf earrings",
                                                  "small silver hoop earrings",
                                                  "small golden hoop earrings",
                                                  "small silver stud earrings",
                                                  "small golden stud earrings",
                                                  "ivory tooth earrings",
                                                  "bone hoop earrings",
                                                  "gem stud earrings",
                                                  "silver leaf necklace",
                                                  "golden leaf necklace",
                                                  "thin silver necklace",
                                                  "thin golden necklace",
                                                  "ivory tooth necklace",
                                                  "gem pendant necklace",
                                                  "plain silver ring",
                                                  "plain golden ring",
                                                  "silver amethyst solitaire ring",
                                                  "silver sapphire solitaire ring",
                                                  "silver emerald solitaire ring",
                                                  "silver ruby solitaire ring",
                                                  "silver diamond solitaire ring",
                                                  "plain iron ring",
                                                  "simple wooden ring",
                                                  "silver topaz solitaire ring",
                                                  "gold amethyst solitaire ring",
                                                  "gold sapphire solitaire ring",
                                                  "gold emerald solitaire ring",
                                                  "gold ruby solitaire ring",
                                                  "gold diamond solitaire ring",
                                                  "gold topaz solitaire ring"};

// Returns the first record in pool order with that name, wherever it lies, or null. The cast gives
// both returns the same deduced type.
template <class Pool>
const auto* first_named(const Pool& pool, std::string_view name) {
  for (const auto& record : pool)
    if (record.name == name) return &record;
  return static_cast<const typename Pool::value_type*>(nullptr);
}

// The divisor is 2 here instead of 2.5, so the same reference trains more: 8 gives 4 here, but 3
// for a weapon.
void general_item_tier_text(std::string_view name, int tier) {
  train_on_success(2);
  print(dye_light_yellow("You appraise the " + std::string(name) + " and discover the following;\n"),
        "Size: ", appraisal.appraised_size, "\n", "Weight: ", appraisal.appraised_weight, "\n");
  if (tier < 2) return;
  print(dye_light_yellow("With your higher appraisal skill you can also determine the following;\n"),
        "Value: ", appraisal.appraised_value, "\n");
}

// The roll is made ahead of the lookup, so a listed name with no record in the pool still uses one
// and then ends without a message.
template <class Pool>
void appraise_general_item(const Pool& pool, std::string_view name) {
  appraisal_roll_calc();
  const auto* record = first_named(pool, name);
  if (record == nullptr) return;
  appraisal.appraised_value = record->value;
  appraisal.appraised_size = record->size;
  appraisal.appraised_weight = record->weight;
  // The limit of 2 matches the text below, which has nothing to show above the value.
  const AppraisalTier t = appraisal_tier_ladder(appraisal.appraisal_roll, record->value, 2);
  if (t.tier == 0) return appraisal_failed();
  appraisal.appraisal_tier = t.tier;
  appraisal_timing();
  training.appraisal_training_value = t.training_reference;
  general_item_tier_text(name, t.tier);
}

// The general item's family by name; false for a name of no family.
bool appraise_general_by_name(std::string_view item) {
  // The branch picks the pool, so a new name must go into the list whose pool holds its record.
  // True means the name belongs to a family, even when the roll failed.
  if (listed(garments, item) || listed(footwear, item) || listed(robes, item)) {
    appraise_general_item(clothes, item);
  } else if (listed(gems, item)) {
    appraise_general_item(gemstones, item);
  } else if (listed(junk, item)) {
    appraise_general_item(junk_items, item);
  } else if (listed(jewels, item)) {
    appraise_general_item(jewellery, item);
  } else {
    return false;
  }
  return true;
}

RowResult appraise_row(const ChainMatch& m) {
  // The cost is charged before the hand test, so a refused appraisal takes time as well.
  add_command_cost(m.row->cost);
  appraise_command(m.rest);
  // Runs after each appraisal, whatever its outcome. The class flags are only ever raised in
  // take_magic_figures(), so without this reset a container's lines would appear under the
  // lockpick appraised next.
  appraisal_reset();
  return RowResult::done;
}

// Both spellings reach the same handler: "appraise my dagger" and "appraise dagger" each pass
// "dagger" on.
const CommandBinding appraise_rows[] = {
    {"appraise_my_", appraise_row},
    {"appraise_", appraise_row},
};

}  // namespace

// The item must equal the name shown in one of the hands. After that the first family to claim the
// name ends the search, and the closing message is reached only when none does.
void appraise_command(std::string_view item) {
  if (item != player.main_hand && item != player.off_hand) {
    print("You do not have this item in either of your hands.\n");
    return;
  }
  // Armour and shields share one function and differ only in the pool passed.
  if (is_armour_kind(item)) return appraise_armour_kind(armour_pieces, item);
  if (is_shield_kind(item)) return appraise_armour_kind(shields, item);
  for (const WeaponKind& kind : weapon_kinds)
    if (names_weapon_kind(kind, item)) return appraise_weapon_kind(kind);
  // The order matters through short-circuiting: the magic family is tried only if no general list
  // has the name, and the silent names come last and end without any output.
  if (appraise_general_by_name(item) || appraise_magic_by_name(item) || listed(silent_names, item)) return;
  print("You don't know how to appraise that.\n");
}
