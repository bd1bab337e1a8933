// The catalogues after start-up: spot checks of the figures, and every pool's count, ids and uniqueness.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/harness/game_test.h"
#include "world/armour_catalogue.h"
#include "world/creatures.h"
#include "world/gemstones.h"
#include "world/item_pools.h"
#include "world/people.h"

namespace {

// Pins the start-up data of the item, creature and people pools, which are globals the tests read
// and do not change. One test compares single figures and texts with literal strings, one checks
// counts and ids slot by slot, one lists the items that begin somewhere other than "nowhere", and
// one covers the gods and people. The helpers look a record up by id and throw when there is none,
// so a misspelt or renamed id fails the test with its name. The fixture adds nothing to the
// harness class it derives from.
class CatalogueTest : public harness::GameTest {};

// Finds a record by id in whichever pool is passed and returns a reference into that pool. The
// throw turns a null result into a failure that names the id, so the lambdas below can read fields
// straight from the result.
template <class Pool>
auto& item(Pool& pool, const std::string& id) {
  auto* record = find_by_id(pool, id);
  if (record == nullptr) throw std::runtime_error("no item " + id);
  return *record;
}

// The creature counterpart of item(), going through find_creature and throwing in the same way on
// an unknown id.
CreatureRecord& creature(const std::string& id) {
  CreatureRecord* c = find_creature(id);
  if (c == nullptr) throw std::runtime_error("no creature " + id);
  return *c;
}

// One expectation: a label for the failure message, a function that reads the value, and the text
// wanted. Because got is a function, the lookup happens when the loop at the end of the test calls
// it, not while the table is being built.
struct Spot {
  const char* what;
  std::function<std::string()> got;
  std::string want;
};

// Turns numbers and flags into text so that several fields can be joined and compared as one
// string; a flag comes out as 0 or 1.
std::string s(int v) { return std::to_string(v); }

// The expected values are literals rather than figures worked out from the catalogue tables, so a
// changed table row shows up here. Several rows compare letters of one kind, since instances of a
// kind may differ: ork assassin 1a has hide skill 24 and 1b has 1.
TEST_F(CatalogueTest, SpotChecksOfTheFigures) {
  // Joined values follow the order of the fields in the lambda, with the separators written there;
  // "20/60" is health 20 out of health_max 60. A new row must use the same separators in both
  // places.
  const std::vector<Spot> spots = {
      {"ork berserker 1c health",
       [] { return s(creature("ork berserker 1c").health) + "/" + s(creature("ork berserker 1c").health_max); },
       "20/60"},
      {"abyss sorcerer 1e health",
       [] { return s(creature("abyss sorcerer 1e").health) + "/" + s(creature("abyss sorcerer 1e").health_max); },
       "95/115"},
      {"raging bear retreat", [] { return s(creature("raging bear 1b").retreat_skill); }, "47"},
      {"ork assassin 1a hide", [] { return s(creature("ork assassin 1a").hide_skill); }, "24"},
      {"ork assassin 1b hide", [] { return s(creature("ork assassin 1b").hide_skill); }, "1"},
      {"space goblin 1a experience", [] { return s(creature("space goblin 1a").kill_experience); }, "14"},
      {"space goblin 1d experience", [] { return s(creature("space goblin 1d").kill_experience); }, "1"},
      {"ogre king 1a potions", [] { return s(creature("ogre king 1a").potions); }, "3"},
      {"ogre king 1b potions", [] { return s(creature("ogre king 1b").potions); }, "0"},
      {"ork shaman 1a charges", [] { return s(creature("ork shaman 1a").spell_charges); }, "7"},
      {"demon noble 1c damage", [] { return s(creature("demon noble 1c").damage_base); }, "80"},
      {"mbeast family word", [] { return creature("medusa 1d").family; }, "mbeast"},
      {"villain",
       [] {
         // Reads as health 60, damage 11, health_base 8, then the family word. Health and
         // health_base are separate figures, so one cannot stand in for the other.
         const auto& c = creature("corvin slate");
         return s(c.health) + " " + s(c.damage) + " " + s(c.health_base) + " " + c.family;
       },
       "60 11 8 monster"},
      {"villain room", [] { return creature("corvin slate").room + " " + s(creature("corvin slate").active); },
       "dimensional time portal room 1"},
      {"btc troll 1c",
       [] {
         // Room, active and readiness: this instance starts active in a real room, while its
         // sibling 1d in the next row starts in the room "dead" with active 0.
         const auto& c = creature("btc troll 1c");
         return c.room + " " + s(c.active) + " " + s(c.readiness);
       },
       "chronal safety depths 1 10"},
      {"btc troll 1d",
       [] {
         const auto& c = creature("btc troll 1d");
         return c.room + " " + s(c.active);
       },
       "dead 0"},
      {"space ork 1e",
       [] {
         // Having a real room does not imply being active: this one stands in the research chamber
         // with active 0.
         const auto& c = creature("space ork 1e");
         return c.room + " " + s(c.active);
       },
       "dimension research chamber 0"},
      {"boss rat",
       [] {
         // Active takes the value 2 here, with the room "dead", so code that treats it as a plain
         // yes or no would lose this case.
         const auto& c = creature("boss rat 1a");
         return c.room + " " + s(c.active);
       },
       "dead 2"},
      {"electrified 1a chop", [] { return s(item(weapons, "electrified longsword 1a").chop_damage); }, "7"},
      {"electrified 1b chop", [] { return s(item(weapons, "electrified longsword 1b").chop_damage); }, "8"},
      {"electrified 1a place", [] { return item(weapons, "electrified longsword 1a").location; }, "cupboard"},
      {"phase cannon 1a",
       [] {
         // Size 3, weight 14, durability 160, value 15000. The next row reads 1b of the same kind
         // and expects 10, 10, 100 and 200, so copying one instance's numbers over the other
         // breaks a row.
         const auto& w = item(weapons, "phase cannon 1a");
         return s(w.size) + " " + s(w.weight) + " " + s(w.durability) + " " + s(w.value);
       },
       "3 14 160 15000"},
      {"phase cannon 1b",
       [] {
         const auto& w = item(weapons, "phase cannon 1b");
         return s(w.size) + " " + s(w.weight) + " " + s(w.durability) + " " + s(w.value);
       },
       "10 10 100 200"},
      {"player sword", [] { return item(weapons, "player sword 1b").name; }, "player crafted sword"},
      {"blaster charges",
       [] {
         // Charges 25 of 40, then shoot damage 6 and shoot time 2. The weapon starts partly
         // charged, so filling charges up to max_charges at start would fail here.
         const auto& w = item(weapons, "blaster 1c");
         return s(w.charges) + "/" + s(w.max_charges) + " " + s(w.shoot_damage) + "/" + s(w.shoot_time);
       },
       "25/40 6/2"},
      {"heavy blaster 1a",
       [] {
         // The two location fields are independent: location is "nowhere" while second_location is
         // "room". The placement test further down reads location alone, so this weapon does not
         // count as placed there.
         const auto& w = item(weapons, "heavy blaster 1a");
         return w.location + " " + w.second_location;
       },
       "nowhere room"},
      {"heavy blaster 1b marker", [] { return item(weapons, "heavy blaster 1b").second_location; }, "nowhere"},
      {"longbow worn", [] { return item(weapons, "longbow 1a").worn_text; }, "a well made longbow"},
      {"scimitar",
       [] {
         // Taken by position because nine slots share the id "generic weapon" and the id cannot
         // single one out. Slot 21 is the first of them: seven kinds of three instances come
         // before it.
         const auto& w = weapons[21];
         return w.name + " " + w.id + " " + s(w.value) + " " + w.description;
       },
       "scimitar generic weapon 500 It looks like a generic weapon.\n"},
      {"weapon skill text",
       [] { return item(weapons, "mage staff 1a").skill + " " + s(item(weapons, "mage staff 1a").weight); },
       "weapon 7"},
      {"dagger sheath",
       [] {
         // The description speaks of a longsword sheath although the id is a dagger sheath; the
         // text is compared exactly as stored, including the final newline.
         const auto& h = item(weapon_containers, "dagger sheath 1a");
         return h.location + " " + s(h.capacity) + " " + h.description;
       },
       "armoury 4 It looks like a longsword sheath.\n"},
      {"full plate helm",
       [] {
         // Durability 140 is above the maximum of 130, so starting durability is not capped by
         // max_durability. Clamping it during set-up would change this result.
         const auto& a = item(armour_pieces, "full plate helm 1b");
         return s(a.durability) + "/" + s(a.max_durability);
       },
       "140/130"},
      {"studded leather armour",
       [] {
         const auto& a = item(armour_pieces, "studded leather armour 1b");
         return s(a.durability) + "/" + s(a.max_durability) + " " + s(a.value);
       },
       "100/110 900"},
      {"leather gloves max", [] { return s(item(armour_pieces, "leather gloves 1c").max_durability); }, "100"},
      {"leather armour hug", [] { return item(armour_pieces, "leather armour 1a").hug_text; },
       "You hug your leather armour it hugs you back.\n"},
      {"armour second location", [] { return item(armour_pieces, "mithril helm 1a").second_location; }, "nowwhere"},
      {"steel kite shield",
       [] {
         // Block 4 and evasion penalty 4, followed by the text for the worn shield.
         const auto& sh = item(shields, "steel kite shield 1c");
         return s(sh.block) + " " + s(sh.evasion_penalty) + " " + sh.worn_text;
       },
       "4 4 a polished steel kite shield"},
      {"gold topaz ring", [] { return item(jewellery, "gold topaz solitaire ring 1b").name; },
       "gold topaz solitaire ring"},
      {"silver leaf necklace", [] { return item(jewellery, "silver leaf necklace 1a").worn_text; },
       "a silver chain adorned with delicate leaf-shaped pendants"},
      {"jewellery value", [] { return s(item(jewellery, "gem stud earrings 1c").value); }, "200"},
      {"vest worn text", [] { return item(clothes, "brown leather vest 1a").worn_text; },
       "a sturdy brown leather vest with brass buckles"},
      {"black cotton skirt", [] { return item(clothes, "black cotton skirt 1c").description; },
       "A simple black cotton skirt, practical and versatile.\n"},
      {"thornwick cloak",
       [] {
         const auto& c = item(clothes, "thornwick cloak 1a");
         return s(c.value) + " " + s(c.magical) + " " + c.hug_text;
       },
       "5500 2 You hug the item, it hugs you back.\n"},
      {"small pouch 1a",
       [] {
         // The first small pouch has its own tap text and a second location; 1d, in the next row,
         // has a different tap text. Setting texts per kind instead of per instance would break
         // one of the two.
         const auto& c = item(containers, "small pouch 1a");
         return c.location + " " + c.second_location + " " + c.tap_text;
       },
       "nowhere medical bay You tap the small pouch, it feels empty.\n"},
      {"small pouch 1d",
       [] {
         const auto& c = item(containers, "small pouch 1d");
         return s(c.value) + " " + c.tap_text;
       },
       "80 You tap your small pouch.\n"},
      {"large pouch",
       [] {
         // Capacity 14, with a description that says "small leather pouch" for the large one; the
         // wording is part of what is compared.
         const auto& c = item(containers, "large pouch 1e");
         return s(c.capacity) + " " + c.description;
       },
       "14 It looks like a small leather pouch, a string of leather is laced into the top for you to pull the pouch close.\n"},
      {"foraging pouch bonus", [] { return item(containers, "foraging pouch 1a").bonus_text; }, "+1 to foraging."},
      {"backpack 1f", [] { return item(containers, "backpack 1f").tap_text; },
       "You tap your cartographer's backpack.\n"},
      {"glow orb 1a",
       [] {
         // The name follows the instance, not the id: 1a is named "glow orb", while the row below
         // expects "lantern" for 1b.
         const auto& l = item(light_sources, "glow orb 1a");
         return l.name + " " + l.location + " " + s(l.lit) + " " + s(l.value);
       },
       "glow orb station utility cabinet 1 2000"},
      {"glow orb 1b name", [] { return item(light_sources, "glow orb 1b").name; }, "lantern"},
      {"lantern",
       [] {
         // Oil is 0 of 100 and lit is still 1, so the lit flag is stored on its own and not
         // derived from the oil.
         const auto& l = item(light_sources, "lantern 1b");
         return s(l.oil) + "/" + s(l.max_oil) + " " + s(l.lit) + " " + s(l.value);
       },
       "0/100 1 100"},
      {"healing salve",
       [] {
         const auto& h = item(healing_items, "healing salve 1b");
         return s(h.health_restored) + " " + s(h.stamina_restored) + " " + s(h.value);
       },
       "30 15 50"},
      {"elven bandages",
       [] {
         // Uses 3 of 3, then 17 health restored per the record; the slash separates the pair that
         // belongs together.
         const auto& h = item(healing_items, "elven bandages 1c");
         return s(h.uses) + "/" + s(h.max_uses) + " " + s(h.health_restored);
       },
       "3/3 17"},
      {"unused medipack", [] { return healing_items[7].id + " " + healing_items[7].name; }, "medipack medipack"},
      {"apprentice lockpick",
       [] {
         // Durability starts at 100, below the maximum of 120, and quality is 6.
         const auto& p = item(lockpicks, "apprentice lockpick 1b");
         return s(p.durability) + "/" + s(p.max_durability) + " " + s(p.quality);
       },
       "100/120 6"},
      {"chest order", [] { return chests[1].id + ", " + chests[4].id; }, "iron banded chest 1a, old oak chest 1c"},
      {"cabinet lock", [] { return s(station_cabinet_lock.lock) + " " + station_cabinet_lock.location; }, "2 nowhere"},
      {"occult tome", [] { return item(recipes, "occult tome 1b").name; }, "recipe"},
      {"spellbook",
       [] {
         // Size 3, weight 4, value 2000.
         const auto& r = item(recipes, "thornwick spellbook 1a");
         return s(r.size) + " " + s(r.weight) + " " + s(r.value);
       },
       "3 4 2000"},
      {"ruined animal pelt 1c",
       [] {
         const auto& j = item(junk_items, "ruined animal pelt 1c");
         return s(j.value) + " " + s(j.size);
       },
       "6 2"},
      {"worn out boot 1b", [] { return s(item(junk_items, "worn out boot 1b").value); }, "15"},
      {"huge diamond",
       [] {
         // Reads the last of the five instances, 1e, which is also the last slot of the gem pool,
         // so a table that ends early is noticed here too.
         const auto& g = item(gemstones, "huge diamond 1e");
         return s(g.value) + " " + s(g.weight);
       },
       "500 2"},
      {"small topaz",
       [] {
         const auto& g = item(gemstones, "small topaz 1a");
         return s(g.value) + " " + s(g.weight);
       },
       "160 1"},
      {"gem order", [] { return gemstones[30].name + ", " + gemstones[119].name; }, "medium sapphire, huge diamond"},
      {"castle guard", [] { return townsfolk[13].townsfolk_kind + " " + s(townsfolk[13].awareness); },
       "castle guard 100"},
      {"one armed beggar", [] { return townsfolk[27].townsfolk_kind + " " + s(townsfolk[27].awareness); },
       "one armed beggar 2"},
      {"chicken", [] { return s(animal_chicken.skittishness); }, "3"},
      {"mohrt", [] { return mohrt.npc_room + " " + s(mohrt.npc_value1); }, "spaceship 35"},
      {"god name", [] { return god_eloj.name; }, "Eloj"},
  };
  // EXPECT lets the loop go on after a mismatch, so one run reports all wrong figures, each with
  // its label. An exception from a lookup ends the loop instead, and later rows are not compared.
  for (const Spot& spot : spots) EXPECT_EQ(spot.got(), spot.want) << spot.what;
}

// Checks a pool's count, its ids in order, and that every id is unique but the allowed repeats.
template <class Pool>
void check_ids(const Pool& pool, const std::vector<std::string>& kinds, int per_kind, const std::string& repeat = "") {
  // Builds the expected ids kind by kind, lettered from a: "dagger" with three per kind gives
  // "dagger 1a", "dagger 1b", "dagger 1c". An empty kind stands for a group of slots that all
  // carry the repeat id, without number or letter.
  std::vector<std::string> want;
  for (const std::string& kind : kinds) {
    for (int l = 0; l < per_kind; ++l) want.push_back(kind.empty() ? repeat : kind + " 1" + static_cast<char>('a' + l));
  }
  // Must come before the loop, which indexes want with positions from the pool. A failed ASSERT
  // returns from this helper but not from the calling test, so the other pools are still checked.
  ASSERT_EQ(pool.size(), want.size());
  std::set<std::string> seen;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    EXPECT_EQ(pool[i].id, want[i]) << i;
    // Slots with the repeat id are left out of the uniqueness check; insert reports false in
    // second when an id was already there.
    if (pool[i].id != repeat) {
      EXPECT_TRUE(seen.insert(pool[i].id).second) << pool[i].id;
    }
  }
}

// Order matters as well as content, since other rows and code may address a slot by index.
// Inserting a kind in the middle of a table shifts the slots after it and fails here.
TEST_F(CatalogueTest, EveryPoolHoldsItsInstancesInOrderWithUniqueIds) {
  // Thirty entries of three instances make 90 slots. The three empty entries are the generic
  // weapons in slots 21 to 29.
  check_ids(weapons,
            {"farming tools",
             "rusty dagger",
             "dagger",
             "mithril dagger",
             "longsword",
             "elven longsword",
             "electrified longsword",
             "",
             "",
             "",
             "hand axe",
             "war axe",
             "dwarven greataxe",
             "spear",
             "adamantine spear",
             "quarterstaff",
             "mage staff",
             "blaster",
             "heavy blaster",
             "phase cannon",
             "shortbow",
             "longbow",
             "light crossbow",
             "heavy crossbow",
             "player dagger",
             "player sword",
             "player small axe",
             "player large axe",
             "player polearm",
             "player mace"},
            3, "generic weapon");
  check_ids(shields,
            {"wooden buckler", "steel buckler", "mithril buckler", "dwarven buckler", "oak kite shield",
             "steel kite shield", "adamantine kite shield", "dragonscale kite shield"},
            3);
  // Four station pieces come first, then armour, head piece and hand piece for each of eleven
  // materials: 4 + 33 = 37 kinds, which agrees with armour_kind_count, and 111 slots.
  std::vector<std::string> armour = {"light body suit", "heavy body suit", "light phase helm", "heavy phase helm"};
  for (const char* m : {"leather", "studded leather", "chainmail", "scale mail", "plate mail", "full plate",
                        "dwarven full plate", "elven leather", "mithril", "adamantine", "dragonplate"}) {
    const std::string material = m;
    // These five materials have gauntlets and the other six gloves. Chainmail is the one whose
    // head piece is a coif, so "chainmail coif" is kind 11 and fills slots 33 to 35.
    const bool heavy = material == "plate mail" || material == "full plate" || material == "dwarven full plate" ||
                       material == "adamantine" || material == "dragonplate";
    armour.push_back(material + " armour");
    armour.push_back(material + (material == "chainmail" ? " coif" : " helm"));
    armour.push_back(material + (heavy ? " gauntlets" : " gloves"));
  }
  check_ids(armour_pieces, armour, 3);
  check_ids(lockpicks, {"simple lockpick", "apprentice lockpick", "master lockpick"}, 3);
  std::vector<std::string> container_ids;
  // The kinds differ in their number of instances, which check_ids cannot express with its single
  // per_kind, so the 19 ids are built here.
  for (const auto& [kind, count] : std::vector<std::pair<std::string, int>>{
           {"small pouch", 5}, {"large pouch", 5}, {"foraging pouch", 3}, {"backpack", 6}}) {
    for (int l = 0; l < count; ++l) container_ids.push_back(kind + " 1" + static_cast<char>('a' + l));
  }
  // Guards the indexing in the next line. Unlike the one inside check_ids, this ASSERT leaves the
  // whole test when it fails.
  ASSERT_EQ(containers.size(), container_ids.size());
  for (std::size_t i = 0; i < containers.size(); ++i) EXPECT_EQ(containers[i].id, container_ids[i]);
  // The six small gems come first, then medium, large and huge for one stone after another. With
  // five instances each, slot 30 begins the medium sapphires, and 24 kinds make 120 slots.
  check_ids(gemstones,
            {"small sapphire",  "small emerald",  "small ruby",    "small amethyst",  "small topaz",    "small diamond",
             "medium sapphire", "large sapphire", "huge sapphire", "medium emerald",  "large emerald",  "huge emerald",
             "medium ruby",     "large ruby",     "huge ruby",     "medium amethyst", "large amethyst", "huge amethyst",
             "medium topaz",    "large topaz",    "huge topaz",    "medium diamond",  "large diamond",  "huge diamond"},
            5);

  // The pools whose kinds vary in size: ids unique but the unused medipacks, counts as built.
  std::multiset<std::string> ids;
  // A multiset keeps repeats, so the three unused slots that share the plain id "medipack" can be
  // counted apart from the lettered ones.
  for (const auto& r : healing_items) ids.insert(r.id);
  EXPECT_EQ(ids.count("medipack"), 3u);
  EXPECT_EQ(ids.count("medipack 1c"), 1u);
  EXPECT_EQ(ids.count("elven bandages 1a"), 1u);
  // Returns the first id met a second time, or an empty string when none repeats. Comparing with
  // "" makes a failure print the offending id.
  auto unique = [](const auto& pool) {
    std::set<std::string> seen;
    for (const auto& r : pool) {
      if (!seen.insert(r.id).second) return r.id;
    }
    return std::string();
  };
  EXPECT_EQ(unique(jewellery), "");
  EXPECT_EQ(unique(clothes), "");
  EXPECT_EQ(unique(weapon_containers), "");
  EXPECT_EQ(unique(recipes), "");
  EXPECT_EQ(unique(junk_items), "");
  EXPECT_EQ(unique(light_sources), "");
  std::set<std::string> chest_ids;
  // Covers the first 18 chests by index.
  for (int i = 0; i < 18; ++i) {
    EXPECT_TRUE(chest_ids.insert(chests[i].id).second) << chests[i].id;
  }
  EXPECT_EQ(jewellery.size(), 93u);
  EXPECT_EQ(clothes.size(), 139u);
  EXPECT_EQ(weapon_containers.size(), 22u);
  // Fixed positions pin the order in pools whose full id list is not spelt out; slot 21 is the
  // last of the 22 weapon containers.
  EXPECT_EQ(weapon_containers[3].id, "reinforced longsword sheath 1a");
  EXPECT_EQ(weapon_containers[21].id, "quiver 1c");
  EXPECT_EQ(junk_items[0].id, "cabinet key 1a");
  EXPECT_EQ(junk_items[25].id, "ruined animal pelt 1c");
  EXPECT_EQ(ammunition.size(), 4u);
  EXPECT_EQ(potion_slots.size(), 55u);
  EXPECT_EQ(npcs.size(), 44);
  EXPECT_EQ(townsfolk.size(), 66);
  EXPECT_EQ(gods.size(), 12);
  EXPECT_EQ(spells.size(), 45);
  EXPECT_EQ(prayers.size(), 5);
  EXPECT_EQ(roar_abilities.size(), 7);
  EXPECT_EQ(burglary_houses.size(), 126);
}

// Collects the items whose location is not "nowhere" and compares them with the full list, so both
// an extra placed item and a missing one fail.
TEST_F(CatalogueTest, OnlyThePlacedItemsStartInTheWorld) {
  std::map<std::string, std::string> placed;
  // A generic lambda, because the pools hold different record types; each needs only an id and a
  // location. Second locations are not looked at.
  auto walk = [&](const auto& pool) {
    for (const auto& r : pool) {
      if (r.location != "nowhere") placed[r.id] = r.location;
    }
  };
  walk(weapons);
  walk(armour_pieces);
  walk(shields);
  walk(jewellery);
  walk(clothes);
  walk(healing_items);
  walk(chests);
  walk(lockpicks);
  walk(weapon_containers);
  walk(containers);
  walk(light_sources);
  walk(recipes);
  walk(junk_items);
  walk(gemstones);
  const std::map<std::string, std::string> want = {{"dagger 1a", "armoury"},
                                                   {"blaster 1a", "armoury"},
                                                   {"electrified longsword 1a", "cupboard"},
                                                   {"dagger sheath 1a", "armoury"},
                                                   {"glow orb 1a", "station utility cabinet"}};
  // Comparing whole maps also checks where each item lies, not just which ones are placed.
  EXPECT_EQ(placed, want);
}

TEST_F(CatalogueTest, EveryGodIsNamedAndEveryPersonAbsentButMohrt) {
  for (int g = 1; g <= 11; ++g) EXPECT_FALSE(gods[g].name.empty()) << g;
  EXPECT_EQ(god_naej_cul.name, "Naej-Cul");
  // Starts at 2, so the first person is not covered; Mohrt's room is compared in the spot checks
  // instead. These lists count from 1, which makes 44 the last valid index and 45 the first that
  // must throw.
  for (int n = 2; n <= 44; ++n) EXPECT_EQ(npcs[n].npc_room, "") << n;
  EXPECT_THROW(npcs[45], std::out_of_range);
}

}  // namespace
