// The contents listing of one container: the fixed listing order of every kind it can name, then camping supplies.
#include <array>
#include <string>
#include <string_view>

#include "items/container_lists.h"
#include "items/containers.h"
#include "items/items_state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/listing.h"

namespace {

using L = ListingRow;

// Prints what lies in the container whose id is in containers_state.listed_container, adding one
// short sentence per matching item. The rows fix the order, the wording and how many instances of
// a kind are looked at; the walk compares each instance's location with the container id, so the
// id must be set before the listing starts. Sentences are gathered in one Listing and printed
// together at the end. Camping supplies are a plain count rather than instances, so they come last
// and by a separate rule. Compile-time checks hold the table to its expected length.
constexpr std::array listing_rows{
    L{{"blaster", 1}},
    L{{"heavy blaster", 1}},
    L{{"electrified longsword", 1}, "An "},
    L{{"dagger"}},
    L{{"rusty dagger"}},
    L{{"longsword"}},
    L{{"hand axe"}},
    L{{"war axe"}},
    L{{"spear"}},
    L{{"mithril dagger"}},
    L{{"elven longsword"}, "An "},
    L{{"dwarven greataxe"}},
    L{{"adamantine spear"}},
    L{{"quarterstaff"}},
    L{{"mage staff"}},
    L{{"player crafted dagger"}, "A ", "pdagger"},
    L{{"player crafted sword"}, "A ", "psword"},
    L{{"player crafted small axe"}, "A ", "psmall axe"},
    L{{"player crafted large axe"}, "A ", "plarge axe"},
    L{{"player crafted polearm"}, "A ", "ppolearm"},
    L{{"player crafted mace"}, "A ", "pmace"},
    L{{"wooden buckler"}},
    L{{"steel buckler"}},
    L{{"mithril buckler"}},
    L{{"dwarven buckler"}},
    L{{"oak kite shield"}, "An "},
    L{{"steel kite shield"}},
    L{{"adamantine kite shield"}, "An "},
    L{{"dragonscale kite shield"}},
    L{{"light body suit", 1}},
    L{{"heavy body suit", 1}},
    L{{"light phase helm", 1}},
    L{{"heavy phase helm", 1}},
    L{{"leather armour"}, "Some "},
    L{{"leather helm"}},
    L{{"leather gloves"}, "Some "},
    L{{"studded leather armour"}, "Some "},
    L{{"studded leather helm"}},
    L{{"studded leather gloves"}, "Some "},
    L{{"chainmail armour"}, "Some "},
    L{{"chainmail coif"}},
    L{{"chainmail gloves"}, "Some "},
    L{{"scale mail armour"}, "Some "},
    L{{"scale mail helm"}},
    L{{"scale mail gloves"}, "Some "},
    L{{"plate mail armour"}, "Some "},
    L{{"plate mail helm"}},
    L{{"plate mail gauntlets"}, "Some "},
    L{{"full plate armour"}, "Some "},
    L{{"full plate helm"}},
    L{{"full plate gauntlets"}, "Some "},
    L{{"dwarven full plate armour"}, "Some "},
    L{{"dwarven full plate helm"}},
    L{{"dwarven full plate gauntlets"}, "Some "},
    L{{"elven leather armour"}, "Some "},
    L{{"elven leather helm"}},
    L{{"elven leather gloves"}, "Some "},
    L{{"mithril armour"}, "Some "},
    L{{"mithril helm"}},
    L{{"mithril gloves"}, "Some "},
    L{{"adamantine armour"}, "Some "},
    L{{"adamantine helm"}},
    L{{"adamantine gauntlets"}, "Some "},
    L{{"dragonplate armour"}, "Some "},
    L{{"dragonplate helm"}},
    L{{"dragonplate gauntlets"}, "Some "},
    L{{"small pouch"}},
    L{{"large pouch"}},
    L{{"dagger sheath"}},
    L{{"small axe harness"}},
    L{{"longsword sheath"}},
    L{{"holster"}},
    L{{"quiver"}},
    L{{"lantern", 1}},
    L{{"glow orb", 1}},
    L{{"cabinet key", 1}},
    L{{"broken wiring"}, "Some "},
    L{{"broken pipes"}, "Some "},
    L{{"paper wallet", 1}, "A ", "bitcoin wallet"},
    L{{"thornwick cloak", 1}},
    L{{"medipack"}},
    L{{"healing salve"}},
    L{{"common bandages"}, "Some "},
    L{{"expert bandages"}, "Some "},
    L{{"elven bandages"}, "Some "},
    L{{"small sapphire", 5}},
    L{{"small emerald", 5}},
    L{{"small ruby", 5}},
    L{{"small amethyst", 5}},
    L{{"small topaz", 5}},
    L{{"small diamond", 5}},
    L{{"bent tin cup"}},
    L{{"worn out boot"}},
    L{{"rusty spoon"}},
    L{{"animal teeth"}, "Some "},
    L{{"human skull"}},
    L{{"ruined animal pelt"}},
    L{{"farming tools"}},
    L{{"thornwick spellbook", 1}},
    L{{"old alchemy recipe", 1}},
    L{{"worn alchemy recipe", 1}},
    L{{"dusty alchemy recipe", 1}},
    L{{"simple lockpick"}},
    L{{"apprentice lockpick"}},
    L{{"master lockpick"}},
    L{{"old oak chest"}},
    L{{"worn chest"}},
    L{{"rusty chest"}},
    L{{"tarnished chest"}},
    L{{"dented chest"}},
    L{{"iron banded chest"}},
    L{{"silver leaf earrings"}, "Some "},
    L{{"golden leaf earrings"}, "Some "},
    L{{"small silver hoop earrings"}, "Some "},
    L{{"small golden hoop earrings"}, "Some "},
    L{{"small silver stud earrings"}, "Some "},
    L{{"small golden stud earrings"}, "Some "},
    L{{"ivory tooth earrings"}, "Some "},
    L{{"bone hoop earrings"}, "Some "},
    L{{"gem stud earrings"}, "Some "},
    L{{"silver leaf necklace"}},
    L{{"golden leaf necklace"}},
    L{{"thin silver necklace"}},
    L{{"thin golden necklace"}},
    L{{"ivory tooth necklace"}},
    L{{"gem pendant necklace"}},
    L{{"plain silver ring"}},
    L{{"plain golden ring"}},
    L{{"plain iron ring"}},
    L{{"simple wooden ring"}},
    L{{"silver amethyst solitaire ring"}},
    L{{"silver sapphire solitaire ring"}},
    L{{"silver emerald solitaire ring"}},
    L{{"silver ruby solitaire ring"}},
    L{{"silver diamond solitaire ring"}},
    L{{"silver topaz solitaire ring"}},
    L{{"gold amethyst solitaire ring"}},
    L{{"gold sapphire solitaire ring"}},
    L{{"gold emerald solitaire ring"}},
    L{{"gold ruby solitaire ring"}},
    L{{"gold diamond solitaire ring"}},
    L{{"gold topaz solitaire ring"}},
    L{{"brown leather vest"}},
    L{{"brown leather jacket"}},
    L{{"black leather vest"}},
    L{{"black leather jacket"}},
    L{{"white cotton shirt"}},
    L{{"blue cotton shirt"}},
    L{{"yellow cotton shirt"}},
    L{{"black cotton shirt"}},
    L{{"brown leather skirt"}},
    L{{"brown leather trousers"}},
    L{{"black leather skirt"}},
    L{{"black leather trousers"}},
    L{{"blue cotton skirt"}},
    L{{"blue cotton trousers"}},
    L{{"black cotton skirt"}},
    L{{"black cotton trousers"}},
    L{{"white cotton skirt"}},
    L{{"white cotton trousers"}},
    L{{"brown leather pouch"}},
    L{{"black leather pouch"}},
    L{{"brown leather boots"}},
    L{{"black leather boots"}},
    L{{"fur lined brown leather boots"}},
    L{{"fur lined black leather boots"}},
    L{{"sleek black leather boots"}},
    L{{"sleek brown leather boots"}},
    L{{"steel sollerets"}},
    L{{"blackened steel sollerets"}},
    L{{"tattered robes"}},
    L{{"tattered hooded robes"}},
    L{{"bloodied black robes"}},
    L{{"bloodied white robes"}},
    L{{"white robes"}},
    L{{"black robes"}},
    L{{"blue robes"}},
    L{{"red robes"}},
    L{{"brown robes"}},
    L{{"green robes"}},
    L{{"purple robes"}},
    L{{"grey robes"}},
    L{{"yellow robes"}},
    L{{"hooded black robes"}},
    L{{"hooded white robes"}},
    L{{"hooded blue robes"}},
    L{{"hooded red robes"}},
    L{{"hooded grey robes"}},
};

// Adds up the instances behind the rows, not the rows themselves: blaster adds 1, small sapphire
// adds 5, and a row without a number adds the default count of its run. It is constexpr so that
// the assertion below can use it while compiling.
constexpr int listed_instances() {
  int n = 0;
  for (const ListingRow& row : listing_rows) n += row.run.count;
  return n;
}
// An edit that changes the total stops the build here until listing_order_length agrees. The sum
// says nothing about order, so two swapped rows still pass.
static_assert(listed_instances() == listing_order_length);
// The total alone can hide an edit that evens out, such as dropping a row of count 1 and raising
// another from 1 to 2; the number of rows catches that.
static_assert(listing_rows.size() == 188);

// The lead-in of the player's lots of camping supplies (count 2 is one lot); empty for none.
std::string_view camping_lead_in(int count) {
  // Index 0 belongs to count 2, so the count is shifted by two: 3 gives index 1, "Two lots of ",
  // and 6 gives index 4, the last entry. The returned view stays valid after the call because it
  // points at string literals, not at the local array.
  constexpr std::string_view lead_ins[] = {"Some ", "Two lots of ", "Three lots of ", "Four lots of ", "Five lots of "};
  // Counts below 2 or above 6 give an empty view, which the caller takes as nothing to add. The
  // upper bound has to move along with the length of the table.
  return count >= 2 && count <= 6 ? lead_ins[count - 2] : std::string_view{};
}

// Compares with the three full backpack ids, spelt as in the load table. A further backpack would
// need adding here before its listing could mention camping supplies.
bool is_backpack_1a_to_1c(const std::string& id) {
  return id == "backpack 1a" || id == "backpack 1b" || id == "backpack 1c";
}

// Splits a sentence into three entries so that only the name is coloured: "Some ", then "leather
// gloves", then the full stop and space. The article has to bring its own trailing space, since
// none is added here.
void add_sentence(Listing& listing, std::string_view article, std::string_view name) {
  add_plain_listing_entry(listing, std::string(article));
  add_coloured_listing_entry(listing, std::string(name), "y");
  add_plain_listing_entry(listing, ". ");
}

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run and gives the
// rows in the order list_container_contents walks them.
std::span<const ListingRow> container_listing_rows() { return listing_rows; }

// Items come out grouped by row, whatever order they were put in. Two small rubies in the
// container add two sentences, as nothing here counts or merges them.
void list_container_contents() {
  Listing listing;
  for (const ListingRow& row : listing_rows) {
    // The printed name replaces only the wording; the search below still goes by run.kind. The row
    // for "player crafted dagger" looks up that kind but prints "pdagger".
    const std::string_view name = row.printed.empty() ? row.run.kind : row.printed;
    // The callback returns false even on a match, so that a match does not end the walk and the
    // other instances of the run are tested too.
    any_in_run(row.run, [&](const ItemView& item) {
      if (*item.location == containers_state.listed_container) add_sentence(listing, row.article, name);
      return false;
    });
  }
  // The count is one shared number, not tied to a particular backpack, so whichever of the three
  // is listed shows the same lots.
  if (is_backpack_1a_to_1c(containers_state.listed_container)) {
    const std::string_view lead_in = camping_lead_in(items_state.camping_supplies_count);
    if (!lead_in.empty()) add_sentence(listing, lead_in, "camping supplies");
  }
  print_listing(listing);
  // Printed even when no row matched, so the output for an empty container ends with a newline as
  // well.
  print("\n");
}
