// The console's inspection words: labelled values of the player, items, creatures, mounts and world counters.
#include "alchemy/reagents.h"
#include "character/appearance.h"
#include "character/character_state.h"
#include "combat/fight_state.h"
#include "farming/farm_state.h"
#include "items/containers.h"
#include "locations/locations_state.h"
#include "locations/thornwick_state.h"
#include "shell/console_forms.h"
#include "shell/gm_console.h"
#include "text/coloured_text.h"
#include "trade/contract_table.h"
#include "trade/shop_state.h"
#include "trade/stables_state.h"
#include "world/attribute_bonus.h"
#include "world/calendar.h"
#include "world/fight.h"
#include "world/gear_catalogue.h"
#include "world/guild_state.h"
#include "world/hands.h"
#include "world/mounts.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

constexpr auto G = ConsoleGroup::inspection;

// Each of `ids`' locations, with `between` after all but the last.
void locations(std::initializer_list<std::string_view> ids, std::string_view between) {
  // The separator goes ahead of an item instead of after it, so one id prints no separator and
  // three ids with " - " print as a - b - c. No newline follows the last; the caller adds it.
  bool first = true;
  for (std::string_view id : ids) {
    if (!first) print(between);
    print(location_of(id));
    first = false;
  }
}
// Each label must bring its own " = ", since nothing is put between it and the location, and every
// pair ends its own line. A wrong id still gets a line, reading "nowhere".
void labelled_locations(std::initializer_list<std::pair<std::string_view, std::string_view>> pairs) {
  for (const auto& [label, id] : pairs) print(label, location_of(id), "\n");
}
// Builds the ids from the kind and the shared letters: "btc troll" with a count of 3 asks for btc
// troll 1a, 1b and 1c. The count must not pass the end of instance_letters, which is indexed
// without a test here. A creature that isn't found prints the blank rat's room.
void creature_rooms(std::string_view kind, int count, std::string_view between) {
  for (int i = 0; i < count; ++i) {
    if (i) print(between);
    print(creature(std::string(kind) + " " + std::string(instance_letters[i])).room);
  }
}
// Reads two records of one junk kind by two routes: location_of searches the item pools in turn,
// while instance looks in junk_items alone and gives the placed mark. An id with no record is
// therefore noted twice. The mark is 1 once the "sw bpipe" or "sw bwire" word has put that piece
// down.
void broken_pair(std::string_view kind) {
  const std::string a = std::string(kind) + " 1a", b = std::string(kind) + " 1b";
  print("pipe a = ", location_of(a), "; exists = ", instance(junk_items, a).placed, " \n- and b = ", location_of(b),
        "; exists = ", instance(junk_items, b).placed, "\n");
}
// Prints two rows for the same five sapphires, the second location above and the location below.
// Right after "sw sap" has placed 1a, its upper entry reads "on floor" and its lower one names the
// room where the word was run.
void sapphire_locations() {
  const char* ids[] = {"small sapphire 1a", "small sapphire 1b", "small sapphire 1c", "small sapphire 1d",
                       "small sapphire 1e"};
  // Labels and ids are matched by index, so both arrays need the same order and at least the five
  // entries the loops read.
  const char* labels[] = {"sap 1a - ", " sap 1b - ", " sap 1c - ", " sap 1d - ", " sap 1e - "};
  for (int i = 0; i < 5; ++i) print(labels[i], second_location_of(ids[i]));
  print("\n ");
  for (int i = 0; i < 5; ++i) print(labels[i], location_of(ids[i]));
  print("\n");
}
int lantern_value() { return instance(light_sources, "lantern 1a").value; }
// Prints a price worked out from the lantern's value: half of it, plus 5 percent of the full value
// for each point of charisma bonus, less whatever max_oil lacks of 100. With value 50, bonus 2 and
// max_oil 90 that is 25 + 5 - 10 = 20.
void sale_v() {
  // Must come first, because the formula reads player.char_bonus, which would otherwise hold
  // whatever the last update left there.
  update_charisma_bonus();
  const LightSourceRecord& l = instance(light_sources, "lantern 1a");
  // The product is divided by 100 last, so in whole numbers a share such as 50 * 2 * 5 / 100 stays
  // 5; dividing first would turn 50 / 100 into 0.
  print(l.value / 2 + (l.value * player.char_bonus * 5) / 100 - (100 - l.max_oil), "\n");
}
// Starts from the full value and ignores the oil: value 50 with bonus 2 prints 50 + 5 = 55, where
// "sale x" prints the bare 50 and "sale v" begins from half.
void sale_z() {
  update_charisma_bonus();
  print(lantern_value() + (lantern_value() * player.char_bonus * 5) / 100, "\n");
}
// Slots count from 0, so the 1 in the name is index 0, the slot that the "give alch" word fills.
// The result is a reference to the live slot, not a copy.
ForageItemRecord& powdered_thornwick_1() { return herb_set("thornwick herbs").powdered_slots[0]; }
ForageItemRecord& crushed_thornwick_1() { return herb_set("thornwick herbs").crushed_slots[0]; }
TraderCaravanRecord& caravan1() { return trader_caravans[0]; }

// A row holds the typed word, its group, a fixed text and, where there is work to do, a handler.
// The text is "" for the words that print live values; "ro" and "testn" have a fixed text and no
// handler. The handlers capture nothing and fetch their records when they run, so the table can be
// built at compile time.
constexpr ConsoleRow rows[] = {
    // The player and the place.
    {"armour", G, "", [] { print("armour = ", player.armour, "\n"); }},
    {"?eng", G, "", [] { print("player engaged = ", player.engaged_with, "\n"); }},
    {"show h1", G, "",
     [] {
       print("mh = ", player.main_hand, " - ", player.main_hand_used, "\n", "oh = ", player.off_hand, " - ",
             player.off_hand_used, "\n");
     }},
    {"hands", G, "",
     [] {
       // These are the player's fields alone. An item's own location is kept in its record, and
       // the "giv all" word puts the large pouch "in main hand" without writing either field, so
       // the two sides can differ.
       print("in main hand = ", player.main_hand, " - ", player.main_hand_used, "\n", "in off hand = ", player.off_hand,
             " - ", player.off_hand_used, "\n");
     }},
    {"mh check", G, "", [] { print(player.main_hand_used, "\n"); }},
    {"ww", G, "", [] { print("weapon weight = ", player.weapon_weight, "\n"); }},
    {"stam", G, "", [] { print("stamina = ", player.stamina, "\nstamina penalty = ", player.stamina_penalty, "\n"); }},
    {"evas?", G, "", [] { print("Evasion = ", player.evasion, "\n"); }},
    {"?block", G, "", [] { print("Your block = ", player.block, "\n"); }},
    {"p att", G, "", [] { print("player attack = ", player.attack, "\n"); }},
    {"att", G, "", [] { print("player attack = ", player.attack, "\n"); }},
    {"?dmg", G, "", [] { print("player dmg = ", player.damage, "\n"); }},
    {"xtest", G, "", [] { print("cons is = ", player.con_bonus, "\n"); }},
    {"ztest", G, "", [] { print("counter is = ", player.drunk_counter, "\n"); }},
    {"dtest", G, "", [] { print("threshold is = ", character.drunk_threshold, "\n"); }},
    {"age stat", G, "", [] { print("age status = ", player.age_band, "\n"); }},
    {"show tat", G, "", [] { print("tattoo = ", player.tattoo, "\n"); }},
    {"num tat", G, "", [] { print("tattoo number = ", looks.tattoo_code, "\n"); }},
    {"hair?", G, "", [] { print("goaty hair = ", looks.goaty_hair, "\n"); }},
    {"h1?", G, "", [] { print("beard style no = ", character.beard_text, "\n"); }},
    {"h2?", G, "", [] { print("beard style no = ", looks.beard_growth, "\n"); }},
    {"h3?", G, "", [] { print("hair style no = ", looks.hair_style_code, "\n"); }},
    {"been awake?", G, "", [] { print("awake for = ", calendar.awake_for, "\n"); }},
    {"tvalue", G, "", [] { print("training value = ", player.training_value, "\n"); }},
    {"b1", G, "",
     [] {
       print("slice dmg = ", player.slice_damage, " - ", instance(weapons, "electrified longsword 1a").slice_damage,
             "\n");
     }},
    {"range check", G, "", [] { print("ranged equipped = ", fight_state.ranged_weapon_wielded, "\n"); }},
    {"light?", G, "", [] { print("light = ", world.light, "\n"); }},
    {"zone?", G, "", [] { print("zone = ", world.zone, "\n"); }},
    {"loc", G, "", [] { print("You are: ", world.location, "\n"); }},
    {"room check", G, "", [] { print(world.location, "\n"); }},
    {"movement?", G, "", [] { print("movement speed = ", locations_state.movement_speed, "\n"); }},
    {"ib", G, "", [] { print("inside building = ", locations_state.inside_building, "\n"); }},
    {"t1", G, "", [] { print("trader rank = ", guilds.trader_rank, "\n"); }},
    {"r1", G, "", [] { print("rat training value = ", creature("space rat 1a").level, "\n"); }},
    {"f1", G, "", [] { print("fighter rank = ", guilds.fighter_rank, "\n"); }},

    // Skill learning values.
    {"dag exp", G, "", [] { print("dag exp = ", player.skill_daggers_learning, "\n"); }},
    {"d exp", G, "", [] { print("dagger exp = ", player.skill_daggers_learning, "\n"); }},
    {"l exp", G, "", [] { print("longsword exp = ", player.skill_one_handed_edged_learning, "\n"); }},
    {"blaster exp", G, "", [] { print("blaster exp = ", player.skill_blaster_learning, "\n"); }},
    {"l skill", G, "",
     [] {
       print("longsword skill = ", player.skill_one_handed_edged, "\npercent = ", player.skill_one_handed_edged_progress,
             "\n");
     }},
    {"exp?", G, "", [] { print("longsword - ", player.skill_one_handed_edged_learning, "\n"); }},
    {"h arm", G, "", [] { print("heavy armour - ", player.skill_heavy_armour_learning, "\n"); }},

    // Where the items are.
    {"loc e", G, "", [] { print("electrified longsword = ", location_of("electrified longsword 1a"), "\n"); }},
    {"loc mdag", G, "", [] { print("mithril dagger location = ", location_of("mithril dagger 1b"), "\n"); }},
    {"loc sk", G, "", [] { print("human skull location = ", location_of("human skull 1a"), "\n"); }},
    {"loc hblas", G, "", [] { print("heavy blaster location = ", location_of("heavy blaster 1a"), "\n"); }},
    {"loc1 hblaster", G, "", [] { print(second_location_of("heavy blaster 1a"), "\n"); }},
    {"loc long1", G, "", [] { print(location_of("longsword 1a"), "\n"); }},
    {"loc elong", G, "", [] { print(location_of("electrified longsword 1a"), "\n"); }},
    {"loc dag", G, "", [] { print(location_of("dagger 1a"), "\n"); }},
    {"loc rdag", G, "", [] { print(location_of("rusty dagger 1a"), "\n"); }},
    {"loc sword", G, "", [] { print(location_of("longsword 1a"), "\n"); }},
    {"loc lhelm", G, "", [] { print(location_of("light phase helm 1a"), " - ", player.worn_head_used, "\n"); }},
    {"loc lehelm", G, "", [] { print(location_of("leather helm 1a"), " - ", player.worn_head_used, "\n"); }},
    {"loc hhelm", G, "", [] { print(location_of("heavy phase helm 1a"), "\n"); }},
    {"lsuit loc", G, "", [] { print(location_of("light body suit 1a"), "\n"); }},
    {"hsuit loc", G, "", [] { print(location_of("heavy body suit 1a"), "\n"); }},
    {"loc sp", G, "",
     [] {
       labelled_locations({{"small pouch 1a = ", "small pouch 1a"},
                           {"small pouch 1b = ", "small pouch 1b"},
                           {"small pouch 1c = ", "small pouch 1c"}});
     }},
    {"sp loc", G, "", [] { print(location_of("small pouch 1a"), "\n"); }},
    {"p loc", G, "", [] { print("small pouch location_1 =", second_location_of("small pouch 1a"), "\n"); }},
    {"loc dagger", G, "",
     [] {
       print("dagger 1a = ", location_of("dagger 1a"), "\ndagger 1b = ", location_of("dagger 1b"),
             "\ndagger 1c = ", location_of("dagger 1c"));
     }},
    {"d loc", G, "", [] { print("dagger location = ", location_of("dagger 1a"), "\n"); }},
    {"loc rdagger", G, "",
     [] {
       // Gives one line for each dagger, in the order listed. One cleared by "clear rdag" reads
       // "nowhere", the same text an unknown id gives; console_missing_ids tells the two apart.
       labelled_locations({{"rusty dagger 1a = ", "rusty dagger 1a"},
                           {"rusty dagger 1b = ", "rusty dagger 1b"},
                           {"rusty dagger 1c = ", "rusty dagger 1c"}});
     }},
    {"loc dag sheath", G, "",
     [] {
       // These three are weapon containers, yet need no other call than the daggers do, because
       // location_of tries one pool after another until the id is found.
       labelled_locations({{"dagger sheath 1a = ", "dagger sheath 1a"},
                           {"dagger sheath 1b = ", "dagger sheath 1b"},
                           {"dagger sheath 1c = ", "dagger sheath 1c"}});
     }},
    {"loc dshield", G, "",
     [] { print("dragonscale shield location = ", location_of("dragonscale kite shield 1a"), "\n"); }},
    {"loc wbuck", G, "", [] { print("wooden buckler location = ", location_of("wooden buckler 1a"), "\n"); }},
    {"loc mp", G, "",
     [] {
       labelled_locations({{" medi 1a = ", "medipack 1a"}, {" medi 1b = ", "medipack 1b"}, {" medi 1c = ", "medipack 1c"}});
     }},
    {"loc salve", G, "",
     [] {
       locations({"healing salve 1a", "healing salve 1b", "healing salve 1c"}, "\n");
       print("\n");
     }},
    {"loc band", G, "",
     [] {
       // Two kinds share the list, and with no labels only the order tells them apart: lines one
       // to three are the common bandages, four to six the elven ones.
       locations({"common bandages 1a", "common bandages 1b", "common bandages 1c", "elven bandages 1a",
                  "elven bandages 1b", "elven bandages 1c"},
                 "\n");
       print("\n");
     }},
    {"salve loc", G, "",
     [] {
       labelled_locations({{"salve 1a location = ", "healing salve 1a"},
                           {"salve 1b location = ", "healing salve 1b"},
                           {"salve 1c location = ", "healing salve 1c"}});
     }},
    {"loc ham", G, "", [] { print("hammer = ", quest_item.quest_item_place, "\n"); }},
    {"loc blaster", G, "", [] { print("blaster location = ", location_of("blaster 1a"), "\n"); }},
    {"bloc", G, "", [] { print("blaster location = ", location_of("blaster 1a"), "\n"); }},
    {"loc adspear", G, "", [] { print("adamantine spear location = ", location_of("adamantine spear 1a"), "\n"); }},
    {"loc shortbow", G, "", [] { print("shortbow location = ", location_of("shortbow 1a"), "\n"); }},
    {"loc quiver", G, "", [] { print("quiver location = ", location_of("quiver 1a"), "\n"); }},
    {"loc lantern", G, "", [] { print("lantern location = ", location_of("lantern 1a"), "\n"); }},
    {"loc drecipe", G, "",
     [] { print("dusty alchemy recipe location = ", location_of("dusty alchemy recipe 1a"), "\n"); }},
    {"loc glow orb", G, "", [] { print("glow orb 1a location = ", location_of("glow orb 1a"), "\n"); }},
    {"loc chest", G, "",
     [] {
       print("old oak chest 1a location - ", location_of("old oak chest 1a"), " old oak chest1b location - ",
             location_of("old oak chest 1b"), " old oak chest1c location - ", location_of("old oak chest 1c"), "\n",
             "worn chest 1a location - ", location_of("worn chest 1a"), " worn chest1b location - ",
             location_of("worn chest 1b"), " worn chest1c location - ", location_of("worn chest 1c"), "\n");
     }},
    {"loc pipes", G, "", [] { broken_pair("broken pipes"); }},
    {"loc wiring", G, "", [] { broken_pair("broken wiring"); }},
    {"loc ckey", G, "", [] { print("key =", location_of("cabinet key 1a")); }},
    {"loc herb", G, "", [] { print(crushed_thornwick_1().location, "\n"); }},
    {"ruby loc", G, "",
     [] {
       locations({"small ruby 1a", "small ruby 1b", "small ruby 1c"}, " - ");
       print("\n");
     }},
    {"emer loc", G, "",
     [] {
       locations({"small emerald 1a", "small emerald 1b", "small emerald 1c", "small emerald 1d", "small emerald 1e"},
                 " - ");
       print("\n");
     }},
    {"sap loc", G, "", sapphire_locations},
    {"bp name", G, "", [] { print("bp name = ", instance(containers, "backpack 1a").id, "\n"); }},
    {"loc picks", G, "", print_lockpick_locations},

    // Item values.
    {"l1", G, "", [] { print("longsword attack = ", instance(weapons, "longsword 1a").attack, "\n"); }},
    {"l2", G, "", [] { print("blaster attack = ", instance(weapons, "blaster 1a").attack, "\n"); }},
    {"l3", G, "", [] { print("dagger attack = ", instance(weapons, "dagger 1a").attack, "\n"); }},
    {"sz1", G, "", [] { print("dagger size = ", instance(weapons, "dagger 1a").size, "\n"); }},
    {"sz2", G, "", [] { print("longsword size = ", instance(weapons, "longsword 1a").size, "\n"); }},
    {"dura tools", G, "", [] { print("tools dura = ", instance(weapons, "farming tools 1a").durability, "\n"); }},
    {"dura", G, "",
     [] {
       // instance() searches just the pool it is given, so weapons, suits and helms must be asked
       // for in their own pools. A blaster looked up in armour_pieces would be noted as missing,
       // and the first armour record's durability would be printed in its place.
       print("longsword dura = ", instance(weapons, "longsword 1a").durability,
             "\nheavy suit dura = ", instance(armour_pieces, "heavy body suit 1a").durability,
             "\nheavy helm dura = ", instance(armour_pieces, "heavy phase helm 1a").durability,
             "\nblaster dura = ", instance(weapons, "blaster 1a").durability,
             "\nelectrified longsword dura = ", instance(weapons, "electrified longsword 1a").durability,
             "\nlight suit dura = ", instance(armour_pieces, "light body suit 1a").durability,
             "\nlight helm dura = ", instance(armour_pieces, "light phase helm 1a").durability,
             "\ndagger dura = ", instance(weapons, "dagger 1a").durability, "\n");
     }},
    {"dura lsuit", G, "",
     [] { print("lsuit dura = ", instance(armour_pieces, "light body suit 1a").durability, "\n"); }},
    {"cap check", G, "",
     [] {
       // load is the amount recorded as carried, not the limit; the horse's limit is a field of
       // its own, shown by "hs2". The holster and sheaths are in weapon_containers, so asking
       // containers for them would print that pool's first record instead.
       print("small pouch = ", instance(containers, "small pouch 1a").load,
             "\nlarge pouch = ", instance(containers, "large pouch 1a").load, "\n",
             "backpack = ", instance(containers, "backpack 1a").load,
             "\nholster = ", instance(weapon_containers, "holster 1a").load,
             "\nlongsword sheath = ", instance(weapon_containers, "longsword sheath 1a").load,
             "\ndagger sheath = ", instance(weapon_containers, "dagger sheath 1a").load,
             "\nsaddlebag 1a = ", horse1.saddlebag_load, "\n");
     }},
    {"cap sheath", G, "",
     [] {
       print("longsword sheath = ", instance(weapon_containers, "longsword sheath 1a").load,
             "\ndagger sheath = ", instance(weapon_containers, "dagger sheath 1a").load, "\n");
     }},
    {"oil?", G, "", [] { print("oil = ", instance(light_sources, "lantern 1a").oil, "\n"); }},
    {"charges?", G, "",
     [] {
       print("Blaster = ", instance(weapons, "blaster 1a").charges,
             "\nHeavy blaster = ", instance(weapons, "heavy blaster 1a").charges, "\n");
     }},
    {"sale x", G, "", [] { print(lantern_value(), "\n"); }},
    {"sale v", G, "", sale_v},
    {"sale z", G, "", sale_z},
    {"sapphire", G, "",
     [] {
       const GemstoneRecord& s = instance(gemstones, "small sapphire 1a");
       print(s.value, s.name);
     }},
    {"powd qual", G, "", [] { print("quality = ", powdered_thornwick_1().quality, "\n"); }},
    {"arrows?", G, "", [] { print("common arrows count = ", common_arrow.count_in_quiver_1a, "\n"); }},
    {"?arrows", G, "", [] { print("total arrows = ", containers_state.quiver_1a_total, "\n"); }},
    {"hs1", G, "", [] { print("saddle cap = ", horse1.saddlebag_load, "\n"); }},
    {"hs2", G, "", [] { print("saddle cap max = ", horse1.saddlebag_capacity, "\n"); }},

    // Creatures.
    {"ork aggro", G, "", [] { print("assassin 1a aggro = ", creature("ork assassin 1a").readiness, "\n"); }},
    {"?sp", G, "", [] { print("warlock 1a spell charges = ", creature("ork warlock 1a").spell_charges, "\n"); }},
    {"ini aggro", G, "", [] { print("initiate 1a aggro = ", creature("initiate 1a").readiness, "\n"); }},
    {"aggro1", G, "",
     [] {
       // The figure called aggro is the creature's readiness field, the same one that the "no
       // aggro" word sets to 0 for three rats.
       print("gargoyle 1a aggro = ", creature("gargoyle 1a").readiness, "\n", "werewolf 1a aggro = ",
             creature("werewolf 1a").readiness, "\n");
     }},
    {"tr1", G, "",
     [] {
       // Holding the record once means a missing troll is noted once, and both figures then come
       // from the same blank rat.
       const CreatureRecord& t = creature("btc troll 1a");
       print("troll 1a health = ", t.health, "\n", "troll 1a max health = ", t.health_max, "\n");
     }},
    {"t2", G, "",
     [] {
       // This id is a name without an instance letter, so it can't be built from a kind as
       // creature_rooms does. The "giv corvin" word writes health but not health_max, so the two
       // lines can differ after it.
       const CreatureRecord& c = creature("corvin slate");
       print("corvin 1a health = ", c.health, "\n", "corvin 1a max health = ", c.health_max, "\n");
     }},
    {"aggro", G, "", [] { print(creature("space goblin 1a").readiness); }},
    {"troll aggro", G, "", [] { print(creature("btc troll 1a").readiness); }},
    {"r aggro", G, "", [] { print("feral rat 1a aggro = ", creature("feral rat 1a").readiness, "\n"); }},
    {"perc?", G, "",
     [] {
       print("forest rat 1b perc = ", creature("forest rat 1b").perception,
             "\nferal rat 1c perc = ", creature("feral rat 1c").perception, "\n");
     }},
    {"loc troll", G, "",
     [] {
       // Three trolls, so the letters 1a to 1c are used. The closing print adds one more
       // separator, giving a - b - c - on the line.
       creature_rooms("btc troll", 3, " - ");
       print(" - \n");
     }},
    {"loc space ork", G, "",
     [] {
       creature_rooms("space ork", 5, " - ");
       print("\n");
     }},
    {"loc ork scout", G, "",
     [] {
       creature_rooms("ork scout", 5, " - ");
       print("\n");
     }},
    {"ork loc", G, "",
     [] {
       // Covers the five orks of "loc space ork", one labelled line each. The letter is printed
       // and also completes the id, so label and record can't drift apart.
       for (int i = 0; i < 5; ++i)
         print("ork ", instance_letters[i], " location = ",
               creature("space ork " + std::string(instance_letters[i])).room, "\n");
     }},
    {"loc zomb", G, "",
     [] {
       // Rooms double as status: "zomb clear" writes "nowhere" here, whereas the kill words for
       // orks write "dead".
       print("zombie 1a location = ", creature("zombie 1a").room, "\nzombie 1b location = ", creature("zombie 1b").room,
             "\nzombie 1c location = ", creature("zombie 1c").room, "\n");
     }},
    {"?rat", G, "",
     [] {
       // Reads the rat family's current record, not a rat with an id; "rat check" reads the
       // engaged field of two single rats. It is also a different member from the family's blank,
       // which stands in for missing creatures.
       print("rat engaged = ", family_records(CreatureFamily::rat).current.engaged, "\n", "player engaged = ",
             player.engaged_with, "\n");
     }},
    {"rat check", G, "",
     [] {
       print(dye_aqua("feral rat engaged = "), creature("feral rat 1a").engaged, "\n", dye_aqua("boss rat engaged = "),
             creature("boss rat 1a").engaged, "\n");
     }},

    // Mounts and vehicles.
    {"hos stam", G, "", [] { print("horse stamina = ", horse1.stamina, "\n"); }},
    {"h stam", G, "", [] { print("hos stam = ", horse1.stamina, "\n"); }},
    {"loc hos", G, "", [] { print("horse loc = ", horse1.location, "\n"); }},
    {"check hos", G, "",
     [] {
       // owned isn't a 0 or 1 flag: the "rem hos" word writes 1 together with the location
       // "nowhere", and the caravan and wagon words write 2 for an owned one.
       print("owned = ", horse1.owned, "\n", "location = ", horse1.location, "\n", "mounted = ", horse1.ridden, "\n");
     }},
    {"h alone", G, "", [] { print("horse alone = ", horse1.days_away, "\n"); }},
    {"s fee", G, "", [] { print("stable fee = ", horse1.stable_fee, "\n"); }},
    {"loc cara", G, "",
     [] {
       // Right after "giv cara" this reads the current room, 2 and 1. After "rem cara" the
       // location is "nowhere" and owned is 1, while stabled keeps its earlier value.
       print("cara loc = ", caravan1().location, "\n", "cara owned = ", caravan1().owned, "\n", "cara stabled = ",
             caravan1().stabled, "\n");
     }},
    {"loc wag", G, "", [] { print("wag loc = ", farmer_wagon1.location, "\n"); }},
    {"h result", G, "", [] { print("retr result = ", stables_state.retrieve_result, "\n"); }},

    // World counters and flags.
    {"vcap", G, "", [] { print("vault cap = ", containers_state.orlan_vault_load, "\n"); }},
    {"ro", G, "npc roam = 0\n"},
    {"testn", G, "testn = 1\n"},
    {"show curse", G, "", [] { print("mummy curse check = ", fight.mummy_curse_stack, "\n"); }},
    {"weed h", G, "", [] { print("basic weeds health = ", farms.weed_patches[0][normal_weeds].health, "\n"); }},
    {"exoria h", G, "", [] { print("exoria weeds health = ", farms.weed_patches[0][exoria_weeds].health, "\n"); }},
    {"fm check", G, "",
     [] {
       // The two amounts are kept apart, the unsigned barrels as a field of world and the others
       // behind supply(). The matching price factor, from demand(), has its own word, "fmm check".
       print("unsigned barrels milk to sell = ", world.unsigned_barrels_milk_to_sell, "\n",
             "barrels milk to sell = ", supply(Supply::yarom_milk), "\n");
     }},
    {"fmm check", G, "",
     [] { print("market_price_modifier_farmer_milk_yarom = ", demand(Demand::yarom_milk), "\n"); }},
    {"fw check", G, "",
     [] {
       print("unsigned barrels wool to sell = ", world.unsigned_barrels_wool_to_sell, "\n",
             "barrels wool to sell = ", supply(Supply::yarom_sheep_wool), "\n");
     }},
    {"fww check", G, "",
     [] { print("market_price_modifier_farmer_wool_yarom = ", demand(Demand::yarom_sheep_wool), "\n"); }},
    {"fe check", G, "",
     [] {
       // Wheat has all three figures in one word, where milk and wool leave the demand figure to a
       // second. The supply and demand keys come from two separate enums.
       print("unsigned barrels wheat to sell = ", world.unsigned_barrels_wheat_to_sell, "\n",
             "barrels wheat at esora = ", supply(Supply::esora_wheat), "\n",
             "market_price_modifier_farmer_wheat_yarom = ", demand(Demand::esora_wheat), "\n");
     }},
    {"crops", G, "", [] { print("carrots health = ", crop_slot(carrot, 1).health, "\n"); }},
    {"rats", G, "", [] { print("rats thing = ", farms.rats_present[0], "\n"); }},
    {"car1", G, "", [] { print("carrots planted = ", crop_slot(carrot, 1).planted_on[0], "\n"); }},
    {"show plate", G, "",
     [] {
       print("plate armour = ", shop_stock.full_plate_armour_stock, "plate gauntlets = ",
             shop_stock.full_plate_gauntlets_stock, "plate helm = ", shop_stock.full_plate_helm_stock, "\n");
     }},
    {"ork?", G, "", [] { print("ork at bridge? ", thornwick_state.ork_at_bridge, "\n"); }},
    {"orks ded", G, "", [] { print(fight_state.kills[static_cast<int>(CreatureFamily::ork)], "\n"); }},
    {"show routes", G, "",
     [] {
       print("thornwick route = ", route_passes.thornwick_route_pass, "\nesu route = ", route_passes.esu_route_pass,
             "\ntenate route = ", route_passes.tenate_route_pass, "\norlan route = ", route_passes.orlan_route_pass,
             "\n");
     }},
    {"show rep", G, "", [] { print("mohrt rep = ", mohrt.reputation, "\n"); }},
    {"disp oak logs", G, "", [] { print("thorn oak logs amount = ", cargo_count(Cargo::oak_logs), "\n"); }},
};

}  // namespace

// The span points into rows, which lives as long as the program, so callers may keep it. Its
// length comes from the array, so a new row needs no change here. The table's name is private to
// this file, which is why the item words can have their own rows and G.
std::span<const ConsoleRow> inspection_console_rows() { return rows; }
