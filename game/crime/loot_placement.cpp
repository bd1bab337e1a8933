// Loot placement: one free instance of a kind into a hand or the current room, the random pickers and the stolen
// extras.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "alchemy/alchemy.h"
#include "crime/loot.h"
#include "crime/loot_pools.h"
#include "crime/stalking.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/player.h"
#include "world/value_limits.h"

// Puts loot into the world by moving item records that already exist: a record whose location is
// "nowhere" is free, and placing it means changing that location. loot_kind() looks a kind up in
// the fixed drops, then the gems, then the jewellery and clothes, and the matching runner takes
// the first free instance or prints a line saying nothing was found. `loot_state.loot_mode`
// decides between hand and room for the mode-driven kinds, while steal_extra() gives to a hand in
// either mode. The random pickers draw a kind first and then go through the same runners. Herbs
// and ammunition raise counts instead of moving records.
BRV_STATE(LootState, loot_state)

namespace {

int roll(int n) { return platform::rand() % n; }

// The fixed-text drops: the line printed before the instance moves ("" for the lockpicks, whose drop prints its own).
struct DropRow {
  std::string_view kind;
  LootPool pool;
  // How many instance letters are tried, counting from 0. A row with 1 is a single item: while it
  // is anywhere but "nowhere", another drop of it prints the nothing line.
  int instances;
  std::string_view text;
};

constexpr auto drop_rows = std::to_array<DropRow>({
    {"rusty dagger", LootPool::weapon, 3, "A rusty dagger.\n"},
    {"dagger", LootPool::weapon, 3, "A dagger.\n"},
    {"war axe", LootPool::weapon, 3, "A war axe.\n"},
    {"hand axe", LootPool::weapon, 3, "A hand axe.\n"},
    {"leather helm", LootPool::armour, 3, "A leather helm.\n"},
    {"studded leather helm", LootPool::armour, 3, "A studded leather helm.\n"},
    {"studded leather gloves", LootPool::armour, 3, "Some studded leather gloves.\n"},
    {"chainmail coif", LootPool::armour, 3, "A chainmail coif.\n"},
    {"chainmail gloves", LootPool::armour, 3, "Some chainmail gloves.\n"},
    {"light phase helm", LootPool::armour, 1, "A slightly damaged light phase helm.\n"},
    {"light body suit", LootPool::armour, 1, "A slightly damaged light body suit.\n"},
    {"heavy phase helm", LootPool::armour, 1, "A slightly damaged heavy phase helm.\n"},
    {"heavy body suit", LootPool::armour, 1, "A slightly damaged heavy body suit.\n"},
    {"wooden buckler", LootPool::shield, 3, "A wooden buckler.\n"},
    {"healing salve", LootPool::healing_item, 3, "A healing salve.\n"},
    {"medipack", LootPool::healing_item, 3, "A medipack.\n"},
    {"occult tome", LootPool::recipe, 3, "An occult tome.\n"},
    {"simple lockpick", LootPool::lockpick, 3, ""},
    {"apprentice lockpick", LootPool::lockpick, 3, ""},
    {"master lockpick", LootPool::lockpick, 3, ""},
    {"longsword sheath", LootPool::weapon_holder, 1, "A longsword sheath.\n"},
    {"dagger sheath", LootPool::weapon_holder, 1, "A dagger sheath.\n"},
    {"holster", LootPool::weapon_holder, 1, "A holster.\n"},
    {"bitcoin paper wallet", LootPool::junk, 1, "A paper wallet.\n"},
    {"bent tin cup", LootPool::junk, 3, "A bent tin cup.\n"},
    {"worn out boot", LootPool::junk, 3, "A worn out boot.\n"},
    {"rusty spoon", LootPool::junk, 3, "A rusty spoon.\n"},
    {"animal teeth", LootPool::junk, 3, "Some animal teeth.\n"},
    {"human skull", LootPool::junk, 3, "A human skull.\n"},
    {"ruined animal pelt", LootPool::junk, 3, "A ruined animal pelt.\n"},
});

constexpr auto gem_kinds = std::to_array<std::string_view>(
    {"small sapphire", "small emerald", "small ruby", "small amethyst", "small topaz", "small diamond"});

// The stolen extras: "a" or "some" before the name; the bandages fall back to a random extra.
struct StealRow {
  std::string_view kind;
  LootPool pool;
  std::string_view article;
};

// steal_extra() tries three instances for each row, so there is no count here as in DropRow.
constexpr auto steal_rows = std::to_array<StealRow>({
    {"rusty dagger", LootPool::weapon, "a"},
    {"common bandages", LootPool::healing_item, "a"},
    {"bent tin cup", LootPool::junk, "a"},
    {"worn out boot", LootPool::junk, "a"},
    {"rusty spoon", LootPool::junk, "a"},
    {"animal teeth", LootPool::junk, "some"},
    {"human skull", LootPool::junk, "a"},
    {"ruined animal pelt", LootPool::junk, "a"},
});

// The order matters: the searches take pipes before wiring, and loot_broken_wiring() reads the
// wiring by its positions 2 and 3.
constexpr std::array<std::string_view, 4> pipes_then_wiring{"broken pipes 1a", "broken pipes 1b", "broken wiring 1a",
                                                            "broken wiring 1b"};

// A name outside the three tiers keeps the quality it already has.
int lockpick_quality(const LockpickRecord& l) {
  if (l.name == "simple lockpick") return 3;
  if (l.name == "apprentice lockpick") return 6;
  if (l.name == "master lockpick") return 10;
  return l.quality;
}

// The drop of a fixed-text row: weapons, armour and shields lie worn to 80 %, lockpicks through their own drop.
template <class Record>
void drop_here(Record& item) {
  // Checked at compile time for each record type, so kinds without durability skip the wear. The
  // product is formed before the division, which rounds down: a maximum of 12 gives 48 / 5 = 9,
  // whereas working out 4 / 5 first would give 0.
  if constexpr (requires { item.max_durability; }) {
    if constexpr (!std::is_same_v<Record, LockpickRecord>) item.durability = item.max_durability * 4 / 5;
  }
  if constexpr (std::is_same_v<Record, LockpickRecord>) {
    print("A ", item.name, " dropped.\n");
    item.durability = item.max_durability * 4 / 5;
    // Quality is set again from the name on each drop, so a lockpick that comes back into play
    // starts with its tier's bonus.
    item.quality = lockpick_quality(item);
  }
  if constexpr (std::is_same_v<Record, JunkRecord>) item.placed = 1;
  item.location = world.location;
}

template <class Record>
bool is_free(const Record& r) {
  return r.location == "nowhere";
}

// The first free instance of the kind, handed to f; false when every one is in the world.
template <class F>
bool with_free_instance(LootPool pool, std::string_view kind, int instances, F&& f) {
  // Each pool has its own record type, so both the inner lambda and f take `auto&`. The result
  // travels out through `taken`: if the record is not free, or the lambda is not run, it stays
  // false and the next letter is tried. The record becomes the pool's current one before f sees
  // it, and f runs at most once.
  for (int letter = 0; letter < instances; ++letter) {
    bool taken = false;
    with_loot_record(pool, kind_instance_id(kind, letter), [&](auto& r) {
      if (!is_free(r)) return;
      taken = true;
      set_loot_current(r);
      f(r);
    });
    if (taken) return true;
  }
  return false;
}

void run_drop(const DropRow& row) {
  // The text is printed inside the callback, so it appears only when an instance was really free.
  const bool placed = with_free_instance(row.pool, row.kind, row.instances, [&](auto& r) {
    print(row.text);
    drop_here(r);
  });
  if (!placed) nothing_extra_dropped();
}

// A gem is free while no placement took it this run and it lies nowhere (a loaded game's gems are not marked).
void run_gem(std::string_view kind) {
  for (int letter = 0; letter < gemstones_per_kind; ++letter) {
    GemstoneRecord* gem = find_by_id(gemstones, kind_instance_id(kind, letter));
    // Stricter than is_free(): a gem still marked as placed is passed over even if its location
    // has gone back to "nowhere". The null test has to stay first, as the other two read the
    // record.
    if (gem == nullptr || gem->placed == 1 || gem->location != "nowhere") continue;
    gemstone1 = gem;
    print("A ", kind, ".\n");
    gem->location = world.location;
    gem->placed = 1;
    return;
  }
  nothing_extra_dropped();
}

template <class Record>
void steal_or_drop(Record& r) {
  // Only the location changes here; unlike drop_here(), this leaves durability alone, so jewellery
  // and clothes keep the state their record had.
  if (loot_state.loot_mode == 2) {
    print("You steal some ", r.name, ".\n");
    into_free_hand(r);
  } else {
    print("And some ", r.name, ".\n");
    r.location = world.location;
  }
}

// Jewellery and clothes go by the loot mode; with none free the mode's nothing line.
void run_mode_driven(LootPool pool, std::string_view kind) {
  // Three instances are tried for each jewellery and clothes kind. If all are in the world, no
  // other kind is tried in its place.
  if (!with_free_instance(pool, kind, 3, [](auto& r) { steal_or_drop(r); })) loot_nothing();
}

constexpr auto earrings = std::to_array<std::string_view>(
    {"silver leaf earrings", "golden leaf earrings", "small silver hoop earrings", "small golden hoop earrings",
     "small silver stud earrings", "small golden stud earrings", "ivory tooth earrings", "bone hoop earrings",
     "gem stud earrings"});
constexpr auto necklaces =
    std::to_array<std::string_view>({"silver leaf necklace", "golden leaf necklace", "thin silver necklace",
                                     "thin golden necklace", "ivory tooth necklace", "gem pendant necklace"});
constexpr auto rings = std::to_array<std::string_view>(
    {"plain silver ring", "plain golden ring", "silver amethyst solitaire ring", "silver sapphire solitaire ring",
     "silver emerald solitaire ring", "silver ruby solitaire ring", "silver diamond solitaire ring", "plain iron ring",
     "simple wooden ring", "silver topaz solitaire ring", "gold amethyst solitaire ring",
     "gold sapphire solitaire ring", "gold emerald solitaire ring", "gold ruby solitaire ring",
     "gold diamond solitaire ring", "gold topaz solitaire ring"});
constexpr auto tops = std::to_array<std::string_view>(
    {"brown leather vest", "brown leather jacket", "black leather vest", "black leather jacket", "white cotton shirt",
     "blue cotton shirt", "yellow cotton shirt", "black cotton shirt"});
constexpr auto legwear = std::to_array<std::string_view>(
    {"brown leather skirt", "brown leather trousers", "black leather skirt", "black leather trousers",
     "blue cotton skirt", "blue cotton trousers", "black cotton skirt", "black cotton trousers", "white cotton skirt",
     "white cotton trousers"});
constexpr auto footwear = std::to_array<std::string_view>(
    {"brown leather boots", "black leather boots", "fur-lined brown boots", "fur-lined black boots",
     "sleek black leather boots", "sleek brown leather boots", "steel sollerets", "blackened steel sollerets"});
constexpr auto robes = std::to_array<std::string_view>(
    {"tattered robes", "tattered hooded robes", "bloodied black robes", "bloodied white robes", "white robes",
     "black robes", "blue robes", "red robes", "brown robes", "green robes", "purple robes", "grey robes",
     "yellow robes", "hooded black robes", "hooded white robes", "hooded blue robes", "hooded red robes",
     "hooded grey robes"});

struct PickerRow {
  // A view into the constant arrays above, which last for the whole run, so the rows never hold
  // dangling data.
  std::span<const std::string_view> kinds;
  LootPool pool;
};
// The loot_random_ functions address these rows by index, earrings at 0 through robes at 6, so a
// new row belongs at the end.
const std::array<PickerRow, 7> pickers{{{earrings, LootPool::jewellery},
                                        {necklaces, LootPool::jewellery},
                                        {rings, LootPool::jewellery},
                                        {tops, LootPool::clothes},
                                        {legwear, LootPool::clothes},
                                        {footwear, LootPool::clothes},
                                        {robes, LootPool::clothes}}};

void run_picker(const PickerRow& picker) {
  // The roll covers the list's own length, so adding a kind to a list needs no change here. The
  // sixteen rings, for example, are drawn with 0 to 15.
  run_mode_driven(picker.pool, picker.kinds[roll(static_cast<int>(picker.kinds.size()))]);
}

// Returns a pointer into `pickers`, or null for a kind in none of the lists; loot_kind() needs
// only the pool from it, since the kind is already known.
const PickerRow* picker_of(std::string_view kind) {
  for (const PickerRow& p : pickers)
    for (std::string_view k : p.kinds)
      if (k == kind) return &p;
  return nullptr;
}

// Into a hand with the one line, by the row's article; the weapon and the healing item leave their value to the next
// theft.
template <class Record>
void give_stolen(Record& r, std::string_view article) {
  print("You also stole ", article, " ", r.name, ".\n");
  // For other record types the stored value stays as the previous theft left it.
  if constexpr (std::is_same_v<Record, WeaponRecord> || std::is_same_v<Record, HealingItemRecord>)
    stalk_state.stolen_item_value = r.value;
  into_free_hand(r);
}

void steal_pipes_or_wiring() {
  for (std::string_view id : pipes_then_wiring) {
    JunkRecord* j = find_by_id(junk_items, id);
    if (j == nullptr || !is_free(*j)) continue;
    junk1 = j;
    give_stolen(*j, "some");
    return;
  }
  nothing_extra_stolen();
}

bool any_free(std::span<const std::string_view> ids) {
  for (std::string_view id : ids)
    if (const JunkRecord* j = find_by_id(junk_items, id); j && is_free(*j)) return true;
  return false;
}

// The member pointer names one quiver's column: each ammunition record keeps a separate count for
// each quiver, and the total adds that column over all kinds. Twenty of one kind and five of
// another make 25, a full quiver.
int quiver_total(int AmmunitionRecord::*count) {
  // Summed wide, as the quiver's own count is.
  std::int64_t total = 0;
  for (const AmmunitionRecord& a : ammunition) total += a.*count;
  return saturated(total, int_range);
}

// One piece into every worn quiver below its capacity; the quivers' totals are recounted by their owner.
void add_ammunition(AmmunitionRecord& kind, std::string_view line) {
  // The order has to follow the quiver letters, because the same index picks both the quiver
  // record and its count.
  constexpr std::array<int AmmunitionRecord::*, 3> counts{&AmmunitionRecord::count_in_quiver_1a,
                                                          &AmmunitionRecord::count_in_quiver_1b,
                                                          &AmmunitionRecord::count_in_quiver_1c};
  for (int q = 0; q < 3; ++q) {
    const WeaponContainerRecord* quiver = find_by_id(weapon_containers, kind_instance_id("quiver", q));
    // Only a quiver on the shoulder with fewer than 25 pieces takes one, so 24 becomes 25 and then
    // it is passed over. One call can fill up to three quivers by one piece each and prints the
    // line for each; with none suitable it prints nothing.
    if (quiver == nullptr || quiver->location != "shoulder" || quiver_total(counts[q]) >= 25) continue;
    print(line);
    ++(kind.*counts[q]);
  }
}

bool pouch_at_waist(int letter) {
  const ContainerRecord* pouch = find_by_id(containers, kind_instance_id("foraging pouch", letter));
  return pouch != nullptr && pouch->location == "waist";
}

void add_herb(std::string_view herb) { add_forage_herb(herb); }

// Only the first foraging pouch catches a kill's herbs; the roll is drawn either way.
void found_herbs(const std::array<std::string_view, 3>& herbs) {
  // Drawn before the pouch is checked, so the random sequence and the stored roll do not depend on
  // what the player wears. The result, 0 to 2, indexes the three herbs directly.
  loot_state.herb_find_roll = roll(3);
  if (!pouch_at_waist(0)) return;
  const std::string_view herb = herbs[loot_state.herb_find_roll];
  print("You found some ", herb, ", you put it in your foraging pouch.\n");
  add_herb(herb);
}

}  // namespace

// The fixed drops and gems go to the room whatever the loot mode; only the picker kinds follow it.
// The first table with the name wins, and an unknown kind ends as an ordinary empty drop, so a
// misspelt name in a loot table raises no error. loot_kind_known() can tell the two apart.
void loot_kind(std::string_view kind) {
  for (const DropRow& row : drop_rows)
    if (row.kind == kind) return run_drop(row);
  for (std::string_view gem : gem_kinds)
    if (gem == kind) return run_gem(kind);
  if (const PickerRow* p = picker_of(kind)) return run_mode_driven(p->pool, kind);
  nothing_extra_dropped();
}

// Has to search the same tables as loot_kind(). Kinds that can only be stolen, such as "common
// bandages", are not known here.
bool loot_kind_known(std::string_view kind) {
  for (const DropRow& row : drop_rows)
    if (row.kind == kind) return true;
  for (std::string_view gem : gem_kinds)
    if (gem == kind) return true;
  return picker_of(kind) != nullptr;
}

// A kind in no row does nothing and prints nothing. Three instances are tried for a matching row.
void steal_extra(std::string_view kind) {
  if (kind == "broken pipes or wiring") return steal_pipes_or_wiring();
  for (const StealRow& row : steal_rows) {
    if (row.kind != kind) continue;
    if (with_free_instance(row.pool, row.kind, 3, [&](auto& r) { give_stolen(r, row.article); })) return;
    // The fallback calls back into this function, but only with one of the six junk kinds, so it
    // goes no deeper than one step.
    if (kind == "common bandages") return steal_random_extra();
    return nothing_extra_stolen();
  }
}

void loot_nothing() {
  if (loot_state.loot_mode == 2) print("You find nothing of value.\n");
  else nothing_extra_dropped();
}

void nothing_extra_dropped() { print("Nothing extra dropped.\n"); }
void nothing_extra_stolen() { print("Nothing extra was stolen.\n"); }

void drop_random_junk() {
  constexpr std::array<std::string_view, 6> junk{"bent tin cup", "worn out boot", "rusty spoon",
                                                 "animal teeth", "human skull",   "ruined animal pelt"};
  loot_state.junk_roll = roll(6);
  // Indexes the list directly: a roll of 2 means a rusty spoon. If its three instances are all in
  // the world, nothing drops and no second roll is made.
  loot_kind(junk[loot_state.junk_roll]);
}

void steal_random_extra() {
  constexpr std::array<std::string_view, 6> junk{"bent tin cup", "worn out boot", "rusty spoon",
                                                 "animal teeth", "human skull",   "ruined animal pelt"};
  loot_state.junk_roll = roll(6);
  // Uses the same list and the same stored roll as drop_random_junk(), but the item goes to a hand
  // through steal_extra().
  steal_extra(junk[loot_state.junk_roll]);
}

void loot_random_earrings() { run_picker(pickers[0]); }
void loot_random_necklace() { run_picker(pickers[1]); }
void loot_random_ring() { run_picker(pickers[2]); }
void loot_random_top() { run_picker(pickers[3]); }
void loot_random_legwear() { run_picker(pickers[4]); }
void loot_random_footwear() { run_picker(pickers[5]); }
void loot_random_robes() { run_picker(pickers[6]); }

void loot_random_jewellery() {
  constexpr std::array<void (*)(), 3> entries{loot_random_earrings, loot_random_necklace, loot_random_ring};
  // The group is drawn first and the kind second, so kinds in short lists come up more often: a
  // given necklace has about one chance in 18 (3 times 6), a given ring about one in 48 (3 times
  // 16).
  entries[roll(3)]();
}

void loot_random_clothes() {
  constexpr std::array<void (*)(), 4> entries{loot_random_top, loot_random_legwear, loot_random_footwear,
                                              loot_random_robes};
  // Four groups with equal shares, whatever their lengths, so the eighteen robes together come up
  // about as often as the eight tops.
  entries[roll(4)]();
}

void loot_broken_pipes_or_wiring() {
  for (std::string_view id : pipes_then_wiring) {
    JunkRecord* j = find_by_id(junk_items, id);
    if (j == nullptr || !is_free(*j)) continue;
    junk1 = j;
    // The loot mode applies here, unlike in steal_pipes_or_wiring(), which always goes for the
    // hand and has its own nothing line.
    steal_or_drop(*j);
    return;
  }
  nothing_extra_dropped();
}

// Wiring lies in the room in either mode; with none left the pipes are tried by the mode.
void loot_broken_wiring() {
  for (std::string_view id : {pipes_then_wiring[2], pipes_then_wiring[3]}) {
    JunkRecord* j = find_by_id(junk_items, id);
    if (j == nullptr || !is_free(*j)) continue;
    junk1 = j;
    print("And some broken wiring.\n");
    j->location = world.location;
    j->placed = 1;
    return;
  }
  // Both wiring records are in use by this point, so anything still free is a set of pipes, and
  // the call below ends on it.
  if (!any_free(pipes_then_wiring)) return nothing_extra_dropped();
  loot_broken_pipes_or_wiring();
}

void loot_fetid_root() {
  // Any of the three pouches will do here, while found_herbs() accepts only the first.
  if (!pouch_at_waist(0) && !pouch_at_waist(1) && !pouch_at_waist(2)) return nothing_extra_dropped();
  print("Some fetid root.\n");
  add_herb("fetid root");
}

void loot_elven_arrow() { add_ammunition(elven_arrow, "An elven arrow.\n"); }
void loot_dwarven_quarrel() { add_ammunition(dwarven_quarrel, "An dwarven quarrel.\n"); }

void found_herbs_forest() { found_herbs({"thornwick herbs", "pinewort", "meadowcress"}); }
void found_herbs_coast() { found_herbs({"cliffmoss", "tidekelp", "starpetal"}); }
