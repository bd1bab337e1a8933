// The word list of the floor commands, and the order in which each command tests it.
#include "items/item_words.h"

#include <array>
#include <cstddef>

namespace {

// Holds the pick-up words in the order they are tested and derives the drop words from them at
// compile time. The drop order is written as runs, each a stretch of neighbouring pick-up words.
// Those stretches are measured, copied one after another into a fixed array and then checked
// against the pick-up list, so a mistake in the runs stops the build. At run time the two
// accessors only hand out views of the finished arrays. Moving or inserting a word here can
// therefore change the drop order too.
constexpr auto pick_up_list = std::to_array<std::string_view>({
    "dagger",
    "rusty dagger",
    "mithril dagger",
    "longsword",
    "electrified longsword",
    "elven longsword",
    "hand axe",
    "war axe",
    "dwarven greataxe",
    "spear",
    "adamantine spear",
    "quarterstaff",
    "mage staff",
    "farming tools",
    "shortbow",
    "longbow",
    "light crossbow",
    "heavy crossbow",
    "blaster",
    "heavy blaster",
    "thornwick spellbook",
    "old alchemy recipe",
    "worn alchemy recipe",
    "dusty alchemy recipe",
    "occult tome",
    "player crafted dagger",
    "player crafted sword",
    "player crafted small axe",
    "player crafted large axe",
    "player crafted polearm",
    "player crafted mace",
    "light body suit",
    "light phase helm",
    "heavy body suit",
    "heavy phase helm",
    "leather armour",
    "leather helm",
    "leather gloves",
    "studded leather armour",
    "studded leather helm",
    "studded leather gloves",
    "chainmail armour",
    "chainmail coif",
    "chainmail gloves",
    "scale mail armour",
    "scale mail helm",
    "scale mail gloves",
    "plate mail armour",
    "plate mail helm",
    "plate mail gauntlets",
    "full plate armour",
    "full plate helm",
    "full plate gauntlets",
    "dwarven full plate armour",
    "dwarven full plate helm",
    "dwarven full plate gauntlets",
    "elven leather armour",
    "elven leather helm",
    "elven leather gloves",
    "mithril armour",
    "mithril helm",
    "mithril gloves",
    "adamantine armour",
    "adamantine helm",
    "adamantine gauntlets",
    "dragonplate armour",
    "dragonplate helm",
    "dragonplate gauntlets",
    "wooden buckler",
    "steel buckler",
    "mithril buckler",
    "dwarven buckler",
    "oak kite shield",
    "steel kite shield",
    "adamantine kite shield",
    "dragonscale kite shield",
    "holster",
    "dagger sheath",
    "longsword sheath",
    "small axe harness",
    "large axe harness",
    "polearm harness",
    "quiver",
    "backpack",
    "small pouch",
    "large pouch",
    "foraging pouch",
    "lantern",
    "glow orb",
    "cabinet key",
    "thornwick cloak",
    "wallet",
    "paper wallet",
    "medipack",
    "healing salve",
    "common bandages",
    "expert bandages",
    "elven bandages",
    "small sapphire",
    "small emerald",
    "small ruby",
    "small amethyst",
    "small topaz",
    "small diamond",
    "old oak chest",
    "worn chest",
    "rusty chest",
    "tarnished chest",
    "dented chest",
    "iron banded chest",
    "simple lockpick",
    "apprentice lockpick",
    "master lockpick",
    "broken wiring",
    "broken pipes",
    "bent tin cup",
    "worn out boot",
    "rusty spoon",
    "animal teeth",
    "human skull",
    "ruined animal pelt",
    "silver leaf earrings",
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
    "brown leather vest",
    "brown leather jacket",
    "black leather vest",
    "black leather jacket",
    "white cotton shirt",
    "blue cotton shirt",
    "yellow cotton shirt",
    "black cotton shirt",
    "brown leather skirt",
    "brown leather trousers",
    "black leather skirt",
    "black leather trousers",
    "blue cotton skirt",
    "blue cotton trousers",
    "black cotton skirt",
    "black cotton trousers",
    "white cotton skirt",
    "white cotton trousers",
    "brown leather pouch",
    "black leather pouch",
    "brown leather boots",
    "black leather boots",
    "fur lined brown leather boots",
    "fur lined black leather boots",
    "sleek black leather boots",
    "sleek brown leather boots",
    "steel sollerets",
    "blackened steel sollerets",
    "plain silver ring",
    "plain golden ring",
    "plain iron ring",
    "simple wooden ring",
    "silver amethyst solitaire ring",
    "silver sapphire solitaire ring",
    "silver emerald solitaire ring",
    "silver ruby solitaire ring",
    "silver diamond solitaire ring",
    "silver topaz solitaire ring",
    "gold amethyst solitaire ring",
    "gold sapphire solitaire ring",
    "gold emerald solitaire ring",
    "gold ruby solitaire ring",
    "gold diamond solitaire ring",
    "gold topaz solitaire ring",
    "tattered robes",
    "tattered hooded robes",
    "bloodied black robes",
    "bloodied white robes",
    "white robes",
    "black robes",
    "blue robes",
    "red robes",
    "brown robes",
    "green robes",
    "purple robes",
    "grey robes",
    "yellow robes",
    "hooded black robes",
    "hooded white robes",
    "hooded blue robes",
    "hooded red robes",
    "hooded grey robes",
});
// to_array takes its length from the list, so the count is pinned here. A forgotten comma, for
// instance, would join two neighbouring literals into one word and leave 197.
static_assert(pick_up_list.size() == 198);

// The drop command tests the same words in an order of its own: runs of the pick-up list, each named by its
// first and last word. The tome is never held, so it has no drop word.
struct Run {
  // Both ends must be spelled exactly as in pick_up_list, and first may not stand after last
  // there.
  std::string_view first;
  std::string_view last = {};  // empty: the run is its first word alone
};

// The order of the rows is the drop order. A run only goes forward, so the three recipes and the
// spellbook, which are dropped in the reverse of their pick-up order, need a row each. The silver
// solitaire rings are split because the iron and wooden rings come between diamond and topaz. A
// new pick-up word placed inside a run joins the drop list by itself; one placed outside them all
// needs a row here.
constexpr Run drop_runs[] = {
    {"light body suit", "heavy phase helm"},
    {"longsword", "elven longsword"},
    {"dagger", "mithril dagger"},
    {"player crafted dagger"},
    {"hand axe", "dwarven greataxe"},
    {"player crafted sword", "player crafted mace"},
    {"quarterstaff", "mage staff"},
    {"spear", "adamantine spear"},
    {"farming tools", "heavy blaster"},
    {"leather armour", "dragonscale kite shield"},
    {"longsword sheath"},
    {"dagger sheath"},
    {"small axe harness", "polearm harness"},
    {"thornwick cloak"},
    {"backpack", "large pouch"},
    {"holster"},
    {"foraging pouch"},
    {"quiver"},
    {"lantern", "cabinet key"},
    {"medipack", "elven bandages"},
    {"broken wiring", "broken pipes"},
    {"wallet", "paper wallet"},
    {"small sapphire", "master lockpick"},
    {"bent tin cup", "ruined animal pelt"},
    {"dusty alchemy recipe"},
    {"worn alchemy recipe"},
    {"old alchemy recipe"},
    {"thornwick spellbook"},
    {"silver leaf earrings", "plain golden ring"},
    {"silver amethyst solitaire ring", "silver diamond solitaire ring"},
    {"plain iron ring", "simple wooden ring"},
    {"silver topaz solitaire ring", "hooded grey robes"},
};

// Linear search for the position of a word, counted from 0: "dagger" gives 0 and "longsword" gives
// 3.
constexpr std::size_t pick_up_index(std::string_view word) {
  for (std::size_t i = 0; i < pick_up_list.size(); ++i) {
    if (pick_up_list[i] == word) return i;
  }
  return pick_up_list.size();  // not a pick-up word: run_length stops the build
}

// Counts both ends: "light body suit" is at 31 and "heavy phase helm" at 34, which gives 4 words.
// A run without a last word gives 1.
constexpr std::size_t run_length(const Run& run) {
  const std::size_t first = pick_up_index(run.first);
  const std::size_t last = run.last.empty() ? first : pick_up_index(run.last);
  // An unknown word has index 198. As the last word it fails the second test; as the first it
  // fails one test or the other, whatever the last word is. A throw reached during constant
  // evaluation is a compile error, so no exception arises at run time.
  if (last < first || last >= pick_up_list.size()) throw "a drop run must name two pick-up words in order";
  return last - first + 1;
}

// The length has to be known before the array can be declared, so the runs are measured once here
// and walked again to fill it.
constexpr std::size_t drop_count() {
  std::size_t n = 0;
  for (const Run& run : drop_runs) n += run_length(run);
  return n;
}

// The lambda is called on the spot, which lets a constexpr array be filled by loops. Both passes
// use run_length, so n ends exactly at the array's size and no slot stays empty.
constexpr auto drop_list = [] {
  std::array<std::string_view, drop_count()> out{};
  std::size_t n = 0;
  for (const Run& run : drop_runs) {
    const std::size_t at = pick_up_index(run.first);
    // Copies the run's neighbours in pick-up order. The first run fills slots 0 to 3 from
    // positions 31 to 34, and the longsword run then fills slots 4 to 6 from positions 3 to 5.
    for (std::size_t k = 0; k < run_length(run); ++k) out[n++] = pick_up_list[at + k];
  }
  return out;
}();

// Every pick-up word but the tome's, each once.
constexpr bool drop_list_is_the_pick_up_list_without_the_tome() {
  // Counts how often each pick-up word turns up among the drop words. A word left out of the runs
  // gives 0 and one covered by two overlapping runs gives 2, and either makes the check fail. The
  // reverse need not be tested, since drop words are only ever copied from the pick-up list.
  for (std::string_view word : pick_up_list) {
    std::size_t seen = 0;
    for (std::string_view d : drop_list) seen += d == word ? 1 : 0;
    // The tome must be absent, so a run stretched across it, such as one from "thornwick
    // spellbook" to "player crafted dagger", is refused as well.
    if (seen != (word == "occult tome" ? 0U : 1U)) return false;
  }
  return true;
}
// One less than the pick-up list, for the tome. Both counts change together when a word is added
// that can also be dropped.
static_assert(drop_list.size() == 197);
// This proves which words are in the list but not their order; two swapped runs would still
// compile.
static_assert(drop_list_is_the_pick_up_list_without_the_tome());

}  // namespace

// The span refers to an array with static storage, so callers may keep it for the whole run of the
// program. The same holds for the drop words.
std::span<const std::string_view> pick_up_words() { return pick_up_list; }
std::span<const std::string_view> drop_words() { return drop_list; }
