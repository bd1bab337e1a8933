// Jewellery, garments and the thornwick cloak: each kind's slot group, put on after a 2-second pause and taken off
// after its removal time, with the group's refusals.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "items/containers.h"
#include "items/hand_moves.h"
#include "items/item_instances.h"
#include "items/wearing.h"
#include "text/coloured_text.h"
#include "text/prompts.h"

namespace {

using P = PlayerRecord;

// Wears and removes the kinds listed in two tables: a row of wearables names a kind and its group,
// and the group's row supplies the slots, the location word and the refusals. wear_row checks for
// a free slot, finds the held instance and sends it through wear_decider to wear_on_group.
// remove_row finds the worn instance by its location and hands it to remove_worn. Slot and
// item.location both have to change, since removal searches by location while wearing looks at the
// slots. The WearFamily at the end offers these routines by row number.
constexpr WornSlotMembers ears[] = {{&P::worn_ears, &P::worn_ears_used, &P::worn_ears_text}};
constexpr WornSlotMembers neck[] = {{&P::worn_neck, &P::worn_neck_used, &P::worn_neck_text}};
constexpr WornSlotMembers fingers[] = {{&P::worn_finger1, &P::worn_finger1_used, &P::worn_finger1_text},
                                       {&P::worn_finger2, &P::worn_finger2_used, &P::worn_finger2_text},
                                       {&P::worn_finger3, &P::worn_finger3_used, &P::worn_finger3_text}};
constexpr WornSlotMembers top[] = {{&P::worn_top, &P::worn_top_used, &P::worn_top_text}};
constexpr WornSlotMembers legs[] = {{&P::worn_legs, &P::worn_legs_used, &P::worn_legs_text}};
constexpr WornSlotMembers thighs[] = {{&P::worn_thighs, &P::worn_thighs_used, &P::worn_thighs_text}};
constexpr WornSlotMembers feet[] = {{&P::worn_feet, &P::worn_feet_used, &P::worn_feet_text}};
constexpr WornSlotMembers body2[] = {{&P::worn_body2, &P::worn_body2_used, &P::worn_body2_text}};
constexpr WornSlotMembers cloak[] = {{&P::worn_cloak, &P::worn_cloak_used, &P::worn_cloak_text}};

// The values index groups directly, so the order here and the row order there have to stay the
// same.
enum class Group : std::uint8_t { ears, neck, finger, top, legs, thighs, feet, robes, cloak };

struct GroupRow {
  Group group;
  std::string_view slot_word;  // the worn item's location
  bool jewellery;
  std::span<const WornSlotMembers> slots;
  std::string_view taken;     // the refusal when every slot of the group is in use
  std::string_view not_worn;  // "a" or "any" before the word; empty: the generic line names what was typed
};

// wear_decider takes the first row matching both jewellery and slot_word, so no two rows may share
// that pair.
constexpr std::array<GroupRow, 9> groups{{
    {Group::ears, "ears", true, ears, "You are already wearing something on your ears.", "any"},
    {Group::neck, "neck", true, neck, "You are already wearing something around your neck.", "any"},
    {Group::finger, "finger", true, fingers, "All your finger slots are full, you will need to remove a ring first.",
     "a"},
    {Group::top, "top", false, top, "You are already wearing something on your chest.", "any"},
    {Group::legs, "legs", false, legs, "You are already wearing something on your legs.", "any"},
    {Group::thighs, "thighs", false, thighs, "You are already wearing something on your thighs.", "any"},
    {Group::feet, "feet", false, feet, "You are already wearing something on your feet.", "any"},
    {Group::robes, "body", false, body2, "You are already wearing something on your body.", "any"},
    {Group::cloak, "back cloak", false, cloak, "You are already wearing a cloak.", ""},
}};

struct WearableRow {
  std::string_view word;  // a kind word of the item kinds
  Group group;
};

using G = Group;
// Sizes the table and is the count given to the family. A number larger than the rows listed would
// add blank rows whose word is no item kind.
constexpr int wearable_count = 78;
// A row's position is its handle in the calls below. Its word can differ from the name in a hand:
// "brown leather pouch" is held as "brown leather thigh pouch".
constexpr std::array<WearableRow, wearable_count> wearables{{
    {"silver leaf earrings", G::ears},
    {"golden leaf earrings", G::ears},
    {"small silver hoop earrings", G::ears},
    {"small golden hoop earrings", G::ears},
    {"small silver stud earrings", G::ears},
    {"small golden stud earrings", G::ears},
    {"ivory tooth earrings", G::ears},
    {"bone hoop earrings", G::ears},
    {"gem stud earrings", G::ears},
    {"silver leaf necklace", G::neck},
    {"golden leaf necklace", G::neck},
    {"thin silver necklace", G::neck},
    {"thin golden necklace", G::neck},
    {"ivory tooth necklace", G::neck},
    {"gem pendant necklace", G::neck},
    {"plain silver ring", G::finger},
    {"plain golden ring", G::finger},
    {"silver amethyst solitaire ring", G::finger},
    {"silver sapphire solitaire ring", G::finger},
    {"silver emerald solitaire ring", G::finger},
    {"silver ruby solitaire ring", G::finger},
    {"silver diamond solitaire ring", G::finger},
    {"plain iron ring", G::finger},
    {"simple wooden ring", G::finger},
    {"silver topaz solitaire ring", G::finger},
    {"gold amethyst solitaire ring", G::finger},
    {"gold sapphire solitaire ring", G::finger},
    {"gold emerald solitaire ring", G::finger},
    {"gold ruby solitaire ring", G::finger},
    {"gold diamond solitaire ring", G::finger},
    {"gold topaz solitaire ring", G::finger},
    {"brown leather vest", G::top},
    {"brown leather jacket", G::top},
    {"black leather vest", G::top},
    {"black leather jacket", G::top},
    {"white cotton shirt", G::top},
    {"blue cotton shirt", G::top},
    {"yellow cotton shirt", G::top},
    {"black cotton shirt", G::top},
    {"brown leather skirt", G::legs},
    {"brown leather trousers", G::legs},
    {"black leather skirt", G::legs},
    {"black leather trousers", G::legs},
    {"blue cotton skirt", G::legs},
    {"blue cotton trousers", G::legs},
    {"black cotton skirt", G::legs},
    {"black cotton trousers", G::legs},
    {"white cotton skirt", G::legs},
    {"white cotton trousers", G::legs},
    {"brown leather pouch", G::thighs},
    {"black leather pouch", G::thighs},
    {"brown leather boots", G::feet},
    {"black leather boots", G::feet},
    {"fur lined brown leather boots", G::feet},
    {"fur lined black leather boots", G::feet},
    {"sleek black leather boots", G::feet},
    {"sleek brown leather boots", G::feet},
    {"steel sollerets", G::feet},
    {"blackened steel sollerets", G::feet},
    {"tattered robes", G::robes},
    {"tattered hooded robes", G::robes},
    {"bloodied black robes", G::robes},
    {"bloodied white robes", G::robes},
    {"white robes", G::robes},
    {"black robes", G::robes},
    {"blue robes", G::robes},
    {"red robes", G::robes},
    {"brown robes", G::robes},
    {"green robes", G::robes},
    {"purple robes", G::robes},
    {"grey robes", G::robes},
    {"yellow robes", G::robes},
    {"hooded black robes", G::robes},
    {"hooded white robes", G::robes},
    {"hooded blue robes", G::robes},
    {"hooded red robes", G::robes},
    {"hooded grey robes", G::robes},
    {"thornwick cloak", G::cloak},
}};

const GroupRow& group_of(Group g) { return groups[static_cast<std::size_t>(g)]; }

bool all_taken(const GroupRow& g) { return first_free_slot(g.slots) == nullptr; }

void put_on_pause() {
  containers_state.put_on_seconds = 2;
  print("Takes 2 seconds to wear this items.\n");
  timed_pause(containers_state.put_on_seconds);
}

// The slot routine: the first free slot of the group takes the current item after the pause.
template <class Record>
void wear_on_group(Record& item, const GroupRow& g) {
  const WornSlotMembers* slot = first_free_slot(g.slots);
  // This exit comes before the pause, so hand, item and slot are still untouched.
  if (!slot) {
    if (g.group == Group::finger)
      print("You are already wearing something on all your fingers, remove one of those items first.\n");
    return;
  }
  put_on_pause();
  // The hand is emptied while item.location still names it; the next line overwrites that with the
  // slot word.
  empty_its_hand(item);
  item.location = std::string(g.slot_word);
  fill_slot(*slot, item);
  print("You equip the ", item.name, ".\n");
}

// The decider: the slot routine of the category for worn_slot_word.
template <class Record>
void wear_decider(Record& item, bool jewellery) {
  for (const GroupRow& g : groups) {
    if (g.jewellery == jewellery && g.slot_word == wearing_state.worn_slot_word) {
      wear_on_group(item, g);
      return;
    }
  }
  print(jewellery ? "Error in jewellery wear decider.\n" : "Error in clothes wear decider.\n");
}

void wear_row(int i, std::string_view) {
  const WearableRow& row = wearables[i];
  const GroupRow& g = group_of(row.group);
  // A full group is refused before the held item is looked up, so no pause is spent on it.
  if (all_taken(g)) {
    print(g.taken, "\n");
    return;
  }
  // The result is used unchecked, so a word in wearables has to exist among the item kinds.
  const ItemKindRow& kind = *find_kind(row.word);
  const int letter = first_held_instance(kind);
  // The hand may show the name while no record of the kind lies in it; nothing is printed then.
  if (letter < 0) return;
  // Set before the call below, because wear_decider finds its group through this word.
  wearing_state.worn_slot_word = std::string(g.slot_word);
  // The lambda is compiled for whichever record types with_instance can pass, so the compile-time
  // tests keep set_current to types that have an overload and wear_decider to jewellery and
  // clothes.
  with_instance(kind, letter, [&](auto& item) {
    if constexpr (requires { set_current(&item); }) set_current(&item);
    if constexpr (std::is_same_v<std::decay_t<decltype(item)>, JewelleryRecord> ||
                  std::is_same_v<std::decay_t<decltype(item)>, ClothesRecord>)
      wear_decider(item, g.jewellery);
  });
}

template <class Record>
void remove_worn(Record* item, const GroupRow& g, std::string_view typed) {
  // Only the cloak gets here with null, as remove_row turns away the other groups first.
  if (!item) {
    print("You are not wearing a ", typed, ".\n");
    return;
  }
  print("You remove your ", item->name, ".\n");
  compute_remove_time(item->weight);
  if (g.jewellery) {
    // A lone slot is freed directly. A ring's location says "finger" without telling which, so the
    // slot is found by the name it shows; of two alike, the first comes free.
    if (g.slots.size() == 1) free_slot(g.slots[0]);
    else free_slot_showing(g.slots, item->name);
    into_free_hand(*item);
    say_remove_time(typed);
    return;
  }
  // Clothes go to the hand first and leave their slot last, after say_remove_time; jewellery frees
  // its slot before moving. A removal that came through remove_command has at least one hand free.
  into_free_hand(*item);
  say_remove_time(typed);
  free_slot(g.slots[0]);
}

// Returns null when no instance of the kind lies at slot_word. The callback's true return stops
// the walk at the first match, and records of another type than Record are not compared.
template <class Record>
Record* first_worn(const ItemKindRow& kind, std::string_view slot_word) {
  Record* found = nullptr;
  first_instance_where(kind, [&](auto& item, int) {
    if constexpr (std::is_same_v<std::decay_t<decltype(item)>, Record>) {
      if (item.location == slot_word) found = &item;
    }
    return found != nullptr;
  });
  return found;
}

void remove_row(int i, std::string_view typed) {
  const WearableRow& row = wearables[i];
  const GroupRow& g = group_of(row.group);
  const ItemKindRow& kind = *find_kind(row.word);
  wearing_state.worn_slot_word = std::string(g.slot_word);
  if (g.jewellery) {
    jewellery1 = first_worn<JewelleryRecord>(kind, g.slot_word);
    if (!jewellery1) {
      print("You are not wearing ", g.not_worn, " ", row.word, ".\n");
      return;
    }
    remove_worn(jewellery1, g, typed);
    return;
  }
  clothes1 = first_worn<ClothesRecord>(kind, g.slot_word);
  // The cloak's empty not_worn lets a null pass to remove_worn, whose line repeats the typed word
  // instead of row.word.
  if (!clothes1 && !g.not_worn.empty()) {
    print("You are not wearing ", g.not_worn, " ", row.word, ".\n");
    return;
  }
  remove_worn(clothes1, g, typed);
}

std::string_view row_word(int i) { return wearables[i].word; }
std::string_view row_held_name(int i) { return find_kind(wearables[i].word)->name; }

}  // namespace

// extern gives this constant external linkage, which wear_words.cpp needs to reach it. The
// initialisers follow the field order; word and held_name share a signature, as do wear and
// remove, so a swap would still compile.
extern const WearFamily wearables_family{"jewellery and clothes", wearable_count, row_word,
                                         row_held_name,           wear_row,       remove_row};

// No range check: row has to lie in 0 to 77. Row 0 gives "ears" and row 77 "back cloak".
std::string_view wearable_slot_word(int row) { return group_of(wearables[row].group).slot_word; }
