// The drop order as it was written out in full: the runs must give it word for word.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "items/item_words.h"

namespace {

// Compares the drop words built from runs with a list spelled out by hand. The list is kept apart
// from the pick-up list and the runs on purpose of the comparison: if it were computed from them,
// a wrong order would agree with itself. The build already checks that the right words are
// present, so what this adds is their order. A change to the pick-up order inside a run shows up
// here as well, and a new droppable word has to be entered at its place by hand.
constexpr std::string_view drop_order_written[] = {
    "light body suit", "light phase helm", "heavy body suit", "heavy phase helm", "longsword",
    "electrified longsword", "elven longsword", "dagger", "rusty dagger", "mithril dagger", "player crafted dagger",
    "hand axe", "war axe", "dwarven greataxe", "player crafted sword", "player crafted small axe",
    "player crafted large axe", "player crafted polearm", "player crafted mace", "quarterstaff", "mage staff",
    "spear", "adamantine spear", "farming tools", "shortbow", "longbow", "light crossbow", "heavy crossbow",
    "blaster", "heavy blaster", "leather armour", "leather helm", "leather gloves", "studded leather armour",
    "studded leather helm", "studded leather gloves", "chainmail armour", "chainmail coif", "chainmail gloves",
    "scale mail armour", "scale mail helm", "scale mail gloves", "plate mail armour", "plate mail helm",
    "plate mail gauntlets", "full plate armour", "full plate helm", "full plate gauntlets",
    "dwarven full plate armour", "dwarven full plate helm", "dwarven full plate gauntlets", "elven leather armour",
    "elven leather helm", "elven leather gloves", "mithril armour", "mithril helm", "mithril gloves",
    "adamantine armour", "adamantine helm", "adamantine gauntlets", "dragonplate armour", "dragonplate helm",
    "dragonplate gauntlets", "wooden buckler", "steel buckler", "mithril buckler", "dwarven buckler",
    "oak kite shield", "steel kite shield", "adamantine kite shield", "dragonscale kite shield", "longsword sheath",
    "dagger sheath", "small axe harness", "large axe harness", "polearm harness", "thornwick cloak", "backpack",
    "small pouch", "large pouch", "holster", "foraging pouch", "quiver", "lantern", "glow orb", "cabinet key",
    "medipack", "healing salve", "common bandages", "expert bandages", "elven bandages", "broken wiring",
    "broken pipes", "wallet", "paper wallet", "small sapphire", "small emerald", "small ruby", "small amethyst",
    "small topaz", "small diamond", "old oak chest", "worn chest", "rusty chest", "tarnished chest", "dented chest",
    "iron banded chest", "simple lockpick", "apprentice lockpick", "master lockpick", "bent tin cup",
    "worn out boot", "rusty spoon", "animal teeth", "human skull", "ruined animal pelt", "dusty alchemy recipe",
    "worn alchemy recipe", "old alchemy recipe", "thornwick spellbook", "silver leaf earrings",
    "golden leaf earrings", "small silver hoop earrings", "small golden hoop earrings",
    "small silver stud earrings", "small golden stud earrings", "ivory tooth earrings", "bone hoop earrings",
    "gem stud earrings", "silver leaf necklace", "golden leaf necklace", "thin silver necklace",
    "thin golden necklace", "ivory tooth necklace", "gem pendant necklace", "brown leather vest",
    "brown leather jacket", "black leather vest", "black leather jacket", "white cotton shirt", "blue cotton shirt",
    "yellow cotton shirt", "black cotton shirt", "brown leather skirt", "brown leather trousers",
    "black leather skirt", "black leather trousers", "blue cotton skirt", "blue cotton trousers",
    "black cotton skirt", "black cotton trousers", "white cotton skirt", "white cotton trousers",
    "brown leather pouch", "black leather pouch", "brown leather boots", "black leather boots",
    "fur lined brown leather boots", "fur lined black leather boots", "sleek black leather boots",
    "sleek brown leather boots", "steel sollerets", "blackened steel sollerets", "plain silver ring",
    "plain golden ring", "silver amethyst solitaire ring", "silver sapphire solitaire ring",
    "silver emerald solitaire ring", "silver ruby solitaire ring", "silver diamond solitaire ring",
    "plain iron ring", "simple wooden ring", "silver topaz solitaire ring", "gold amethyst solitaire ring",
    "gold sapphire solitaire ring", "gold emerald solitaire ring", "gold ruby solitaire ring",
    "gold diamond solitaire ring", "gold topaz solitaire ring", "tattered robes", "tattered hooded robes",
    "bloodied black robes", "bloodied white robes", "white robes", "black robes", "blue robes", "red robes",
    "brown robes", "green robes", "purple robes", "grey robes", "yellow robes", "hooded black robes",
    "hooded white robes", "hooded blue robes", "hooded red robes", "hooded grey robes",
};

// Guards against changes that compile cleanly. If the longsword and dagger runs changed places,
// the count and the once-each check would still hold, but positions 4 to 9 would differ here: the
// written order has the three longswords at 4 to 6 and the three daggers at 7 to 9.
TEST(ItemWords, TheDropRunsGiveTheWrittenDropOrder) {
  const auto words = drop_words();
  // The assertion ends the test when the lengths differ. The loop below is bounded by the built
  // list alone, so with a longer one it would read past the end of the written array.
  ASSERT_EQ(words.size(), std::size(drop_order_written));
  // EXPECT lets the loop go on after a mismatch, and the printed index tells where the order
  // departs. A single word out of place shifts its neighbours, so several failures in a row
  // usually have one cause, to be looked for at the lowest index.
  for (std::size_t i = 0; i < words.size(); ++i) EXPECT_EQ(words[i], drop_order_written[i]) << i;
}

}  // namespace
