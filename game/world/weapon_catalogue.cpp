// The weapon kinds table and the routine that writes it into the weapon pool.
#include "world/weapon_catalogue.h"

#include <array>
#include <stdexcept>
#include <string>

#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

// clang-format off
constexpr std::array<WeaponKindRow, weapon_kind_count> kind_rows{{
    {"farming tools", "farming tools", 3, 7, 100, 1, 1, 5, 1, 5, 1, 5, 1, 5, 1, 5, 0, 10, 100, 0, 0,
     "A set of simple farming tools: hoes, shovels and a rake, well used but serviceable.\n",
     "You tap the farming tools; the metal rings hollowly.\n",
     "You hug the farming tools; they remain unchanged but useful.\n",
     "a bundle of well-used farming tools"},
    {"rusty dagger", "rusty dagger", 2, 4, 80, 3, 1, 1, 2, 2, 1, 3, 2, 3, 1, 2, 0, 10, 80, 0, 0,
     "A corroded dagger with a pitted blade; it has seen many battles.\n",
     "You tap the rusty dagger; it gives off a dull metallic sound.\n",
     "You hug the rusty dagger; it pricks a little and remains rusty.\n",
     "a small, rusty dagger"},
    {"dagger", "dagger", 2, 4, 100, 4, 2, 1, 3, 2, 2, 2, 3, 2, 1, 2, 0, 10, 120, 0, 0,
     "A sharp dagger with a well-balanced hilt, useful for quick strikes.\n",
     "You tap the dagger; it rings crisply.\n",
     "You hug the dagger; it is cold and efficient.\n",
     "a razor-sharp dagger"},
    {"mithril dagger", "mithril dagger", 2, 2, 130, 6, 5, 1, 6, 2, 4, 2, 6, 2, 3, 2, 0, 10, 2500, 0, 0,
     "A gleaming mithril dagger, light as a feather and deadly sharp.\n",
     "You tap the mithril dagger; it chimes with a clear, high note.\n",
     "You hug the mithril dagger; it feels almost weightless.\n",
     "a shimmering mithril dagger"},
    {"longsword", "longsword", 3, 10, 110, 7, 2, 3, 4, 4, 6, 5, 5, 5, 3, 4, 0, 10, 400, 0, 0,
     "A well-forged longsword with a straight blade and a balanced hilt.\n",
     "You tap the longsword; the blade sings with a steady tone.\n",
     "You hug the longsword; the grip fits comfortably in your arms.\n",
     "a sturdy longsword"},
    {"elven longsword", "elven longsword", 3, 8, 130, 9, 5, 2, 8, 3, 9, 5, 9, 4, 5, 3, 0, 10, 4000, 0, 0,
     "An elegant elven longsword, slim and perfectly balanced with ornate engravings.\n",
     "You tap the elven longsword; it rings with a crystalline note.\n",
     "You hug the elven longsword; it feels like an extension of your arm.\n",
     "a finely crafted elven longsword"},
    {"electrified longsword", "electrified longsword", 3, 10, 120, 8, 4, 3, 6, 4, 7, 5, 7, 5, 4, 4, 0, 10, 500, 0, 0,
     "A longsword crackling with stored electricity along its edge.\n",
     "You tap the electrified longsword; sparks jump briefly along the blade.\n",
     "You hug the electrified longsword; a tiny shock tingles through your arms.\n",
     "a longsword humming with electricity"},
    {"scimitar", "", 10, 10, 100, 1, 1, 2, 5, 3, 4, 4, 3, 4, 3, 3, 0, 10, 500, 0, 0,
     "",
     "",
     "",
     ""},
    {"broadsword", "", 10, 10, 100, 1, 3, 4, 6, 5, 7, 6, 5, 6, 3, 4, 0, 10, 600, 0, 0,
     "",
     "",
     "",
     ""},
    {"katana", "", 10, 10, 100, 1, 3, 3, 6, 4, 6, 5, 5, 5, 3, 3, 0, 10, 700, 0, 0,
     "",
     "",
     "",
     ""},
    {"hand axe", "hand axe", 2, 6, 100, 5, 1, 1, 4, 3, 5, 3, 1, 3, 2, 3, 0, 10, 250, 0, 0,
     "A compact hand axe with a sharp blade, useful in close quarters.\n",
     "You tap the hand axe; the metal thuds solidly.\n",
     "You hug the hand axe; its weight is reassuring.\n",
     "a rugged hand axe"},
    {"war axe", "war axe", 4, 14, 110, 7, 1, 2, 6, 4, 8, 6, 1, 3, 1, 3, 0, 10, 550, 0, 0,
     "A heavy war axe with a broad blade designed to cleave through armour.\n",
     "You tap the war axe; it thuds with heavy authority.\n",
     "You hug the war axe; the haft digs into your shoulder slightly.\n",
     "a massive war axe"},
    {"dwarven greataxe", "dwarven greataxe", 4, 22, 140, 10, 3, 3, 9, 5, 13, 7, 5, 4, 5, 4, 0, 10, 5500, 0, 0,
     "A massive greataxe forged by dwarves, etched with runes and built to last.\n",
     "You tap the dwarven greataxe; it resonates deeply like hammered steel.\n",
     "You hug the dwarven greataxe; it feels ponderous and reliable.\n",
     "a rune-etched dwarven greataxe"},
    {"spear", "spear", 5, 12, 105, 7, 4, 3, 3, 4, 2, 5, 6, 5, 2, 3, 0, 10, 450, 0, 0,
     "A long spear with a sharp tip, ideal for thrusting from a distance.\n",
     "You tap the spear; the shaft vibrates faintly.\n",
     "You hug the spear; it feels long and steady.\n",
     "a well-balanced spear"},
    {"adamantine spear", "adamantine spear", 5, 15, 150, 9, 7, 3, 6, 4, 4, 5, 10, 5, 4, 2, 0, 10, 5000, 0, 0,
     "A spear tipped with adamantine, nearly unbreakable and devastating on impact.\n",
     "You tap the adamantine spear; the tip rings with a solid, low tone.\n",
     "You hug the adamantine spear; it is heavier than it looks.\n",
     "an adamantine-tipped spear"},
    {"quarterstaff", "quarterstaff", 3, 8, 100, 6, 3, 3, 2, 3, 3, 4, 4, 4, 2, 3, 0, 10, 350, 0, 0,
     "A simple wooden quarterstaff, well balanced for blocking and striking.\n",
     "You tap the quarterstaff; it knocks with a solid wooden sound.\n",
     "You hug the quarterstaff; the wood is smooth from use.\n",
     "a sturdy quarterstaff"},
    {"mage staff", "mage staff", 3, 7, 110, 6, 2, 4, 1, 5, 2, 5, 3, 5, 1, 3, 0, 10, 600, 0, 0,
     "A staff imbued with arcane runes, used to channel magical energy.\n",
     "You tap the mage staff; a faint pulse of magic ripples along it.\n",
     "You hug the mage staff; it hums softly against your palm.\n",
     "an arcane-etched mage staff"},
    {"blaster", "blaster", 2, 4, 120, 6, 1, 2, 1, 2, 1, 2, 1, 2, 1, 3, 6, 2, 1500, 25, 40,
     "A compact energy blaster, capable of firing charged bolts.\n",
     "You tap the blaster; the charge chamber hums quietly.\n",
     "You hug the blaster; it feels warm from its power cell.\n",
     "a small energy blaster"},
    {"heavy blaster", "heavy blaster", 2, 6, 125, 9, 1, 2, 1, 2, 1, 2, 2, 2, 2, 4, 9, 2, 3000, 10, 30,
     "A large heavy blaster that fires high-impact energy rounds.\n",
     "You tap the heavy blaster; the casing vibrates with stored power.\n",
     "You hug the heavy blaster; it is bulky and well-armoured.\n",
     "a bulky heavy blaster"},
    {"phase cannon", "phase cannon", 3, 14, 160, 1, 1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 0, 10, 15000, 0, 0,
     "A powerful phase cannon, capable of ripping through matter with focused energy.\n",
     "You tap the phase cannon; it emits a low mechanical whine.\n",
     "You hug the phase cannon; the recoil stabilisers hum beneath your hands.\n",
     "a heavy phase cannon"},
    {"shortbow", "shortbow", 3, 6, 100, 1, 1, 4, 1, 5, 1, 6, 1, 6, 1, 4, 3, 3, 400, 0, 0,
     "A nimble shortbow, good for quick shots at close range.\n",
     "You tap the shortbow; the string twangs softly.\n",
     "You hug the shortbow; it feels light and responsive.\n",
     "a well made shortbow"},
    {"longbow", "longbow", 3, 8, 120, 1, 1, 4, 1, 5, 1, 6, 1, 6, 1, 4, 5, 5, 600, 0, 0,
     "A powerful longbow designed for accuracy and range.\n",
     "You tap the longbow; the string vibrates with a clear twang.\n",
     "You hug the longbow; it rests comfortably against your shoulder.\n",
     "a well made longbow"},
    {"light crossbow", "light crossbow", 3, 9, 110, 1, 1, 4, 1, 5, 1, 6, 1, 6, 1, 4, 5, 4, 500, 0, 0,
     "A compact light crossbow, easy to reload and quick to fire.\n",
     "You tap the light crossbow; the mechanism ticks faintly.\n",
     "You hug the light crossbow; it is pleasantly balanced.\n",
     "a well made light crossbow"},
    {"heavy crossbow", "heavy crossbow", 3, 12, 130, 1, 1, 4, 1, 5, 1, 6, 1, 6, 1, 4, 8, 6, 750, 0, 0,
     "A large heavy crossbow capable of delivering powerful bolts.\n",
     "You tap the heavy crossbow; the stock thunks solidly.\n",
     "You hug the heavy crossbow; it is hefty and imposing.\n",
     "a well made heavy crossbow"},
    {"player crafted dagger", "player dagger", 2, 2, 90, 1, 2, 2, 2, 2, 1, 2, 1, 2, 1, 2, 0, 10, 120, 0, 0,
     "A dagger crafted by a player; its quality depends on the maker's skill.\n",
     "You tap the crafted dagger; it gives a practical ring.\n",
     "You hug the crafted dagger; it carries the maker's touch.\n",
     "a player crafted dagger"},
    {"player crafted sword", "player sword", 3, 2, 90, 1, 3, 3, 5, 4, 6, 5, 4, 4, 3, 3, 0, 10, 300, 0, 0,
     "A sword forged by a player, bearing unique marks of craftsmanship.\n",
     "You tap the crafted sword; it rings true for a well-made blade.\n",
     "You hug the crafted sword; it feels personal and balanced.\n",
     "a player crafted sword"},
    {"player crafted small axe", "player small axe", 2, 2, 90, 1, 2, 3, 3, 4, 5, 4, 1, 5, 2, 3, 0, 10, 250, 0, 0,
     "A small axe crafted by a player; practical and well-used.\n",
     "You tap the crafted small axe; it sounds sturdy.\n",
     "You hug the crafted small axe; it feels like honest work.\n",
     "a player crafted small axe"},
    {"player crafted large axe", "player large axe", 4, 2, 90, 1, 1, 5, 4, 6, 8, 6, 1, 7, 2, 5, 0, 10, 400, 0, 0,
     "A large axe crafted by a player; heavy and effective.\n",
     "You tap the crafted large axe; the blade thumps deeply.\n",
     "You hug the crafted large axe; it feels powerful in your hands.\n",
     "a player crafted large axe"},
    {"player crafted polearm", "player polearm", 5, 2, 90, 1, 4, 4, 5, 5, 3, 6, 7, 5, 3, 4, 0, 10, 450, 0, 0,
     "A polearm made by a player; long and suitable for reach-based combat.\n",
     "You tap the crafted polearm; the shaft gives a hollow knock.\n",
     "You hug the crafted polearm; it extends far beyond your shoulder.\n",
     "a player crafted polearm"},
    {"player crafted mace", "player mace", 3, 2, 90, 1, 4, 3, 2, 4, 7, 5, 2, 5, 3, 3, 0, 10, 350, 0, 0,
     "A sturdy mace forged by a player, designed to deliver crushing blows.\n",
     "You tap the crafted mace; it resonates with blunt force.\n",
     "You hug the crafted mace; its heft is immediately apparent.\n",
     "a player crafted mace"},
}};
// clang-format on
static_assert(kind_rows.size() * weapons_per_kind == std::tuple_size_v<WeaponPool>);

// Copies the row's numbers into one pool record and leaves its id, texts and location alone. It
// overwrites what the record held, so a change to a single weapon has to come after it. The
// table's numbers are positional, with each move a damage and then a time; two of them swapped in
// a row would still compile.
void write_values(WeaponRecord& w, const WeaponKindRow& row) {
  w.name = std::string(row.name);
  w.size = row.size;
  w.weight = row.weight;
  // A weapon starts unworn: the row's one number fills both the present durability and its
  // ceiling, so a rusty dagger has 80 of 80.
  w.durability = w.max_durability = row.durability;
  // This is only the weapon's share of the attack. take_weapon_values adds the dexterity bonus on
  // wielding, so a dagger's 4 with a bonus of 2 attacks at 6.
  w.attack = row.attack;
  // The five melee pairs reach the player through set_melee_moves, where each time becomes the
  // move's seconds. A longsword jabs for 2 in 3, slices for 4 in 4, chops for 6 in 5, thrusts for
  // 5 in 5 and feints for 3 in 4.
  w.jab_damage = row.jab_damage;
  w.jab_time = row.jab_time;
  w.slice_damage = row.slice_damage;
  w.slice_time = row.slice_time;
  w.chop_damage = row.chop_damage;
  w.chop_time = row.chop_time;
  w.thrust_damage = row.thrust_damage;
  w.thrust_time = row.thrust_time;
  w.feint_damage = row.feint_damage;
  w.feint_time = row.feint_time;
  // A kind that does not shoot has 0 damage and a time of 10 in the table, so it is the damage,
  // not the time, that tells a ranged weapon. A heavy crossbow has 8 in 6.
  w.shoot_damage = row.shoot_damage;
  w.shoot_time = row.shoot_time;
  w.value = row.value;
  // Unlike durability, charges and their ceiling are separate numbers, so a weapon can start
  // partly filled: a blaster has 25 of 40, a heavy blaster 10 of 30. Nothing here compares the
  // two, so the table itself has to keep the first no larger than the second.
  w.charges = row.charges;
  w.max_charges = row.max_charges;
}

// Writes the name for every kind and the rest only for a kind with an id prefix. The letter is the
// weapon's place within its kind, 0 to 2, and goes into the id alone; the three weapons of a kind
// share their texts.
void write_texts(WeaponRecord& w, const WeaponKindRow& row, int letter) {
  // write_values sets the same name, but not every record gets that call: the second and third
  // phase cannons have their name from here alone.
  w.name = std::string(row.name);
  // Scimitar, broadsword and katana have no prefix. Their nine records stop here with a name, keep
  // the id and texts they had, and still get their numbers from write_values. Going on would build
  // ids from an empty prefix and blank the four texts.
  if (row.id_prefix.empty()) return;
  // The id is built from the prefix, not the name, and the two differ for the crafted kinds:
  // "player crafted dagger" has the prefix "player dagger". The table of wielded weapons finds its
  // records through the same prefixes, so one changed here must change there too, or the weapon no
  // longer counts as wielded.
  w.id = kind_instance_id(row.id_prefix, letter);
  w.description = std::string(row.description);
  w.tap_text = std::string(row.tap_text);
  w.hug_text = std::string(row.hug_text);
  w.worn_text = std::string(row.worn_text);
}

// Finds a weapon by its kind's full name and returns the pool record itself, so an assignment
// through the result changes the weapon. The whole name has to match: "dagger" passes over "rusty
// dagger" in row 1 and stops at row 2. The letter is not checked and must be 0 to 2; a 3 would
// land on the next kind's first weapon.
WeaponRecord& weapon_of(std::string_view name, int letter) {
  for (std::size_t k = 0; k < kind_rows.size(); ++k) {
    // The index must be worked out as in init_weapon_catalogue's loop. The heavy blaster is row
    // 18, so its first weapon is record 54; if rows are reordered, both places follow.
    if (kind_rows[k].name == name) return weapons[k * weapons_per_kind + letter];
  }
  // Reached when a kind is renamed in the table but not in the calls that place or adjust its
  // weapons. Throwing stops the start there instead of changing some other weapon.
  throw std::logic_error("no weapon kind " + std::string(name));
}

}  // namespace

// Fills the pool in row order, then adjusts and places the few weapons that differ from their
// kind. Running it again puts durability and charges back to the table's numbers, while a location
// is written only for the weapons named at the end and any other weapon keeps the one it has.
// Values restored from elsewhere must therefore be put in after this call, not before.
void init_weapon_catalogue() {
  for (std::size_t k = 0; k < kind_rows.size(); ++k) {
    const WeaponKindRow& row = kind_rows[k];
    for (int l = 0; l < weapons_per_kind; ++l) {
      // Kind k owns records 3k to 3k + 2, so the 30 rows fill indices 0 to 89 without a gap; the
      // longswords, row 4, are records 12 to 14.
      WeaponRecord& w = weapons[k * weapons_per_kind + l];
      write_texts(w, row, l);
      // Only the first phase cannon carries the kind's values; the others keep the record defaults.
      if (l == 0 || row.name != "phase cannon") write_values(w, row);
    }
  }
  // The second and third electrified longswords chop for 8, while the first keeps the row's 7.
  // This has to follow the loop, which would write 7 over it.
  weapon_of("electrified longsword", 1).chop_damage = 8;
  weapon_of("electrified longsword", 2).chop_damage = 8;

  // A location is plain text compared whole. A weapon counts as wielded only while it reads
  // exactly "in main hand", so a place name such as this one keeps it out of the player's fighting
  // values.
  weapon_of("electrified longsword", 0).location = "cupboard";
  weapon_of("dagger", 0).location = "armoury";
  weapon_of("blaster", 0).location = "armoury";
  // The heavy blaster is placed through second_location and its location is left as it was, so a
  // test of location alone, as any_instance_at makes, does not see this "room".
  weapon_of("heavy blaster", 0).second_location = "room";
}
