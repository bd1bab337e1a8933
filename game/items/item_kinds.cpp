// The item kind table: a row per kind the pick-up and drop commands know, grouped by category.
#include "items/item_kinds.h"

#include <array>

namespace {

// Holds the fixed catalogue of item kinds and finds a row by its word or alias. A row's category
// and instance count tell the instance helpers which pool to search and how far. Two compile-time
// checks guard the table, so the lookup can stop at its first match. Both public functions hand
// out views of the same constant storage, never copies. The count must follow the rows, by
// category in table order: 26 + 37 + 8 + 7 + 4 + 2 + 5 + 3 + 10 + 31 + 47 + 5 + 6 + 6 = 197. Too
// many rows fail to compile, while too few leave default rows at the end.
constexpr int kind_count = 197;

// clang-format off
constexpr std::array<ItemKindRow, kind_count> kinds{{
    // Weapons.
    {"rusty dagger", "", "rusty dagger", "rusty dagger", ItemCategory::weapon, 3, false},
    {"dagger", "", "dagger", "dagger", ItemCategory::weapon, 3, false},
    {"mithril dagger", "", "mithril dagger", "mithril dagger", ItemCategory::weapon, 3, false},
    {"longsword", "", "longsword", "longsword", ItemCategory::weapon, 3, false},
    {"electrified longsword", "", "electrified longsword", "electrified longsword", ItemCategory::weapon, 3, false, StartPlace::research_cupboard},
    {"elven longsword", "", "elven longsword", "elven longsword", ItemCategory::weapon, 3, false},
    {"hand axe", "", "hand axe", "hand axe", ItemCategory::weapon, 3, false},
    {"war axe", "", "war axe", "war axe", ItemCategory::weapon, 3, false},
    {"dwarven greataxe", "", "dwarven greataxe", "dwarven greataxe", ItemCategory::weapon, 3, true},
    {"spear", "", "spear", "spear", ItemCategory::weapon, 3, false},
    {"adamantine spear", "", "adamantine spear", "adamantine spear", ItemCategory::weapon, 3, false},
    {"quarterstaff", "", "quarterstaff", "quarterstaff", ItemCategory::weapon, 3, true},
    {"mage staff", "", "mage staff", "mage staff", ItemCategory::weapon, 3, true},
    {"farming tools", "", "farming tools", "farming tools", ItemCategory::weapon, 3, false},
    {"shortbow", "", "shortbow", "shortbow", ItemCategory::weapon, 3, false},
    {"longbow", "", "longbow", "longbow", ItemCategory::weapon, 3, false},
    {"light crossbow", "", "light crossbow", "light crossbow", ItemCategory::weapon, 3, false},
    {"heavy crossbow", "", "heavy crossbow", "heavy crossbow", ItemCategory::weapon, 3, false},
    {"blaster", "", "blaster", "blaster", ItemCategory::weapon, 3, false},
    {"heavy blaster", "", "heavy blaster", "heavy blaster", ItemCategory::weapon, 3, false, StartPlace::crew_room},
    {"player crafted dagger", "", "player crafted dagger", "player dagger", ItemCategory::weapon, 3, true},
    {"player crafted sword", "", "player crafted sword", "player sword", ItemCategory::weapon, 3, true},
    {"player crafted small axe", "", "player crafted small axe", "player small axe", ItemCategory::weapon, 3, true},
    {"player crafted large axe", "", "player crafted large axe", "player large axe", ItemCategory::weapon, 3, true},
    {"player crafted polearm", "", "player crafted polearm", "player polearm", ItemCategory::weapon, 3, true},
    {"player crafted mace", "", "player crafted mace", "player mace", ItemCategory::weapon, 3, true},
    // Armour.
    {"light body suit", "", "light body suit", "light body suit", ItemCategory::armour, 3, false},
    {"heavy body suit", "", "heavy body suit", "heavy body suit", ItemCategory::armour, 3, false},
    {"light phase helm", "", "light phase helm", "light phase helm", ItemCategory::armour, 3, false},
    {"heavy phase helm", "", "heavy phase helm", "heavy phase helm", ItemCategory::armour, 3, false},
    {"leather armour", "", "leather armour", "leather armour", ItemCategory::armour, 3, false},
    {"leather gloves", "", "leather gloves", "leather gloves", ItemCategory::armour, 3, false},
    {"leather helm", "", "leather helm", "leather helm", ItemCategory::armour, 3, false},
    {"studded leather armour", "", "studded leather armour", "studded leather armour", ItemCategory::armour, 3, false},
    {"studded leather gloves", "", "studded leather gloves", "studded leather gloves", ItemCategory::armour, 3, false},
    {"studded leather helm", "", "studded leather helm", "studded leather helm", ItemCategory::armour, 3, false},
    {"chainmail armour", "", "chainmail armour", "chainmail armour", ItemCategory::armour, 3, false},
    {"chainmail coif", "", "chainmail coif", "chainmail coif", ItemCategory::armour, 3, false},
    {"chainmail gloves", "", "chainmail gloves", "chainmail gloves", ItemCategory::armour, 3, false},
    {"scale mail armour", "", "scale mail armour", "scale mail armour", ItemCategory::armour, 3, false},
    {"scale mail helm", "", "scale mail helm", "scale mail helm", ItemCategory::armour, 3, false},
    {"scale mail gloves", "", "scale mail gloves", "scale mail gloves", ItemCategory::armour, 3, false},
    {"plate mail armour", "", "plate mail armour", "plate mail armour", ItemCategory::armour, 3, false},
    {"plate mail helm", "", "plate mail helm", "plate mail helm", ItemCategory::armour, 3, false},
    {"plate mail gauntlets", "", "plate mail gauntlets", "plate mail gauntlets", ItemCategory::armour, 3, false},
    {"full plate armour", "", "full plate armour", "full plate armour", ItemCategory::armour, 3, false},
    {"full plate helm", "", "full plate helm", "full plate helm", ItemCategory::armour, 3, false},
    {"full plate gauntlets", "", "full plate gauntlets", "full plate gauntlets", ItemCategory::armour, 3, false},
    {"dwarven full plate armour", "", "dwarven full plate armour", "dwarven full plate armour", ItemCategory::armour, 3, false},
    {"dwarven full plate helm", "", "dwarven full plate helm", "dwarven full plate helm", ItemCategory::armour, 3, false},
    {"dwarven full plate gauntlets", "", "dwarven full plate gauntlets", "dwarven full plate gauntlets", ItemCategory::armour, 3, false},
    {"elven leather armour", "", "elven leather armour", "elven leather armour", ItemCategory::armour, 3, false},
    {"elven leather helm", "", "elven leather helm", "elven leather helm", ItemCategory::armour, 3, false},
    {"elven leather gloves", "", "elven leather gloves", "elven leather gloves", ItemCategory::armour, 3, false},
    {"mithril armour", "", "mithril armour", "mithril armour", ItemCategory::armour, 3, false},
    {"mithril helm", "", "mithril helm", "mithril helm", ItemCategory::armour, 3, false},
    {"mithril gloves", "", "mithril gloves", "mithril gloves", ItemCategory::armour, 3, false},
    {"adamantine armour", "", "adamantine armour", "adamantine armour", ItemCategory::armour, 3, false},
    {"adamantine helm", "", "adamantine helm", "adamantine helm", ItemCategory::armour, 3, false},
    {"adamantine gauntlets", "", "adamantine gauntlets", "adamantine gauntlets", ItemCategory::armour, 3, false},
    {"dragonplate armour", "", "dragonplate armour", "dragonplate armour", ItemCategory::armour, 3, false},
    {"dragonplate helm", "", "dragonplate helm", "dragonplate helm", ItemCategory::armour, 3, false},
    {"dragonplate gauntlets", "", "dragonplate gauntlets", "dragonplate gauntlets", ItemCategory::armour, 3, false},
    // Shields.
    {"wooden buckler", "", "wooden buckler", "wooden buckler", ItemCategory::shield, 3, false},
    {"steel buckler", "", "steel buckler", "steel buckler", ItemCategory::shield, 3, false},
    {"mithril buckler", "", "mithril buckler", "mithril buckler", ItemCategory::shield, 3, false},
    {"dwarven buckler", "", "dwarven buckler", "dwarven buckler", ItemCategory::shield, 3, false},
    {"oak kite shield", "", "oak kite shield", "oak kite shield", ItemCategory::shield, 3, false},
    {"steel kite shield", "", "steel kite shield", "steel kite shield", ItemCategory::shield, 3, false},
    {"adamantine kite shield", "", "adamantine kite shield", "adamantine kite shield", ItemCategory::shield, 3, false},
    {"dragonscale kite shield", "", "dragonscale kite shield", "dragonscale kite shield", ItemCategory::shield, 3, false},
    // Weapon holders.
    {"holster", "", "holster", "holster", ItemCategory::weapon_container, 3, false},
    {"dagger sheath", "", "dagger sheath", "dagger sheath", ItemCategory::weapon_container, 3, false},
    {"longsword sheath", "", "longsword sheath", "longsword sheath", ItemCategory::weapon_container, 3, false},
    {"small axe harness", "", "small axe harness", "small axe harness", ItemCategory::weapon_container, 3, false},
    {"large axe harness", "", "large axe harness", "large axe harness", ItemCategory::weapon_container, 3, false},
    {"polearm harness", "", "polearm harness", "polearm harness", ItemCategory::weapon_container, 3, false},
    {"quiver", "", "quiver", "quiver", ItemCategory::weapon_container, 3, false},
    // Pouches and backpacks.
    {"backpack", "", "backpack", "backpack", ItemCategory::container, 3, false},
    {"small pouch", "", "small pouch", "small pouch", ItemCategory::container, 3, false, StartPlace::medical_bay},
    {"large pouch", "", "large pouch", "large pouch", ItemCategory::container, 3, false},
    {"foraging pouch", "", "foraging pouch", "foraging pouch", ItemCategory::container, 3, false},
    // Light sources.
    {"lantern", "", "lantern", "lantern", ItemCategory::light_source, 3, false},
    {"glow orb", "", "glow orb", "glow orb", ItemCategory::light_source, 3, false, StartPlace::utility_cabinet},
    // Healing items.
    {"medipack", "", "medipack", "medipack", ItemCategory::healing_item, 3, false},
    {"healing salve", "", "healing salve", "healing salve", ItemCategory::healing_item, 3, false},
    {"common bandages", "", "common bandages", "common bandages", ItemCategory::healing_item, 3, false},
    {"expert bandages", "", "expert bandages", "expert bandages", ItemCategory::healing_item, 3, false},
    {"elven bandages", "", "elven bandages", "elven bandages", ItemCategory::healing_item, 3, false},
    // Lockpicks.
    {"simple lockpick", "", "simple lockpick", "simple lockpick", ItemCategory::lockpick, 3, false},
    {"apprentice lockpick", "", "apprentice lockpick", "apprentice lockpick", ItemCategory::lockpick, 3, false},
    {"master lockpick", "", "master lockpick", "master lockpick", ItemCategory::lockpick, 3, false},
    // Junk.
    {"cabinet key", "", "cabinet key", "cabinet key", ItemCategory::junk, 1, false, StartPlace::none, KindHook::cabinet_key},
    {"paper wallet", "wallet", "bitcoin paper wallet", "bitcoin paper wallet", ItemCategory::junk, 1, false, StartPlace::none, KindHook::paper_wallet},
    {"broken pipes", "", "broken pipes", "broken pipes", ItemCategory::junk, 3, false},
    {"broken wiring", "", "broken wiring", "broken wiring", ItemCategory::junk, 3, false},
    {"bent tin cup", "", "bent tin cup", "bent tin cup", ItemCategory::junk, 3, false},
    {"worn out boot", "", "worn out boot", "worn out boot", ItemCategory::junk, 3, false},
    {"rusty spoon", "", "rusty spoon", "rusty spoon", ItemCategory::junk, 3, false},
    {"animal teeth", "", "animal teeth", "animal teeth", ItemCategory::junk, 3, false},
    {"human skull", "", "human skull", "human skull", ItemCategory::junk, 3, false},
    {"ruined animal pelt", "", "ruined animal pelt", "ruined animal pelt", ItemCategory::junk, 3, false},
    // Jewellery.
    {"silver leaf earrings", "", "silver leaf earrings", "silver leaf earrings", ItemCategory::jewellery, 3, false},
    {"golden leaf earrings", "", "golden leaf earrings", "golden leaf earrings", ItemCategory::jewellery, 3, false},
    {"small silver hoop earrings", "", "small silver hoop earrings", "small silver hoop earrings", ItemCategory::jewellery, 3, false},
    {"small golden hoop earrings", "", "small golden hoop earrings", "small golden hoop earrings", ItemCategory::jewellery, 3, false},
    {"small silver stud earrings", "", "small silver stud earrings", "small silver stud earrings", ItemCategory::jewellery, 3, false},
    {"small golden stud earrings", "", "small golden stud earrings", "small golden stud earrings", ItemCategory::jewellery, 3, false},
    {"ivory tooth earrings", "", "ivory tooth earrings", "ivory tooth earrings", ItemCategory::jewellery, 3, false},
    {"bone hoop earrings", "", "bone hoop earrings", "bone hoop earrings", ItemCategory::jewellery, 3, false},
    {"gem stud earrings", "", "gem stud earrings", "gem stud earrings", ItemCategory::jewellery, 3, false},
    {"silver leaf necklace", "", "silver leaf necklace", "silver leaf necklace", ItemCategory::jewellery, 3, false},
    {"golden leaf necklace", "", "golden leaf necklace", "golden leaf necklace", ItemCategory::jewellery, 3, false},
    {"thin silver necklace", "", "thin silver necklace", "thin silver necklace", ItemCategory::jewellery, 3, false},
    {"thin golden necklace", "", "thin golden necklace", "thin golden necklace", ItemCategory::jewellery, 3, false},
    {"ivory tooth necklace", "", "ivory tooth necklace", "ivory tooth necklace", ItemCategory::jewellery, 3, false},
    {"gem pendant necklace", "", "gem pendant necklace", "gem pendant necklace", ItemCategory::jewellery, 3, false},
    {"plain silver ring", "", "plain silver ring", "plain silver ring", ItemCategory::jewellery, 3, false},
    {"plain golden ring", "", "plain golden ring", "plain golden ring", ItemCategory::jewellery, 3, false},
    {"plain iron ring", "", "plain iron ring", "plain iron ring", ItemCategory::jewellery, 3, false},
    {"simple wooden ring", "", "simple wooden ring", "simple wooden ring", ItemCategory::jewellery, 3, false},
    {"silver amethyst solitaire ring", "", "silver amethyst solitaire ring", "silver amethyst solitaire ring", ItemCategory::jewellery, 3, false},
    {"silver sapphire solitaire ring", "", "silver sapphire solitaire ring", "silver sapphire solitaire ring", ItemCategory::jewellery, 3, false},
    {"silver emerald solitaire ring", "", "silver emerald solitaire ring", "silver emerald solitaire ring", ItemCategory::jewellery, 3, false},
    {"silver ruby solitaire ring", "", "silver ruby solitaire ring", "silver ruby solitaire ring", ItemCategory::jewellery, 3, false},
    {"silver diamond solitaire ring", "", "silver diamond solitaire ring", "silver diamond solitaire ring", ItemCategory::jewellery, 3, false},
    {"silver topaz solitaire ring", "", "silver topaz solitaire ring", "silver topaz solitaire ring", ItemCategory::jewellery, 3, false},
    {"gold amethyst solitaire ring", "", "gold amethyst solitaire ring", "gold amethyst solitaire ring", ItemCategory::jewellery, 3, false},
    {"gold sapphire solitaire ring", "", "gold sapphire solitaire ring", "gold sapphire solitaire ring", ItemCategory::jewellery, 3, false},
    {"gold emerald solitaire ring", "", "gold emerald solitaire ring", "gold emerald solitaire ring", ItemCategory::jewellery, 3, false},
    {"gold ruby solitaire ring", "", "gold ruby solitaire ring", "gold ruby solitaire ring", ItemCategory::jewellery, 3, false},
    {"gold diamond solitaire ring", "", "gold diamond solitaire ring", "gold diamond solitaire ring", ItemCategory::jewellery, 3, false},
    {"gold topaz solitaire ring", "", "gold topaz solitaire ring", "gold topaz solitaire ring", ItemCategory::jewellery, 3, false},
    // Clothes.
    {"thornwick cloak", "", "thornwick cloak", "thornwick cloak", ItemCategory::clothes, 1, false},
    {"brown leather vest", "", "brown leather vest", "brown leather vest", ItemCategory::clothes, 3, false},
    {"brown leather jacket", "", "brown leather jacket", "brown leather jacket", ItemCategory::clothes, 3, false},
    {"black leather vest", "", "black leather vest", "black leather vest", ItemCategory::clothes, 3, false},
    {"black leather jacket", "", "black leather jacket", "black leather jacket", ItemCategory::clothes, 3, false},
    {"white cotton shirt", "", "white cotton shirt", "white cotton shirt", ItemCategory::clothes, 3, false},
    {"blue cotton shirt", "", "blue cotton shirt", "blue cotton shirt", ItemCategory::clothes, 3, false},
    {"yellow cotton shirt", "", "yellow cotton shirt", "yellow cotton shirt", ItemCategory::clothes, 3, false},
    {"black cotton shirt", "", "black cotton shirt", "black cotton shirt", ItemCategory::clothes, 3, false},
    {"brown leather skirt", "", "brown leather skirt", "brown leather skirt", ItemCategory::clothes, 3, false},
    {"brown leather trousers", "", "brown leather trousers", "brown leather trousers", ItemCategory::clothes, 3, false},
    {"black leather skirt", "", "black leather skirt", "black leather skirt", ItemCategory::clothes, 3, false},
    {"black leather trousers", "", "black leather trousers", "black leather trousers", ItemCategory::clothes, 3, false},
    {"blue cotton skirt", "", "blue cotton skirt", "blue cotton skirt", ItemCategory::clothes, 3, false},
    {"blue cotton trousers", "", "blue cotton trousers", "blue cotton trousers", ItemCategory::clothes, 3, false},
    {"black cotton skirt", "", "black cotton skirt", "black cotton skirt", ItemCategory::clothes, 3, false},
    {"black cotton trousers", "", "black cotton trousers", "black cotton trousers", ItemCategory::clothes, 3, false},
    {"white cotton skirt", "", "white cotton skirt", "white cotton skirt", ItemCategory::clothes, 3, false},
    {"white cotton trousers", "", "white cotton trousers", "white cotton trousers", ItemCategory::clothes, 3, false},
    {"brown leather pouch", "", "brown leather thigh pouch", "brown leather thigh pouch", ItemCategory::clothes, 3, false},
    {"black leather pouch", "", "black leather thigh pouch", "black leather thigh pouch", ItemCategory::clothes, 3, false},
    {"brown leather boots", "", "brown leather boots", "brown leather boots", ItemCategory::clothes, 3, false},
    {"black leather boots", "", "black leather boots", "black leather boots", ItemCategory::clothes, 3, false},
    {"fur lined brown leather boots", "", "fur-lined brown boots", "fur-lined brown boots", ItemCategory::clothes, 3, false},
    {"fur lined black leather boots", "", "fur-lined black boots", "fur-lined black boots", ItemCategory::clothes, 3, false},
    {"sleek black leather boots", "", "sleek black leather boots", "sleek black leather boots", ItemCategory::clothes, 3, false},
    {"sleek brown leather boots", "", "sleek brown leather boots", "sleek brown leather boots", ItemCategory::clothes, 3, false},
    {"steel sollerets", "", "steel sollerets", "steel sollerets", ItemCategory::clothes, 3, false},
    {"blackened steel sollerets", "", "blackened steel sollerets", "blackened steel sollerets", ItemCategory::clothes, 3, false},
    {"tattered robes", "", "tattered robes", "tattered robes", ItemCategory::clothes, 3, false},
    {"tattered hooded robes", "", "tattered hooded robes", "tattered hooded robes", ItemCategory::clothes, 3, false},
    {"bloodied black robes", "", "bloodied black robes", "bloodied black robes", ItemCategory::clothes, 3, false},
    {"bloodied white robes", "", "bloodied white robes", "bloodied white robes", ItemCategory::clothes, 3, false},
    {"white robes", "", "white robes", "white robes", ItemCategory::clothes, 3, false},
    {"black robes", "", "black robes", "black robes", ItemCategory::clothes, 3, false},
    {"blue robes", "", "blue robes", "blue robes", ItemCategory::clothes, 3, false},
    {"red robes", "", "red robes", "red robes", ItemCategory::clothes, 3, false},
    {"brown robes", "", "brown robes", "brown robes", ItemCategory::clothes, 3, false},
    {"green robes", "", "green robes", "green robes", ItemCategory::clothes, 3, false},
    {"purple robes", "", "purple robes", "purple robes", ItemCategory::clothes, 3, false},
    {"grey robes", "", "grey robes", "grey robes", ItemCategory::clothes, 3, false},
    {"yellow robes", "", "yellow robes", "yellow robes", ItemCategory::clothes, 3, false},
    {"hooded black robes", "", "hooded black robes", "hooded black robes", ItemCategory::clothes, 3, false},
    {"hooded white robes", "", "hooded white robes", "hooded white robes", ItemCategory::clothes, 3, false},
    {"hooded blue robes", "", "hooded blue robes", "hooded blue robes", ItemCategory::clothes, 3, false},
    {"hooded red robes", "", "hooded red robes", "hooded red robes", ItemCategory::clothes, 3, false},
    {"hooded grey robes", "", "hooded grey robes", "hooded grey robes", ItemCategory::clothes, 3, false},
    // Recipes.
    {"thornwick spellbook", "", "thornwick spellbook", "thornwick spellbook", ItemCategory::recipe, 1, false},
    {"old alchemy recipe", "", "old alchemy recipe", "old alchemy recipe", ItemCategory::recipe, 1, false, StartPlace::none, KindHook::none, "an"},
    {"worn alchemy recipe", "", "worn alchemy recipe", "worn alchemy recipe", ItemCategory::recipe, 1, false},
    {"dusty alchemy recipe", "", "dusty alchemy recipe", "dusty alchemy recipe", ItemCategory::recipe, 1, false},
    {"occult tome", "", "recipe", "occult tome", ItemCategory::recipe, 3, false, StartPlace::none, KindHook::occult_tome},
    // Chests.
    {"old oak chest", "", "old oak chest", "old oak chest", ItemCategory::chest, 3, false, StartPlace::none, KindHook::none, "an"},
    {"worn chest", "", "worn chest", "worn chest", ItemCategory::chest, 3, false},
    {"rusty chest", "", "rusty chest", "rusty chest", ItemCategory::chest, 3, false},
    {"tarnished chest", "", "tarnished chest", "tarnished chest", ItemCategory::chest, 3, false},
    {"dented chest", "", "dented chest", "dented chest", ItemCategory::chest, 3, false},
    {"iron banded chest", "", "iron banded chest", "iron banded chest", ItemCategory::chest, 3, false},
    // Gemstones.
    {"small sapphire", "", "small sapphire", "small sapphire", ItemCategory::gemstone, 5, false},
    {"small emerald", "", "small emerald", "small emerald", ItemCategory::gemstone, 5, false},
    {"small ruby", "", "small ruby", "small ruby", ItemCategory::gemstone, 5, false},
    {"small amethyst", "", "small amethyst", "small amethyst", ItemCategory::gemstone, 5, false},
    {"small topaz", "", "small topaz", "small topaz", ItemCategory::gemstone, 5, false},
    {"small diamond", "", "small diamond", "small diamond", ItemCategory::gemstone, 5, false},
}};
// clang-format on

constexpr bool words_unique() {
  // Both loops cover the whole table, which makes 197 x 197 = 38,809 ordered pairs. The
  // static_assert below has them worked out during compilation, so the check costs nothing when
  // the game runs, though the work grows with the square of the row count.
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // Starts at 0 and not at i + 1 because the alias test looks one way only, from the word of i
    // to the alias of j. With the shorter loop, the alias "wallet" would be compared with the
    // words of the rows before it and never with those after it.
    for (std::size_t j = 0; j < kinds.size(); ++j) {
      // The i != j part is needed because each row's word equals itself; without it the check
      // would fail at the very first pair, 0 and 0. Whole texts are compared, so "dagger" and
      // "rusty dagger" do not clash.
      if (kinds[i].word == kinds[j].word && i != j) return false;
      // There is no i != j here, so an alias that merely repeats its own row's word is refused
      // too. The empty test passes over rows without an alias, which is all of them but the paper
      // wallet's.
      if (!kinds[j].alias.empty() && kinds[i].word == kinds[j].alias) return false;
    }
  }
  return true;
}
// Turns a clash into a build error. find_kind returns the first row that matches, so a later row
// with the same word could never be reached by it, and a word equal to another row's alias would
// be answered by whichever row stands first.
static_assert(words_unique(), "two kinds share a word");

// Looks at neighbours only, which is enough: a category that came back after another one would
// need a step down somewhere. In weapon, armour, weapon, the third row is lower than the second.
// The order is that of the ItemCategory enumerators, so the rows of a new category must be placed
// where its enumerator falls, and reordering the enumerators means reordering the table.
constexpr bool categories_grouped() {
  // Begins at 1 because each step looks back one row; at 0 the unsigned i - 1 would wrap round to
  // a huge index.
  for (std::size_t i = 1; i < kinds.size(); ++i) {
    // Strictly less, so equal neighbours pass. Rows 0 to 25 are weapons and row 26, the light body
    // suit, is the first armour: the step from 25 to 26 goes up and is accepted. A weapon inserted
    // at row 27 would follow armour, compare lower and end the check with false.
    if (kinds[i].category < kinds[i - 1].category) return false;
  }
  return true;
}
// Lets a reader of item_kinds() rely on each category being one unbroken run, so a change of
// category marks the start of a new group. A new weapon therefore goes among the weapon rows;
// added at the end, after the gemstones, it stops the build.
static_assert(categories_grouped(), "a category's kinds stand together");

}  // namespace

// The span points at the constant array, which lives as long as the program, so it may be kept. It
// carries the row count with it, and the rows come in table order, grouped by category.
std::span<const ItemKindRow> item_kinds() { return kinds; }

// Scans the table from the top and compares whole texts exactly: case counts, and nothing is
// trimmed or shortened, so "Dagger" or "daggers" finds nothing. A caller passing free text must
// test for null. list_holder in the inventory code does not, as it passes names from its own fixed
// list; renaming a weapon's word here means changing that list as well. The row returned is
// constant and stays valid for the whole run.
const ItemKindRow* find_kind(std::string_view word) {
  // Taken by reference because the address of the loop variable is returned. With a copy, the
  // pointer would refer to a local that is gone once the function ends.
  for (const ItemKindRow& kind : kinds) {
    // The alias counts only when there is one. Without the empty test, a blank word would match
    // the first row, the rusty dagger, whose alias is blank; as it stands, a blank word matches no
    // row. For "wallet" no word matches, and the scan ends at the paper wallet through its alias.
    // For "dagger" the first row is passed over, since "rusty dagger" is a different text, and the
    // second is returned.
    if (kind.word == word || (!kind.alias.empty() && kind.alias == word)) return &kind;
  }
  // Reached only after all rows have been tried, so an unknown word costs a full pass over the
  // table.
  return nullptr;
}
