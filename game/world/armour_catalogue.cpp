// The armour kinds table and the routines that write armour and shields into their pools.
#include "world/armour_catalogue.h"

#include <algorithm>
#include <array>
#include <string>

#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

// Holds one row for each armour kind and spreads the rows over the item pools, with
// armour_per_kind consecutive records to a kind. Shields follow the same layout, but their rows
// come from shield_kinds(). The stats routine calls the texts routine first, so one call fills a
// record completely, while the texts can also be rewritten alone. Row order decides which pool
// slots a kind occupies, so inserting or moving a row shifts the records of the kinds after it.
// The two name tests search these same rows.
constexpr std::array<ArmourKindRow, armour_kind_count> armour_rows{{
    {"light body suit", 4, 20, 4, 100, 0, 450, 1,
     "It is a well made light body suit, it offers decent protection against damage.\n",
     "You tap your light body suit and electrical energy ripples over it.\n",
     "You hug your light body suit, it hugs you back.\n", "a black and grey reflective material suit"},
    {"heavy body suit", 10, 30, 6, 100, 0, 600, 1,
     "It is a well made heavy body suit, patched with hardened plates for improved protection.\n",
     "You tap your heavy body suit and electrical energy ripples over it.\n",
     "You hug your heavy body suit, it hugs you back.\n",
     "a black and grey reflective material suit with multiple patches of hardened material"},
    {"light phase helm", 2, 3, 1, 100, 0, 300, 0,
     "It is a well made light phase helm, it offers decent protection against damage.\n",
     "You tap your light phase helm and electrical energy ripples over it.\n",
     "You hug your light phase helm, it hugs you back.\n", "a black and grey reflective helmet"},
    {"heavy phase helm", 2, 3, 1, 100, 0, 400, 0,
     "It is a well made heavy phase helm, it offers improved protection against damage.\n",
     "You tap your heavy phase helm and electrical energy ripples over it.\n",
     "You hug your heavy phase helm, it hugs you back.\n",
     "a black and grey reflective heavy phase helm covered in hardened material patches"},
    {"leather armour", 6, 18, 5, 100, 0, 600, 1,
     "It is well made leather armour body suit, providing good protection.\n",
     "You tap your leather armour and nothing happens.\n", "You hug your leather armour it hugs you back.\n",
     "some dark brown and black leather armour"},
    {"leather helm", 2, 3, 1, 100, 0, 200, 0,
     "It is a well made hardened leather helm, providing good protection for your head.\n",
     "You tap your leather helm and nothing happens.\n", "You hug your leather helm, it creaks softly.\n",
     "a hardened leather defensive helm"},
    {"leather gloves", 2, 3, 1, 100, 0, 150, 0,
     "They are well made hardened leather gloves, providing good protection for your hands.\n",
     "You tap your leather gloves and nothing happens.\n", "You hug your leather gloves, they feel supple and warm.\n",
     "some hardened leather defensive gloves"},
    {"studded leather armour", 6, 27, 5, 100, 110, 900, 1,
     "It is a sturdy studded leather armour, its metal studs turning aside many a blow.\n",
     "You tap your studded leather armour, the studs click faintly.\n",
     "You hug your studded leather armour, the studs press into your arms.\n",
     "some dark brown and black studded leather armour"},
    {"studded leather helm", 2, 3, 1, 100, 105, 300, 0,
     "It is a sturdy studded leather helm, reinforced with rows of metal studs.\n",
     "You tap your studded leather helm, the studs click faintly.\n",
     "You hug your studded leather helm, it smells of oiled leather.\n", "a dark brown studded leather helm"},
    {"studded leather gloves", 2, 3, 1, 100, 105, 250, 0,
     "They are sturdy studded leather gloves, with metal studs across the knuckles.\n",
     "You tap your studded leather gloves, the studs click faintly.\n",
     "You hug your studded leather gloves, they feel rough and dependable.\n",
     "some dark brown studded leather gloves"},
    {"chainmail armour", 8, 40, 6, 105, 115, 1400, 2,
     "It is a finely woven chainmail armour, offering strong protection with flexibility.\n",
     "You tap your chainmail armour, it clinks softly.\n",
     "You hug your chainmail armour, it feels cool and metallic.\n", "some shimmering silver chainmail armour"},
    {"chainmail coif", 2, 4, 1, 105, 110, 500, 1,
     "It is a finely woven chainmail coif, protecting your head and neck.\n",
     "You tap your chainmail coif, it clinks softly.\n", "You hug your chainmail coif, it feels cool and metallic.\n",
     "a silver chainmail coif"},
    {"chainmail gloves", 2, 4, 1, 105, 110, 450, 0, "They are finely woven chainmail gloves, flexible and strong.\n",
     "You tap your chainmail gloves, they clink softly.\n",
     "You hug your chainmail gloves, they feel cool and metallic.\n", "some silver chainmail gloves"},
    {"scale mail armour", 8, 50, 7, 110, 120, 1700, 2,
     "It is a gleaming scale mail armour of overlapping steel scales, offering solid protection.\n",
     "You tap your scale mail armour, the scales rattle lightly.\n",
     "You hug your scale mail armour, the scales shift against you.\n", "some gleaming scale mail armour"},
    {"scale mail helm", 2, 4, 2, 110, 115, 600, 1,
     "It is a gleaming scale mail helm, its steel scales overlapping neatly.\n",
     "You tap your scale mail helm, the scales rattle lightly.\n",
     "You hug your scale mail helm, it feels cold and solid.\n", "a gleaming scale mail helm"},
    {"scale mail gloves", 2, 4, 1, 110, 115, 550, 0,
     "They are gleaming scale mail gloves, covered in small steel scales.\n",
     "You tap your scale mail gloves, the scales rattle lightly.\n",
     "You hug your scale mail gloves, they feel cold and solid.\n", "some gleaming scale mail gloves"},
    {"plate mail armour", 10, 65, 9, 120, 130, 2200, 3,
     "It is a polished steel plate mail armour, heavy but offering excellent protection.\n",
     "You tap your plate mail armour, it rings like a bell.\n",
     "You hug your plate mail armour, it feels hard and unyielding.\n", "some polished steel plate mail armour"},
    {"plate mail helm", 3, 5, 2, 120, 120, 750, 1, "It is a polished steel plate mail helm with a narrow visor.\n",
     "You tap your plate mail helm, it rings like a bell.\n",
     "You hug your plate mail helm, it feels hard and unyielding.\n", "a polished steel plate mail helm"},
    {"plate mail gauntlets", 2, 5, 1, 120, 120, 650, 1,
     "They are polished steel plate mail gauntlets, jointed at every finger.\n",
     "You tap your plate mail gauntlets, they ring sharply.\n",
     "You hug your plate mail gauntlets, they feel hard and unyielding.\n", "some polished steel plate mail gauntlets"},
    {"full plate armour", 12, 80, 11, 140, 140, 3000, 5,
     "It is an imposing full plate armour that covers you from neck to toe.\n",
     "You tap your full plate armour, it booms hollowly.\n",
     "You hug your full plate armour, it is like hugging a wall.\n", "some imposing full plate armour"},
    {"full plate helm", 3, 6, 2, 140, 130, 1000, 1,
     "It is an imposing full plate helm, closed all round but for a slit to see through.\n",
     "You tap your full plate helm, it booms hollowly.\n",
     "You hug your full plate helm, it is like hugging a cooking pot.\n", "an imposing full plate helm"},
    {"full plate gauntlets", 2, 6, 2, 140, 130, 1000, 1,
     "They are imposing full plate gauntlets, heavy and finely articulated.\n",
     "You tap your full plate gauntlets, they clang loudly.\n",
     "You hug your full plate gauntlets, they feel heavy and cold.\n", "some imposing full plate gauntlets"},
    {"dwarven full plate armour", 14, 100, 13, 170, 170, 5000, 6,
     "It is a masterfully crafted dwarven full plate armour, etched with runes for superior protection.\n",
     "You tap your dwarven full plate armour, it hums faintly.\n",
     "You hug your dwarven full plate armour, it feels like dwarven craftsmanship.\n",
     "some rune-etched dwarven full plate armour"},
    {"dwarven full plate helm", 3, 7, 2, 170, 160, 1600, 2,
     "It is a masterfully crafted dwarven full plate helm, etched with protective runes.\n",
     "You tap your dwarven full plate helm, it hums faintly.\n",
     "You hug your dwarven full plate helm, it feels like dwarven craftsmanship.\n",
     "a rune-etched dwarven full plate helm"},
    {"dwarven full plate gauntlets", 2, 7, 2, 170, 160, 1600, 2,
     "They are masterfully crafted dwarven full plate gauntlets, etched with protective runes.\n",
     "You tap your dwarven full plate gauntlets, they hum faintly.\n",
     "You hug your dwarven full plate gauntlets, they feel like dwarven craftsmanship.\n",
     "some rune-etched dwarven full plate gauntlets"},
    {"elven leather armour", 4, 20, 6, 110, 120, 2800, 1,
     "It is a sleek elven leather armour, light as cloth yet surprisingly tough.\n",
     "You tap your elven leather armour, it barely makes a sound.\n",
     "You hug your elven leather armour, it feels soft and light.\n", "some sleek elven leather armour"},
    {"elven leather helm", 2, 2, 1, 110, 110, 950, 0,
     "It is a sleek elven leather helm, shaped with graceful leaf patterns.\n",
     "You tap your elven leather helm, it barely makes a sound.\n",
     "You hug your elven leather helm, it feels soft and light.\n", "a sleek elven leather helm"},
    {"elven leather gloves", 2, 2, 1, 110, 110, 950, 0,
     "They are sleek elven leather gloves, thin enough to feel through yet hard to cut.\n",
     "You tap your elven leather gloves, they barely make a sound.\n",
     "You hug your elven leather gloves, they feel soft and light.\n", "some sleek elven leather gloves"},
    {"mithril armour", 5, 35, 9, 130, 140, 4500, 2,
     "It is a radiant mithril armour, astonishingly light for the protection it gives.\n",
     "You tap your mithril armour, it chimes with a clear note.\n",
     "You hug your mithril armour, it shimmers in your arms.\n", "some radiant mithril armour"},
    {"mithril helm", 2, 3, 2, 130, 130, 1500, 0, "It is a radiant mithril helm, gleaming with a silvery light.\n",
     "You tap your mithril helm, it chimes with a clear note.\n",
     "You hug your mithril helm, it shimmers in your arms.\n", "a radiant mithril helm"},
    {"mithril gloves", 2, 3, 2, 130, 130, 1500, 0,
     "They are radiant mithril gloves, fine as silk and strong as steel.\n",
     "You tap your mithril gloves, they chime with a clear note.\n",
     "You hug your mithril gloves, they shimmer in your arms.\n", "some radiant mithril gloves"},
    {"adamantine armour", 12, 90, 13, 180, 180, 7000, 4, "It is a dark adamantine armour, all but indestructible.\n",
     "You tap your adamantine armour, it makes a deep dull sound.\n",
     "You hug your adamantine armour, it feels immovable.\n", "some dark, indestructible adamantine armour"},
    {"adamantine helm", 3, 6, 3, 180, 180, 2300, 2, "It is a dark adamantine helm, all but indestructible.\n",
     "You tap your adamantine helm, it makes a deep dull sound.\n",
     "You hug your adamantine helm, it feels immovable.\n", "a dark, indestructible adamantine helm"},
    {"adamantine gauntlets", 2, 6, 3, 180, 180, 2300, 2,
     "They are dark adamantine gauntlets, all but indestructible.\n",
     "You tap your adamantine gauntlets, they make a deep dull sound.\n",
     "You hug your adamantine gauntlets, they feel immovable.\n", "some dark, indestructible adamantine gauntlets"},
    {"dragonplate armour", 15, 120, 15, 220, 220, 10000, 7,
     "It is a majestic dragonplate armour, crafted from dragon scales for ultimate protection.\n",
     "You tap your dragonplate armour, it feels warm and ancient.\n",
     "You hug your dragonplate armour, it pulses with draconic energy.\n", "some iridescent dragonplate armour"},
    {"dragonplate helm", 2, 8, 3, 220, 220, 3500, 2,
     "It is a majestic dragonplate helm of dragon scales, crowned with a horned crest.\n",
     "You tap your dragonplate helm, it feels warm and ancient.\n",
     "You hug your dragonplate helm, it pulses with draconic energy.\n", "an iridescent dragonplate helm"},
    {"dragonplate gauntlets", 2, 8, 3, 220, 220, 3500, 2,
     "They are majestic dragonplate gauntlets, crafted from dragon scales and tipped with claws.\n",
     "You tap your dragonplate gauntlets, they feel warm and ancient.\n",
     "You hug your dragonplate gauntlets, they pulse with draconic energy.\n", "some iridescent dragonplate gauntlets"},
}};
// Ties the table to the pool: rows times instances must equal the number of armour records, so the
// loops below fill the pool exactly, with no record left over and none written past the end.
// Adding a kind means changing armour_kind_count and the pool size along with the row. The check
// covers armour only; the shield loops depend on the shields pool having room for every shield
// row.
static_assert(armour_rows.size() * armour_per_kind == std::tuple_size_v<ArmourPool>);

// A template because armour and shields have different record and row types but share these texts.
// Both rows must offer worn_text as well as whatever write_kind_texts reads.
template <class Record, class Row>
void write_texts(Record& r, const Row& row, int letter) {
  // The letter is passed on here because these texts are written for a particular instance of the
  // kind.
  write_kind_texts(r, row, letter);
  // The letter plays no part in this text, so every instance of a kind reads the same when worn.
  r.worn_text = std::string(row.worn_text);
}

}  // namespace

// Writes texts only and leaves size, durability, value and the other numbers alone, so it can run
// without undoing wear on the items.
void init_armour_texts() {
  for (std::size_t k = 0; k < armour_rows.size(); ++k) {
    // The slot is kind times armour_per_kind plus letter. If there were 4 to a kind, row 2 with
    // letter 1 would be slot 2 * 4 + 1 = 9, and row 3 would start at slot 12. Letters stay below
    // armour_per_kind, so neighbouring kinds do not overlap.
    for (int l = 0; l < armour_per_kind; ++l) write_texts(armour_pieces[k * armour_per_kind + l], armour_rows[k], l);
  }
  const auto shield_rows = shield_kinds();
  // Shields have a pool of their own, so k starts again from 0 and the slots do not continue from
  // the armour's.
  for (std::size_t k = 0; k < shield_rows.size(); ++k) {
    // Shields use the same number of instances to a kind as armour does, so a change to
    // armour_per_kind moves the records in both pools.
    for (int l = 0; l < armour_per_kind; ++l) write_texts(shields[k * armour_per_kind + l], shield_rows[k], l);
  }
}

// Puts every armour and shield record back to its kind's numbers, whatever state it was in.
// Current durability is among them, so calling this during play would also mend worn items. Fields
// not assigned here or by the texts routine, such as where an item lies, are not touched by these
// loops.
void init_armour_stats() {
  // Rewrites the texts for both pools before any numbers, so callers need not call
  // init_armour_texts themselves.
  init_armour_texts();
  for (std::size_t k = 0; k < armour_rows.size(); ++k) {
    const ArmourKindRow& row = armour_rows[k];
    // Each instance of a kind gets the same numbers; the letter serves only to find the slot.
    for (int l = 0; l < armour_per_kind; ++l) {
      // Must be a reference, since the assignments below have to reach the pool and not a copy.
      // The slot is worked out as in init_armour_texts, which keeps a record's texts and numbers
      // from the same row.
      ArmourRecord& a = armour_pieces[k * armour_per_kind + l];
      a.size = row.size;
      a.weight = row.weight;
      a.armour = row.armour;
      // The starting durability comes from its own column, separate from the maximum, and the two
      // may differ: a row can start an item below its maximum.
      a.durability = row.durability;
      // Zero in the row means that the kind states no maximum. The record then keeps the
      // max_durability it already had, where a plain assignment would overwrite it with 0. This is
      // the one number here that can survive the reset.
      if (row.max_durability != 0) a.max_durability = row.max_durability;
      // The row's base value, the same for each letter of the kind.
      a.value = row.value;
      a.evasion_penalty = row.evasion_penalty;
    }
  }
  const auto shield_rows = shield_kinds();
  // The bound is the number of shield rows, not the size of the pool, so any records beyond the
  // last kind would be left as they were.
  for (std::size_t k = 0; k < shield_rows.size(); ++k) {
    const ShieldKindRow& row = shield_rows[k];
    for (int l = 0; l < armour_per_kind; ++l) {
      // The same slot formula as for armour, applied to the shields pool, so a shield's numbers
      // land on the record that received its texts.
      ShieldRecord& s = shields[k * armour_per_kind + l];
      s.size = row.size;
      s.weight = row.weight;
      s.armour = row.armour;
      // Block is the one number that shields have and the armour loop does not set, which is part
      // of why the two loops are written out separately.
      s.block = row.block;
      s.durability = row.durability;
      // Copied without the zero test used for armour, so a shield row must state its real maximum;
      // a 0 there would be written as it stands.
      s.max_durability = row.max_durability;
      s.value = row.value;
      s.evasion_penalty = row.evasion_penalty;
    }
  }
}

// True only for a whole kind name in the table's own spelling: "leather helm" matches, while
// "leather" or "Leather helm" does not. It answers for the kind and says nothing about whether any
// instance exists in a given place.
bool is_armour_kind(std::string_view name) {
  return std::ranges::any_of(armour_rows, [name](const ArmourKindRow& row) { return row.name == name; });
}

// The same exact match over the shield rows. The two tests search separate tables, so code that
// accepts either sort of item has to ask both.
bool is_shield_kind(std::string_view name) {
  return std::ranges::any_of(shield_kinds(), [name](const ShieldKindRow& row) { return row.name == name; });
}
