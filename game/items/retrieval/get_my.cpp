// The "get my" dispatcher: the refusals, then the one family row whose word is the argument, over 170 words.
#include "items/retrieval/get_my.h"

#include <array>
#include <string_view>

#include "items/held_weapons.h"
#include "items/item_kinds.h"
#include "items/wearing.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/player.h"

// Turns the word after "get my" into one retrieval. Seven families each offer numbered rows with a
// word, an optional alias and a function to run, and the dispatcher walks them in order until a
// row matches. Weapons, bows and armour run routines of their own, while daggers, carried things,
// gems and wearables fill in a binding for retrieve. Full hands and an item already held are
// refused before the search, because the retrievals count on a free hand.
extern const WearFamily bows_family;
extern const WearFamily armour_family;
extern const WearFamily wearables_family;
extern const GetMyFamily weapon_get_my;

namespace {

using C = ContainerSet;

// The carried things: each must lie in a worn container of its set.
struct CarriedRow {
  std::string_view word;
  std::string_view alias;
  // How many lettered instances are tried, from 1a on: 3 covers 1a to 1c, 5 covers 1a to 1e.
  int instances;
  ContainerSet set;
};

// A pouch is looked for only in larger containers: a small one in large pouches and backpacks, a
// large one in backpacks. The array size must follow the rows: too many do not compile, and too
// few leave rows with an empty word, which the dispatcher skips.
constexpr std::array<CarriedRow, 32> carried{{
    {"blaster", "", 3, C::blaster},
    {"longsword sheath", "", 3, C::backpacks},
    {"dagger sheath", "", 3, C::backpacks},
    {"small axe harness", "", 3, C::backpacks},
    {"large axe harness", "", 3, C::backpacks},
    {"polearm harness", "", 3, C::backpacks},
    {"thornwick cloak", "", 1, C::backpacks},
    {"small pouch", "", 5, C::pouch_in_pouch},
    {"large pouch", "", 5, C::pouch_in_backpack},
    {"holster", "", 3, C::backpacks},
    {"foraging pouch", "", 3, C::standard},
    {"quiver", "", 3, C::backpacks},
    {"lantern", "", 3, C::backpacks},
    {"glow orb", "", 2, C::standard},
    {"cabinet key", "", 1, C::standard},
    {"medipack", "", 3, C::standard},
    {"healing salve", "", 3, C::standard},
    {"common bandages", "", 3, C::standard},
    {"expert bandages", "", 3, C::standard},
    {"elven bandages", "", 3, C::standard},
    {"broken wiring", "", 3, C::standard},
    {"broken pipes", "", 3, C::standard},
    {"paper wallet", "wallet", 1, C::standard},
    {"simple lockpick", "", 3, C::standard},
    {"apprentice lockpick", "", 3, C::standard},
    {"master lockpick", "", 3, C::standard},
    {"bent tin cup", "", 3, C::standard},
    {"worn out boot", "", 3, C::large_and_backpacks},
    {"rusty spoon", "", 3, C::standard},
    {"animal teeth", "", 3, C::standard},
    {"human skull", "", 3, C::large_and_backpacks},
    {"ruined animal pelt", "", 3, C::large_and_backpacks},
}};

// Every carried thing demands a worn container. Only the medipack turns on the rule that gives it
// a not-found line of its own.
void retrieve_carried(int i) {
  const CarriedRow& r = carried[i];
  retrieve({{r.word, r.instances}, r.set, true, r.word == "medipack"});
}

constexpr std::array<std::string_view, 4> daggers{"dagger", "rusty dagger", "mithril dagger", "player crafted dagger"};

// The gem kinds of the kind table, in its order.
const ItemKindRow& gem(int i) {
  // The counter moves only on gemstone rows, because the category is tested first. So i = 2 passes
  // two gemstones and returns the third, whatever other kinds lie between them. With too few
  // gemstones the first kind of the table is returned instead.
  int seen = 0;
  for (const ItemKindRow& k : item_kinds())
    if (k.category == ItemCategory::gemstone && seen++ == i) return k;
  return item_kinds().front();
}

// The wearables row by get-my row: every jewellery and clothes row but the cloak, which is a carried thing.
int wearable_row(int i) { return wearable_slot_word(i) == "back cloak" ? -1 : i; }

void retrieve_wearable(int i) {
  const std::string_view slot = wearable_slot_word(i);
  // Earrings and necklaces must lie in a worn container; rings and garments are taken wherever theirs is.
  const bool worn_only = slot == "ears" || slot == "neck";
  retrieve({{wearables_family.word(i)}, C::standard, worn_only});
}

// The dispatcher tests an alias for emptiness before comparing it, so this empty view cannot match
// an empty argument.
std::string_view no_alias(int) { return {}; }

// The count and the word function are copied out of bows_family when this object is initialised,
// so that family must hold its values by then. The lambda captures nothing, since a row function
// is stored as a plain function pointer.
const GetMyFamily bows{bows_family.count, bows_family.word, no_alias, [](int i) { get_my_bow(bows_family.word(i)); }};
const GetMyFamily armour{armour_family.count, armour_family.word, no_alias,
                         [](int i) { get_my_armour(armour_family.word(i)); }};
// Without the worn demand, a dagger is found by the id of the sheath or backpack it lies in,
// wherever that container is.
const GetMyFamily dagger_family{static_cast<int>(daggers.size()), [](int i) { return daggers[i]; }, no_alias,
                                [](int i) {
                                  retrieve({{daggers[i]}, C::daggers, false});
                                }};
const GetMyFamily carried_family{static_cast<int>(carried.size()), [](int i) { return carried[i].word; },
                                 [](int i) { return carried[i].alias; }, retrieve_carried};
const GetMyFamily gem_family{6, [](int i) { return gem(i).word; }, no_alias,
                             [](int i) {
                               retrieve({{gem(i).word, 5}, C::standard, false});
                             }};
// The cloak's row answers to no word here: its word is the carried thing's.
const GetMyFamily wearable_family{
    wearables_family.count, [](int i) { return wearable_row(i) < 0 ? std::string_view{} : wearables_family.word(i); },
    no_alias, retrieve_wearable};

// The order is the order of search: should two families know the same word, the earlier one runs.
const std::array<const GetMyFamily*, 7> families{&weapon_get_my,  &bows,       &armour,         &dagger_family,
                                                 &carried_family, &gem_family, &wearable_family};

}  // namespace

std::span<const GetMyFamily* const> get_my_families() { return families; }

void get_my_function(std::string_view word) {
  if (both_hands_used()) {
    say_hands_full();
    return;
  }
  // Names are compared, not instances, so while one dagger is held a second cannot be fetched with
  // the same word.
  if (word == player.main_hand || word == player.off_hand) {
    print("You are already holding that.\n");
    return;
  }
  // Clears the mark of an earlier retrieval, so that a 2 found after the search comes from this
  // one.
  retrieval_state.get_my_found = 0;
  if (world.gm_mode == 1) print(dye_red("GET_MY_FUNCTION."), "\n");
  for (const GetMyFamily* f : families) {
    for (int i = 0; i < f->count; ++i) {
      const bool alias = !f->alias(i).empty() && f->alias(i) == word;
      // Rows with an empty word are passed over, which is how the cloak's wearable row stays
      // silent. The argument "wallet" fails against "paper wallet" as a word but matches as its
      // alias.
      if (f->word(i).empty() || (f->word(i) != word && !alias)) continue;
      f->run(i);
      // The first match ends the search even if its retrieval finds nothing. The line below is
      // therefore left for words that no row knows.
      return;
    }
  }
  print("You don't have that item.\n");
}

// Skips the dispatcher and with it the test for full hands. The caller must make sure that a hand
// is free, because take fills the off hand whenever the main hand is used.
void get_my_medipack() { retrieve({{"medipack"}, C::standard, true, true}); }
