// The console's words that move things: items placed, given and cleared, loads, herbs, creatures and mounts.
#include "alchemy/mortar.h"
#include "alchemy/reagents.h"
#include "character/guild_talks.h"
#include "crime/chests.h"
#include "crime/crime.h"
#include "farming/farm_state.h"
#include "items/containers.h"
#include "shell/console_forms.h"
#include "shell/gm_console.h"
#include "text/coloured_text.h"
#include "trade/world_events.h"
#include "world/gear_catalogue.h"
#include "world/hands.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"
#include "world/remove_all.h"
#include "world/trade_state.h"

namespace {

constexpr auto G = ConsoleGroup::items;

// The first of a kind's instances (1a onwards) whose mark is not 1: its line, here, marked, "on floor".
template <class Pool, class Record>
void place_first_unmarked(Pool& pool, std::string_view kind, int count, int Record::*mark, std::string_view line) {
  // With 1a marked and 1b free, the loop passes over 1a and places 1b, one item for each run. When
  // the whole kind is marked it ends with nothing printed or changed. Clearing an item with
  // place_nowhere doesn't reset its mark, so this loop goes on skipping that item.
  for (int i = 0; i < count; ++i) {
    // count must not exceed the kind's real number of records: for an id that isn't there,
    // instance() hands back the pool's first record, and that one would be moved and marked in its
    // place.
    Record& r = instance(pool, std::string(kind) + " " + std::string(instance_letters[i]));
    if (r.*mark == 1) continue;
    print(line);
    // location names the room and second_location the spot in it; place_here writes just the first
    // of them.
    r.location = world.location;
    r.*mark = 1;
    r.second_location = "on floor";
    return;
  }
}
void gem(std::string_view kind, std::string_view line) {
  place_first_unmarked(gemstones, kind, 5, &GemstoneRecord::placed, line);
}
void junk(std::string_view kind, std::string_view line) {
  place_first_unmarked(junk_items, kind, 2, &JunkRecord::placed, line);
}
// Medical items keep their mark in issued instead of placed, which is why the field is passed in
// as a member pointer. Three of each kind are tried, against five of a gem and two of a piece of
// junk.
void healing(std::string_view kind, std::string_view line) {
  place_first_unmarked(healing_items, kind, 3, &HealingItemRecord::issued, line);
}

// Puts the backpack on in both places at once: its record says "back", and the player's slot gets
// a name, a used flag and the container's id. The slot name "backpack" carries no letter, so the
// id is what tells 1a from 1b.
void wear_backpack() {
  ContainerRecord& backpack = instance(containers, "backpack 1a");
  backpack.location = "back";
  player.worn_back = "backpack";
  player.worn_back_used = 1;
  player.worn_back_container = backpack.id;
}
// Writes records and slots directly, without checking what was worn before; an earlier item's own
// record isn't touched. Running it again in the same room gives the same state, since each step
// assigns and none adds.
void give_all() {
  wear_backpack();
  instance(weapons, "longsword 1a").location = "longsword sheath";
  ArmourRecord& suit = instance(armour_pieces, "heavy body suit 1a");
  suit.location = "on body";
  player.worn_body1_used = 1;
  player.worn_body1 = "heavy body suit";
  player.armour = suit.armour;
  instance(armour_pieces, "heavy phase helm 1a").location = "on head";
  player.worn_head_used = 1;
  player.worn_head = "heavy phase helm";
  // Holster and pouch both get the location "waist"; only the player's slots tell them apart,
  // waist1 for the holster and waist3 for the pouch. waist2 is left as it was.
  player.worn_waist1 = "holster";
  player.worn_waist1_used = 1;
  instance(weapon_containers, "holster 1a").location = "waist";
  print("You spawn a heavy blaster.\n");
  ContainerRecord& pouch = instance(containers, "small pouch 1a");
  pouch.location = "waist";
  player.worn_waist3 = pouch.name;
  player.worn_waist3_used = 1;
  place_here("heavy blaster 1a");
  // The pouch counts as held without the hand naming it.
  instance(containers, "large pouch 1a").location = "in main hand";
}
// An empty slot is the text "nothing" together with 0, and the two must change together. Only the
// player's side is cleared: an item that was there keeps its own location, such as "waist".
void clear_slot(std::string& slot, int& used) {
  slot = "nothing";
  used = 0;
}
// The total and the counts for each kind are stored separately, so both have to be zeroed. The
// loop takes each entry by reference; a copy would leave the real counts standing.
void clear_quiver() {
  containers_state.quiver_1a_total = 0;
  for (AmmunitionRecord& a : ammunition) a.count_in_quiver_1a = 0;
}

ForageItemRecord& herb(std::string_view name, HerbForm form) { return herb_set(name).form(form); }
// slot counts from 0 and must be within powdered_slots. Powders are kept in slots, each with its
// own quality, where dried and raw herbs are just counted, so a second powder of one herb needs
// another slot; reusing a slot overwrites it.
void powder(std::string_view name, int slot, int quality) {
  ForageItemRecord& p = herb_set(name).powdered_slots[slot];
  p.owned = 2;
  p.quality = quality;
}
void crushed(std::string_view name, int quality) {
  ForageItemRecord& c = herb_set(name).crushed_slots[0];
  c.owned = 2;
  c.quality = quality;
}
// Two herbs in three dryness grades make six counts, each raised by 1. Then one powder and one
// crushed slot are filled for each herb. Run twice, it raises each count by 2, but the slots are
// written over and stay at one each.
void give_alchemy() {
  for (std::string_view name : {"thornwick herbs", "stonebloom"})
    for (HerbForm f : {HerbForm::lightly_dried, HerbForm::medium_dried, HerbForm::heavily_dried})
      herb(name, f).count += 1;
  powder("thornwick herbs", 0, 20);
  crushed("thornwick herbs", 10);
  powder("stonebloom", 0, 40);
  crushed("stonebloom", 20);
}

// The room text is also used for status, "nowhere" for the rats and zombies. An id without a
// record would have the shared blank rat moved.
void rooms(std::initializer_list<std::string_view> ids, std::string_view room) {
  for (std::string_view id : ids) creature(id).room = std::string(room);
}
// Numbers start at 1, as in the words: caravan(1) is trader_caravans[0]. A 0 would become -1 and
// then, as a size_t, a huge index, so callers must pass 1 or more and no more than there are
// caravans.
TraderCaravanRecord& caravan(int number) { return trader_caravans[static_cast<size_t>(number - 1)]; }
template <class Vehicle>
void summon(Vehicle& v) {
  // 2 stands for owned and 1 for not owned, as take_away shows; neither writes 0. The template
  // serves both the caravans and the farmer's wagon, which share these three fields.
  v.owned = 2;
  v.location = world.location;
  v.stabled = 1;
}
template <class Vehicle>
void take_away(Vehicle& v) {
  // Touches just owned and location, so it also fits the horses. stabled is left as it was.
  v.owned = 1;
  v.location = "nowhere";
}
// The place is a text such as "at esu stables", put where a room name would otherwise stand.
// stabled isn't written.
void stable_caravan(int number, std::string_view stables) {
  caravan(number).location = std::string(stables);
  caravan(number).owned = 2;
}

// The third column is a fixed text, left "" where the handler prints for itself or nothing is said
// here. The quoted ids must match their records, as nothing checks them when the table is built;
// an unknown one shows up in console_missing_ids once its word is run.
constexpr ConsoleRow rows[] = {
    // Items placed in the current room.
    {"sw e", G, "electrified longsword spawned\n", [] { place_here("electrified longsword 1a"); }},
    {"spawn tome", G, "occult tome spawned\n", [] { place_here("occult tome 1a"); }},
    {"sw cab key", G, "key generated", [] { place_here("cabinet key 1a"); }},
    {"sw dented chest", G, "dented chest spawned\n", [] { place_here("dented chest 1a"); }},
    {"ss", G, "You spawn a longsword.\n",
     [] {
       // place_here changes the location and nothing else, so the durability is set separately to
       // 100; "ssb" moves 1b and keeps whatever wear it has.
       place_here("longsword 1a");
       instance(weapons, "longsword 1a").durability = 100;
     }},
    {"ssb", G, "You spawn a longsword.\n", [] { place_here("longsword 1b"); }},
    {"sse", G, "You spawn an electrified longsword.\n", [] { place_here("electrified longsword 1a"); }},
    {"sw dag", G, "You spawn a dagger.\n", [] { place_here("dagger 1a"); }},
    {"sw mdag", G, "You spawn a mithril dagger.\n", [] { place_here("mithril dagger 1b"); }},
    {"sw spear", G, "You spawn a spear.\n", [] { place_here("spear 1a"); }},
    {"sw aspear", G, "You spawn an adamantine spear.\n", [] { place_here("adamantine spear 1a"); }},
    {"sw axe", G, "You spawn a hand axe.\n", [] { place_here("hand axe 1a"); }},
    {"sw war axe", G, "You spawn a war axe.\n", [] { place_here("war axe 1a"); }},
    {"sw rdag", G, "You spawn a dagger.\n", [] { place_here("rusty dagger 1a"); }},
    {"sw blaster", G, "You spawn a blaster.\n",
     [] {
       place_here("blaster 1a");
       instance(weapons, "blaster 1a").charges = 20;
     }},
    {"sw hblaster", G, "You spawn a heavy blaster.\n",
     [] {
       place_here("heavy blaster 1a");
       instance(weapons, "heavy blaster 1a").charges = 20;
     }},
    {"sw holster", G, "You spawn a holster.\n", [] { place_here("holster 1a"); }},
    {"sw sheath", G, "You spawn a longsword sheath.\n", [] { place_here("longsword sheath 1a"); }},
    {"sw dag sheath", G, "You spawn a dagger sheath.\n", [] { place_here("dagger sheath 1a"); }},
    {"sw dag sheath b", G, "You spawn a dagger sheath.\n", [] { place_here("dagger sheath 1b"); }},
    {"sw bp", G, "You spawn a backpack.\n", [] { place_here("backpack 1a"); }},
    {"sw bp2", G, "You spawn a backpack.\n", [] { place_here("backpack 1b"); }},
    {"sw cloak", G, "You spawn a thornwick cloak.\n", [] { place_here("thornwick cloak 1a"); }},
    {"sw sp", G, "You spawn a small pouch 1a.\n", [] { place_here("small pouch 1a"); }},
    {"sw sp2", G, "You spawn a small pouch 1b.\n", [] { place_here("small pouch 1b"); }},
    {"sw lp", G, "You spawn a large pouch 1a.\n", [] { place_here("large pouch 1a"); }},
    {"sw lp2", G, "You spawn a large pouc 1bh.\n", [] { place_here("large pouch 1b"); }},
    {"sw lpick", G, "You spawn a lockpick.\n",
     [] {
       place_here("simple lockpick 1a");
       instance(lockpicks, "simple lockpick 1a").durability = 100;
     }},
    {"sw lpick2", G, "You spawn a lockpick.\n",
     [] {
       place_here("simple lockpick 1b");
       instance(lockpicks, "simple lockpick 1b").durability = 100;
     }},
    {"sw lpick3", G, "You spawn a lockpick.\n",
     [] {
       place_here("simple lockpick 1c");
       instance(lockpicks, "simple lockpick 1c").durability = 100;
     }},
    {"sw mpick", G, "You spawn a master lockpick.\n",
     [] {
       place_here("master lockpick 1a");
       LockpickRecord& pick = instance(lockpicks, "master lockpick 1a");
       pick.durability = 160;
       pick.quality = 5;
     }},
    {"sw lsuit", G, "You spawn a light body suit.\n", [] { place_here("light body suit 1a"); }},
    {"sw fpouch", G, "You spawn a foraging pouch.\n", [] { place_here("foraging pouch 1a"); }},
    {"sw hsuit", G, "You spawn a heavy body suit.\n", [] { place_here("heavy body suit 1a"); }},
    {"sw wbuck", G, "You spawn a wooden buckler.\n", [] { place_here("wooden buckler 1a"); }},
    {"sw dshield", G, "You spawn a dragonscale shield.\n", [] { place_here("dragonscale kite shield 1a"); }},
    {"sw sshield", G, "You spawn a steel kite shield.\n", [] { place_here("steel kite shield 1a"); }},
    {"sw lhelm", G, "You spawn a light phase helm.\n", [] { place_here("light phase helm 1a"); }},
    {"sw learm", G, "You spawn a leather armour.\n", [] { place_here("leather armour 1a"); }},
    {"sw lehelm", G, "You spawn a leather helm.\n", [] { place_here("leather helm 1a"); }},
    {"sw legloves", G, "You spawn a leather gloves.\n", [] { place_here("leather gloves 1a"); }},
    {"sw starm", G, "You spawn a studded leather armour.\n", [] { place_here("studded leather armour 1a"); }},
    {"sw sthelm", G, "You spawn a studded leather helm.\n", [] { place_here("studded leather helm 1a"); }},
    {"sw stgloves", G, "You spawn some studded leather gloves.\n", [] { place_here("studded leather gloves 1a"); }},
    {"sw chain", G, "You spawn a chainmail armour.\n", [] { place_here("chainmail armour 1a"); }},
    {"sw chainh", G, "You spawn a chainmail helm.\n", [] { place_here("chainmail coif 1a"); }},
    {"sw chaing", G, "You spawn some chainmail gloves.\n", [] { place_here("chainmail gloves 1a"); }},
    {"sw drarm", G, "You spawn some dragon armour.\n", [] { place_here("dragonplate armour 1a"); }},
    {"sw drhelm", G, "You spawn a dragon helm.\n", [] { place_here("dragonplate helm 1a"); }},
    {"sw drgloves", G, "You spawn some dragon gauntlets.\n", [] { place_here("dragonplate gauntlets 1a"); }},
    {"sw hhelm", G, "You spawn a heavy phase helm.\n", [] { place_here("heavy phase helm 1a"); }},
    {"sw lantern", G, "You spawn a lantern.\n",
     [] {
       // oil is the present filling; max_oil isn't touched, so the price that "sale v" prints
       // stays the same after this.
       place_here("lantern 1a");
       instance(light_sources, "lantern 1a").oil = 10;
     }},
    {"giv drecipe", G, "",
     [] {
       place_here("dusty alchemy recipe 1a");
       print("You give the dusty alchemy recipe to the player.\n");
     }},
    {"sw wallet", G, "wallet created\n", [] { place_here("bitcoin paper wallet 1a"); }},
    {"sw cup", G, "tip cup appeared\n", [] { place_here("bent tin cup 1a"); }},
    {"sw esword", G, "elven longsword appeared\n", [] { place_here("elven longsword 1a"); }},
    {"sw shortbow", G, "shortbow appeared\n", [] { place_here("shortbow 1a"); }},
    {"sw longbow", G, "longbow appeared\n", [] { place_here("longbow 1a"); }},
    {"sw lxbow", G, "lxbow appeared\n", [] { place_here("light crossbow 1a"); }},
    {"sw hxbow", G, "hxbow appeared\n", [] { place_here("heavy crossbow 1a"); }},
    {"sw quiver", G, "quiver appeared\n", [] { place_here("quiver 1a"); }},
    {"sw daxe qua", G, "dwarven greataxe appeared\n", [] { place_here("dwarven greataxe 1a"); }},
    {"spellb", G, "", [] { place_here("thornwick spellbook 1a"); }},
    {"chest1", G, "old oak chest\n", spawn_old_oak_chest},
    {"chest 1a", G, "old oak chest\n", [] { place_here("old oak chest 1a"); }},
    {"t11", G, "random fluff given\n",
     [] {
       for (std::string_view id : {"silver leaf earrings 1a", "yellow cotton shirt 1a", "plain golden ring 1a"})
         place_here(id);
     }},
    {"eq", G, "items given\n",
     [] {
       // Placing is repeatable, since it just moves the same skull and dagger here, but each run
       // adds another 4 raw meadowcress.
       place_here("human skull 1a");
       place_here("rusty dagger 1a");
       herb("meadowcress", HerbForm::raw).count += 4;
     }},
    {"giv tools", G, "tools given\n", [] { place_here("farming tools 1a"); }},

    // Items placed from a small pool.
    {"sw sap", G, "", [] { gem("small sapphire", "small sapphire spawned.\n"); }},
    {"sw emer", G, "", [] { gem("small emerald", "small emerald spawned.\n"); }},
    {"sw ruby", G, "", [] { gem("small ruby", "small ruby spawned.\n"); }},
    {"sw ame", G, "", [] { gem("small amethyst", "small amethyst spawned.\n"); }},
    {"sw top", G, "", [] { gem("small topaz", "small topaz spawned.\n"); }},
    {"sw dia", G, "", [] { gem("small diamond", "small diamond spawned.\n"); }},
    {"sw bwire", G, "", [] { junk("broken wiring", "broken wiring.\n"); }},
    {"sw bpipe", G, "", [] { junk("broken pipes", "broken pipes.\n"); }},
    {"sw mp", G, "", [] { healing("medipack", "medipack.\n"); }},
    {"sw salve", G, "", [] { healing("healing salve", "healing salve.\n"); }},
    {"sw band", G, "", [] { healing("common bandages", "common bandages.\n"); }},
    {"sw elven band", G, "", [] { healing("elven bandages", "elven bandages.\n"); }},

    // Items given to the player.
    {"giv bp", G, "You equip the sturdy backpack to your back.\n",
     [] {
       player.main_hand = "nothing";
       player.main_hand_used = 0;
       wear_backpack();
     }},
    {"giv all", G, "Energy sparkles around you.\nYou equip the sturdy backpack to your back.\n", give_all},
    {"giv sp", G, "",
     [] {
       // Puts the pouch's record in the main hand before wear_small_pouch() runs, so that call
       // starts from a held pouch. player.main_hand isn't written here.
       instance(containers, "small pouch 1a").location = "in main hand";
       wear_small_pouch();
     }},

    // Items and worn slots cleared.
    {"clear dag", G, "daggers cleared\n", [] { place_nowhere("dagger 1a"); }},
    {"clear rdag", G, "rusty daggers cleared\n",
     [] {
       for (std::string_view id : {"rusty dagger 1a", "rusty dagger 1b", "rusty dagger 1c"}) place_nowhere(id);
     }},
    {"clear fpouch", G, "You destroy a foraging pouch.\n", [] { place_nowhere("foraging pouch 1a"); }},
    {"clear main hand", G, "mainhand cleared.\n", clear_main_hand},
    {"clear hands1", G, "both hands cleared.\n",
     [] {
       clear_main_hand();
       clear_off_hand();
     }},
    {"clear off hand", G, "offhand cleared.\n", [] { clear_slot(player.off_hand, player.off_hand_used); }},
    {"clear shoulders", G, "shoulders cleared.\n",
     [] {
       clear_slot(player.worn_shoulder1, player.worn_shoulder1_used);
       clear_slot(player.worn_shoulder2, player.worn_shoulder2_used);
     }},
    {"clear waist", G, "waist cleared\n",
     [] {
       clear_slot(player.worn_waist1, player.worn_waist1_used);
       clear_slot(player.worn_waist2, player.worn_waist2_used);
       clear_slot(player.worn_waist3, player.worn_waist3_used);
     }},
    {"clear self", G, "", clear_worn_slots},
    {"dagger reset", G, "dagger reset.\n",
     [] {
       // A dagger has three location fields, and place_nowhere would reset just the first. The
       // chain runs from the right, so third_location is set first and the others copy it.
       WeaponRecord& dagger = instance(weapons, "dagger 1a");
       dagger.location = dagger.second_location = dagger.third_location = "nowhere";
     }},
    {"clear dshield", G, "dragonscale shield cleared\n", [] { place_nowhere("dragonscale kite shield 1a"); }},
    {"salve clear", G, "",
     [] {
       // The salves' issued marks stay set, so "sw salve" still passes over the ones it has handed
       // out.
       for (std::string_view id : {"healing salve 1a", "healing salve 1b", "healing salve 1c"}) place_nowhere(id);
     }},
    {"remove all", G, "all items removed\n", [] { remove_all(); }},
    {"remove all weapons", G, "all weapons removed\n", reset_weapon_locations},
    {"clear chests", G, "",
     [] {
       for (std::string_view id : {"old oak chest 1a", "old oak chest 1b", "old oak chest 1c"}) place_nowhere(id);
       print("chests cleared.\n");
     }},
    {"clear all", G, "",
     [] {
       reset_chest_locations();
       print("done\n");
     }},
    {"clear equipment", G, "",
     [] {
       reset_sheath_locations();
       print("done\n");
     }},
    {"rel elec", G, "", [] { instance(weapons, "electrified longsword 1a").location = "cupboard"; }},
    {"clear herbs", G, "", clear_herbs},
    {"clear pots", G, "potions cleared\n",
     [] {
       // A cleared slot holds 1 in both fields, not 0. potion_slots must have at least the five
       // entries counted here.
       for (int i = 0; i < 5; ++i) {
         potion_slots[static_cast<size_t>(i)].brewed = 1;
         potion_slots[static_cast<size_t>(i)].slot_state = 1;
       }
     }},

    // Container loads and ammunition.
    {"clear hol1", G, "holster cleared\n",
     [] {
       // Zeroes the load number alone: a weapon whose location names the holster isn't moved out.
       // "clear holster" does the same for 1a only.
       instance(weapon_containers, "holster 1a").load = 0;
       instance(weapon_containers, "holster 1b").load = 0;
     }},
    {"clear dsheath", G, "dagger sheath cleared", [] { instance(weapon_containers, "dagger sheath 1a").load = 0; }},
    {"clear lsheath", G, "longsword sheath cleared\n",
     [] { instance(weapon_containers, "longsword sheath 1a").load = 0; }},
    {"clear holster", G, "holster cleared\n", [] { instance(weapon_containers, "holster 1a").load = 0; }},
    {"clear backpack", G, "backpack cleared\n", [] { instance(containers, "backpack 1a").load = 0; }},
    {"clear aharn", G, "axe harness cleared.\n", [] { instance(weapon_containers, "small axe harness 1a").load = 0; }},
    {"clear pouch", G, "pouch cleared\n", [] { instance(containers, "small pouch 1a").load = 0; }},
    {"fix pouch", G, "small pouch fixed\n",
     [] {
       ContainerRecord& pouch = instance(containers, "small pouch 1a");
       pouch.load = 0;
       print(pouch.load, "\n");
     }},
    {"hs3", G, "saddle clear\n", [] { horse1.saddlebag_load = 0; }},
    {"clear sbag", G, "saddlebag cleared\n", [] { horse1.saddlebag_load = 0; }},
    {"clear quiv", G, "quiver cleared\n", clear_quiver},
    {"sw ca arr", G, "common arrows appeared\n", [] { common_arrow.count_in_quiver_1a = 5; }},
    {"sw ea arr", G, "elven arrows appeared\n", [] { elven_arrow.count_in_quiver_1a = 5; }},
    {"sw cq qua", G, "cq appeared\n", [] { common_quarrel.count_in_quiver_1a = 5; }},
    {"sw dq qua", G, "dq appeared\n", [] { dwarven_quarrel.count_in_quiver_1a = 5; }},

    // Item values.
    {"t22", G, "done\n", [] { instance(weapons, "heavy blaster 1a").charges = 10; }},
    {"t21", G, "done\n", [] { instance(weapons, "heavy blaster 1a").charges = 1; }},
    {"p tools", G, "tools poisoned\n",
     [] {
       WeaponRecord& tools = instance(weapons, "farming tools 1a");
       tools.coating_duration = 2;
       tools.coating_damage = 8;
     }},
    {"c trap", G, "old oak chest trapped\n", [] {
       // The roll leaves its result in chest_state.chest_trap, so it must run before the next line
       // copies that into the chest; the other way round the chest would get the previous roll.
       chest_trap_roll();
       instance(chests, "old oak chest 1a").trap_kind = chest_state.chest_trap;
     }},

    // Herbs and reagents.
    {"give alch", G, "", give_alchemy},
    {"give alch2", G, "",
     [] {
       powder("thornwick herbs", 0, 20);
       powder("thornwick herbs", 1, 20);
     }},
    {"give herb", G, "",
     [] {
       herb("thornwick herbs", HerbForm::raw).count += 2;
       herb("meadowcress", HerbForm::raw).count += 5;
       herb("stonebloom", HerbForm::raw).count += 1;
       herb("barkmallow", HerbForm::raw).count += 5;
     }},
    {"give herb1", G, "", [] { herb("sunthistle", HerbForm::raw).count += 2; }},
    {"give herb2", G, "", [] { herb("crimson vine", HerbForm::lightly_dried).count += 2; }},
    {"con herbs", G, "herbs given\n",
     [] {
       herb("pinewort", HerbForm::raw).count += 10;
       herb("mistbloom", HerbForm::raw).count += 10;
     }},

    // Creatures, pets and persons.
    {"kill os", G, "scout killed\n", [] { creature("ork scout 1a").room = "dead"; }},
    {"kill space ork", G, "ork killed\n", [] { creature("space ork 1a").room = "dead"; }},
    {"kill gob", G, "The goblin dies\n",
     [] {
       // The goblin is made inactive as well as moved to "dead"; the ork words change the room
       // alone.
       CreatureRecord& goblin = creature("space goblin 1a");
       goblin.active = 0;
       goblin.room = "dead";
     }},
    {"bork", G, "black ork summoned\n", [] { creature("black ork 1a").room = world.location; }},
    {"brat", G, "boss rat summoned\n", [] { creature("boss rat 1a").room = world.location; }},
    {"kill corvin", G, "", [] { creature("corvin slate").room = "dead"; }},
    {"giv corvin", G, "",
     [] {
       // Health and distance are set to fixed numbers, so each summons starts from the same state
       // whatever happened before. health_max isn't written, so "t2" can show 50 beside a
       // different maximum.
       CreatureRecord& corvin = creature("corvin slate");
       corvin.room = world.location;
       corvin.active = 1;
       corvin.health = 50;
       corvin.distance = 6;
     }},
    {"no aggro", G, "aggro reduced\n",
     [] {
       for (std::string_view id : {"forest rat 1a", "feral rat 1a", "feral rat 1b"}) creature(id).readiness = 0;
     }},
    {"kill rats", G, "rats killed\n",
     [] {
       rooms({"forest rat 1a", "feral rat 1a", "feral rat 1b"}, "nowhere");
       // The farms keep a rats flag each: the one flag of old clears them all.
       farms.rats_present.fill(1);
     }},
    {"clear rat", G, "",
     [] {
       // kind_engaged gives a pointer that may be null, and the test in the if skips such a kind.
       // The text "no" is written through the pointer, so it covers the kind and not a single rat.
       for (std::string_view kind : {"space rat", "forest rat"})
         if (std::string* engaged = kind_engaged(kind)) *engaged = "no";
     }},
    {"boss rat", G, "", [] { creature("boss rat 1a").active = 2; }},
    {"zomb", G, "", spawn_thornwick_zombies},
    {"zomb clear", G, "zombies cleared\n", [] { rooms({"zombie 1a", "zombie 1b", "zombie 1c"}, "nowhere"); }},
    {"k1", G, "kitten summonned\n", [] { animal_kitten.townsfolk_room = world.location; }},
    {"k2", G, "chicken summonned\n", [] { animal_chicken.townsfolk_room = world.location; }},
    {"k3", G, "small dog summonned\n", [] { animal_small_dog.townsfolk_room = world.location; }},
    {"cleric1", G, "",
     [] {
       // The trainer is moved first, so that the guild check runs with the trainer already in the
       // player's room.
       cleric_trainer.npc_room = world.location;
       join_clerics_guild_check();
     }},

    // Horses, caravans and wagons.
    {"giv hos", G, "", assign_unowned_horse},
    {"sum hos", G, "", [] { horse1.location = world.location; }},
    {"rem hos", G, "", [] { take_away(horse1); }},
    {"rem hos2", G, "", [] { take_away(horse2); }},
    {"boost hos stam", G, "", [] { horse1.stamina += 30; }},
    {"h stam+", G, "hos stam given\n", [] { horse1.stamina += 20; }},
    {"h stam-", G, "hos stam removed\n", [] { horse1.stamina -= 20; }},
    {"giv cara", G, "caravan summoned\n", [] { summon(caravan(1)); }},
    {"rem cara", G, "", [] { take_away(caravan(1)); }},
    {"car1 thorn", G, "caravan 1 at stables\n", [] { stable_caravan(1, "at thornwick stables"); }},
    {"rem car1", G, "caravan 1 removed\n", [] { take_away(caravan(1)); }},
    {"car2 esu", G, "caravan 2 at stables\n", [] { stable_caravan(2, "at esu stables"); }},
    {"rem car2", G, "caravan 2 removed\n", [] { take_away(caravan(2)); }},
    {"car1 heavy", G, "caravan 1 cap increased\n", [] { caravan(1).goods_load += 10; }},
    {"car1 light", G, "caravan 1 cap decreased\n", [] { caravan(1).goods_load -= 10; }},
    {"giv wag", G, "wagon summoned\n", [] { summon(farmer_wagon1); }},
    {"rem wag", G, "", [] { take_away(farmer_wagon1); }},
};

}  // namespace

// Gives out the table without copying it; rows has static storage, so the span stays valid. The
// name rows is local to this file, and this function is the way to reach it from elsewhere.
std::span<const ConsoleRow> item_console_rows() { return rows; }
