// The chest kinds as a table: spawning one with its trap, lock and trap difficulty, the traps' effects and the
// contents.
#include "crime/chests.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "crime/loot.h"
#include "crime/waits.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/player.h"
#include "world/purse.h"

// Creates chests, arms them, sets off their traps and pays out their contents, all driven by
// constant tables. A spawn picks a free record, stores it in `chest1` with its tier in
// `chest_state`, and then places it; the trap, lock and difficulty rolls read that tier, leave
// their results in `chest_state`, and the placement copies them into the record. A trap going off
// travels the same shared state: its kind and bonus are stored first, then the matching table
// row's effect runs. Contents are looked up by the chest's name.
BRV_STATE(ChestState, chest_state)

namespace {

using namespace loot_outcomes;

// A random number 0 to n.
int upto(int n) { return platform::rand() % (n + 1); }

// One row for each kind of chest. A row with `draws` of 7 leaves the eighth outcome empty, which
// is harmless because the roll stops at `draws` - 1.
struct ChestKind {
  std::string_view name;
  int tier;
  std::array<LootOutcome, 8> contents;  // the first 7 or 8 by `draws`
  int draws;
  // One more than the most draws a chest can give, since the bound is rolled from 0 to this value
  // less 1.
  int further_below_10, further_from_10;  // M of the further draws
  int satoshi_span, satoshi_base;
};

constexpr LootOutcome amethyst = place("small amethyst"), sapphire = place("small sapphire"),
                      topaz = place("small topaz"), ruby = place("small ruby"), salve = place("healing salve"),
                      simple_pick = place("simple lockpick"), apprentice_pick = place("apprentice lockpick");

constexpr auto chest_kinds = std::to_array<ChestKind>({
    {"old oak chest",
     1,
     {nothing, amethyst, place("rusty spoon"), salve, amethyst, sapphire, fetid_root},
     7,
     2,
     3,
     25,
     15},
    {"worn chest", 1, {nothing, amethyst, place("animal teeth"), salve, amethyst, sapphire, topaz}, 7, 2, 3, 25, 15},
    {"rusty chest", 1, {nothing, apprentice_pick, sapphire, salve, amethyst, simple_pick, topaz}, 7, 2, 3, 25, 15},
    {"tarnished chest",
     2,
     {nothing, apprentice_pick, sapphire, topaz, salve, amethyst, ruby, dwarven_quarrels},
     8,
     3,
     4,
     25,
     15},
    {"dented chest",
     2,
     {nothing, amethyst, sapphire, ruby, amethyst, apprentice_pick, elven_arrows, topaz},
     8,
     3,
     4,
     25,
     15},
    {"iron banded chest",
     3,
     {sapphire, amethyst, sapphire, topaz, amethyst, place("small diamond"), topaz, place("master lockpick")},
     8,
     4,
     5,
     45,
     25},
});

// By `chest_spawn`'s roll 0 to 4.
constexpr std::array<std::string_view, 5> spawn_order{"worn chest", "rusty chest", "tarnished chest", "dented chest",
                                                      "old oak chest"};

// The pointer leads into the constant table, so it stays valid; an unknown name gives null.
const ChestKind* chest_kind(std::string_view name) {
  for (const ChestKind& k : chest_kinds)
    if (k.name == name) return &k;
  return nullptr;
}

// The name must be one of the table's, as the lookup is dereferenced unchecked. A kind has three
// records, and the first one lying at "nowhere" is used; when all three are out in the world, a
// message is printed and neither `chest1` nor the tier changes.
void spawn(std::string_view name) {
  const ChestKind& kind = *chest_kind(name);
  for (int letter = 0; letter < 3; ++letter) {
    ChestRecord* c = find_by_id(chests, kind_instance_id(kind.name, letter));
    if (c == nullptr || c->location != "nowhere") continue;
    chest1 = c;
    // Must be set before the placement, whose three rolls all read the tier.
    chest_state.chest_tier = kind.tier;
    place_spawned_chest();
    return;
  }
  print(chest_state.chest_to_hand == 2 ? "The chest crumbled in your hands.\n" : "Nothing extra dropped.\n");
}

// Stops at 0, so a heavy hit never leaves a negative value behind.
void lose(int& value, int amount) { value = std::max(0, value - amount); }

// Resistance above the damage gives 0 and not a negative amount, which would heal the player.
int resisted(int amount, int resistance) { return std::max(0, amount - resistance); }

void poison_gas(int b) {
  print(dye_light_green("Poison gas shoots into your face!\n"));
  const int d = resisted(upto(6) + b + player.level, player.poison_resistance);
  print("You suffer ", d, " damage to your stamina.\n");
  lose(player.stamina, d);
}

void acid(int b) {
  print(dye_green("Acid splashes over you!\n"));
  const int d = upto(5) + b + player.level;
  print("You suffer ", d, " damage to your health and stamina.\n");
  lose(player.health, d);
  lose(player.stamina, d);
}

// The doubling comes after resistance: roll 3, bonus 5 and level 1 against resistance 2 make 7, so
// 14 health is lost.
void fireball(int b) {
  print(dye_light_red("Fire explodes in your face!\n"));
  const int d = resisted(upto(7) + b + player.level, player.fire_resistance);
  print("You suffer ", 2 * d, " damage to your health.\n");
  lose(player.health, 2 * d);
}

// The bonus counts as hours here: difficulty 5 costs 5 to 8. The same hours are added to the time
// awake, so the blackout gives no rest.
void knock_out_gas(int b) {
  print(dye_light_green("Purple gas shoots into your face!\n"));
  const int h = upto(3) + b;
  print("The gas knocks you out.");
  dots(11);
  print("You wake up feeling groggy and like crap, you don't know how much time has passed\n");
  print("This was not a restful sleep, you feel more tired than before.\n");
  calendar.clock_hours += h;
  calendar.awake_for += h;
}

void lightning(int b) {
  print(dye_green("Lightning sparks all over the chest and into you!\n"));
  const int d = resisted(upto(8) + 2 + b + player.level, player.lightning_resistance);
  print("You suffer ", d, " damage to your health and stamina.\n");
  lose(player.health, d);
  lose(player.stamina, d / 2);
}

// With the mana gone the drain takes stamina, and with that gone life itself, which may end the player.
void mana_drain(int b) {
  print(dye_light_red("A glow of black energy emanates from the chest!\n"));
  const int d = resisted(upto(7) + b + player.level, player.shadow_resistance);
  print("Your mana gets drained for ", 2 * d, ".\n");
  // Each stage takes the full 2 * d, not what the stage before left over. With 12 to drain, 5 mana
  // goes to 0 and stamina still loses 12; with only 11 stamina, that goes to 0 and health loses 12
  // as well.
  lose(player.mana, 2 * d);
  if (player.mana != 0) return;
  print("Since you have no mana left, the black energy drains your stamina instead!\n");
  if (player.stamina - 2 * d >= 0) {
    player.stamina -= 2 * d;
    return;
  }
  player.stamina = 0;
  print("Since you have no mana left, and no stamima the black energy drains your life instead!\n");
  // Subtracted directly and not through `lose`, so health can fall below 0.
  player.health -= 2 * d;
}

struct TrapRow {
  std::string_view found_text;
  std::string_view debug_label;
  void (*effect)(int bonus);
};

constexpr auto trap_rows = std::to_array<TrapRow>({
    {"the chest has no trap.\n", "no trap", nullptr},
    {"a poison gas trap.\n", "poison trap", poison_gas},
    {"an acid trap.\n", "acid trap", acid},
    {"a mini-fireball trap.\n", "fire trap", fireball},
    {"a knock-out gas trap.\n", "poison trap", knock_out_gas},
    {"a lightning trap.\n", "acid trap", lightning},
    {"a mana trap.\n", "fire trap", mana_drain},
});

// Kinds count from 1 and rows from 0. A kind outside the table gives null, which callers that take
// a kind from a record check for.
const TrapRow* trap_row(int kind) {
  return kind >= 1 && kind <= static_cast<int>(trap_rows.size()) ? &trap_rows[kind - 1] : nullptr;
}

void debug(std::string_view label, int value) {
  if (world.gm_mode == 1) print(label, value, "\n");
}

}  // namespace

void chest_spawn() {
  if (world.gm_mode == 1) print(dye_purple("chest spawn\n"));
  // The roll stays in the shared `loot_roll`. The iron banded chest is not in the order, so it
  // comes only from its own function.
  loot_state.loot_roll = upto(4);
  spawn(spawn_order[loot_state.loot_roll]);
}

void spawn_old_oak_chest() { spawn("old oak chest"); }
void spawn_iron_banded_chest() { spawn("iron banded chest"); }

// `chest1` and the tier must be set beforehand, as `spawn` does. Each roll is copied into the
// record directly after it is made.
void place_spawned_chest() {
  ChestRecord& c = *chest1;
  if (chest_state.chest_to_hand == 2) {
    print("It is a ", c.name, ".\n");
    into_free_hand(c);
  } else {
    print("And a ", c.name, ".\n");
    c.location = world.location;
  }
  chest_trap_roll();
  c.trap_kind = chest_state.chest_trap;
  chest_lock_difficulty();
  c.lock = chest_state.chest_lock;
  chest_trap_difficulty();
  c.trap_difficulty = chest_state.chest_trap_difficulty;
}

// Higher tiers shift the roll upward: tier 1 gives 1 to 7, tier 2 gives 3 to 7 and tier 3 gives 5
// to 7, so only tier 1 can come without a trap.
void chest_trap_roll() {
  int t = upto(6) + 1;
  if (chest_state.chest_tier == 2) t += 2;
  if (chest_state.chest_tier == 3) t += 4;
  // Shifted rolls pile up on the last kind. The cap must equal the number of trap rows, because
  // the debug line below uses the row without a null check.
  t = std::min(t, 7);
  chest_state.chest_trap = t;
  if (world.gm_mode == 1) {
    print(dye_purple(std::string(trap_row(t)->debug_label) + "\n"));
    debug("trap = ", t);
  }
}

void chest_trap_difficulty() {
  int d = upto(14);
  debug("c-trap difficulty before adjustments = ", d);
  // Rolls of 0 to 14 become 1 to 10 for tier 1, 1 to 15 for tier 2 and 6 to 20 for tier 3.
  constexpr std::array<int, 3> adjust{-4, 1, 6};
  d += adjust[std::clamp(chest_state.chest_tier, 1, 3) - 1];
  d = std::max(d, 1);
  debug("chest trap difficulty = ", d);
  chest_state.chest_trap_difficulty = d;
}

void chest_lock_difficulty() {
  // The player's own lockpicking raises the lock: roll 4, tier 2 and skill 9 give 4 + 4 + 3 = 11.
  const int l = std::max(1, upto(11) + 2 * chest_state.chest_tier + player.skill_lockpick / 3);
  debug("lock difficulty = ", l);
  chest_state.chest_lock = l;
}

void chest_trap_effects() {
  const TrapRow* row = trap_row(chest_state.trap_effect_kind);
  // The row for no trap has a null effect, so an untrapped chest passes through here without harm.
  if (row != nullptr && row->effect != nullptr) row->effect(chest_state.trap_effect_bonus);
}

void set_off_chest_trap(const ChestRecord& chest) {
  chest_state.trap_effect_kind = chest.trap_kind;
  chest_state.trap_effect_bonus = chest.trap_difficulty;
  chest_trap_effects();
}

std::string_view chest_trap_found_text(int trap_kind) {
  const TrapRow* row = trap_row(trap_kind);
  return row ? row->found_text : trap_rows[0].found_text;
}

// Returns false before any roll for an unknown name. It gives out the goods and prints that the
// chest crumbles, but leaves the chest's record untouched, so moving it away is up to the caller.
bool chest_contents(std::string_view chest_name) {
  const ChestKind* kind = chest_kind(chest_name);
  if (kind == nullptr) return false;
  const auto draw = [&] {
    loot_state.loot_roll = upto(kind->draws - 1);
    run_outcome(kind->contents[loot_state.loot_roll]);
  };
  const int further = player.level < 10 ? kind->further_below_10 : kind->further_from_10;
  int count = 1;
  draw();
  // The bound is rolled anew on every pass. With `further` 4 it is 0 to 3: a second draw needs a 2
  // or 3, a third needs a 3, and a fourth cannot happen. With 2 there is just the first draw,
  // though the bound still uses up a roll.
  while (count < upto(further - 1)) {
    ++count;
    draw();
  }
  // A span of 25 on a base of 15 gives 15 to 39 satoshi.
  const int s = upto(kind->satoshi_span - 1) + kind->satoshi_base;
  if (credit_satoshi(static_cast<std::uint64_t>(std::max(s, 0)))) print("You also found ", s, " satoshi.\n");
  else
    print("Satoshi lie in the chest too, but your purse cannot hold that much more.\nThey are lost with the chest.\n");
  print("The chest breaks apart and crumbles.\n");
  return true;
}
