// The thirty-seven armour pieces: their slot, put-on seconds, refusal articles and set, worn and removed by one
// pair of routines on armour1, and fetched from the worn backpack.
#include <array>
#include <string>
#include <string_view>

#include "items/containers.h"
#include "items/hand_moves.h"
#include "items/wearing.h"
#include "text/coloured_text.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

// Puts armour pieces on and takes them off by table: a piece's row gives its slot word, and the
// slot word leads to the player members and the location text to change. wear_row and remove_row
// find the record, leave it in armour1 and the slot word in wearing_state, then call
// wear_armour_piece or remove_armour_piece, which take both from there. Those return 2 on success
// and 1 on refusal, and a 2 for a piece with a set goes on to the set bonus check.
struct ArmourSlotRow {
  std::string_view word;      // worn_slot_word
  std::string_view location;  // the worn piece's location
  // Pointers to members of PlayerRecord, so that the same wear and remove code can work on the
  // body, the head or the hands.
  WornSlotMembers slot;
  std::string_view occupied;
};

// clang-format off
constexpr std::array<ArmourSlotRow, 3> armour_slots{{
    {"body", "on body", {&PlayerRecord::worn_body1, &PlayerRecord::worn_body1_used, &PlayerRecord::worn_body1_text},
     "Body slot is occupied."},
    {"head", "on head", {&PlayerRecord::worn_head, &PlayerRecord::worn_head_used, &PlayerRecord::worn_head_text},
     "Head slot is occupied."},
    {"hands", "hands", {&PlayerRecord::worn_hands, &PlayerRecord::worn_hands_used, &PlayerRecord::worn_hands_text},
     "Hands slot is occupied."},
}};
// clang-format on

struct ArmourRow {
  std::string_view word;
  // Must be one of the words in armour_slots, because remove_row follows the result of slot_row
  // without testing it for null.
  std::string_view slot;
  int put_on_seconds;
  std::string_view holding_article;  // empty: the generic refusal of wear_armour_piece
  std::string_view wearing_article;  // empty: the generic refusal of remove_armour_piece
  std::string_view set;              // empty: no set
};

// Sizes the table and is also the row count given to armour_family. With fewer rows than this the
// array would end in blank entries, so change it together with the table.
constexpr int armour_row_count = 37;
constexpr std::array<ArmourRow, armour_row_count> armour_rows{{
    {"light body suit", "body", 3, "", "", ""},
    {"heavy body suit", "body", 6, "a", "a", ""},
    {"light phase helm", "head", 1, "a", "a", ""},
    {"heavy phase helm", "head", 1, "a", "a", ""},
    {"leather armour", "body", 3, "a", "any", "leather"},
    {"leather helm", "head", 1, "a", "a", "leather"},
    {"leather gloves", "hands", 1, "any", "any", "leather"},
    {"studded leather armour", "body", 3, "a", "a", "studded leather"},
    {"studded leather helm", "head", 1, "a", "a", "studded leather"},
    {"studded leather gloves", "hands", 1, "any", "any", "studded leather"},
    {"chainmail armour", "body", 4, "a", "a", "chainmail"},
    {"chainmail coif", "head", 1, "a", "a", "chainmail"},
    {"chainmail gloves", "hands", 1, "any", "any", "chainmail"},
    {"scale mail armour", "body", 4, "a", "a", "scale mail"},
    {"scale mail helm", "head", 1, "a", "a", "scale mail"},
    {"scale mail gloves", "hands", 1, "any", "any", "scale mail"},
    {"plate mail armour", "body", 5, "a", "a", "plate mail"},
    {"plate mail helm", "head", 1, "a", "a", "plate mail"},
    {"plate mail gauntlets", "hands", 2, "any", "any", "plate mail"},
    {"full plate armour", "body", 6, "a", "a", "full plate"},
    {"full plate helm", "head", 2, "a", "a", "full plate"},
    {"full plate gauntlets", "hands", 2, "any", "any", "full plate"},
    {"dwarven full plate armour", "body", 7, "a", "a", "dwarven full plate"},
    {"dwarven full plate helm", "head", 2, "a", "a", "dwarven full plate"},
    {"dwarven full plate gauntlets", "hands", 3, "any", "any", "dwarven full plate"},
    {"elven leather armour", "body", 3, "an", "any", "elven leather"},
    {"elven leather helm", "head", 1, "an", "an", "elven leather"},
    {"elven leather gloves", "hands", 1, "any", "any", "elven leather"},
    {"mithril armour", "body", 4, "a", "any", "mithril"},
    {"mithril helm", "head", 1, "a", "a", "mithril"},
    {"mithril gloves", "hands", 1, "any", "any", "mithril"},
    {"adamantine armour", "body", 6, "an", "any", "adamantine"},
    {"adamantine helm", "head", 2, "an", "an", "adamantine"},
    {"adamantine gauntlets", "hands", 3, "any", "any", "adamantine"},
    {"dragonplate armour", "body", 7, "a", "any", "dragonplate"},
    {"dragonplate helm", "head", 2, "a", "a", "dragonplate"},
    {"dragonplate gauntlets", "hands", 3, "any", "any", "dragonplate"},
}};

const ArmourSlotRow* slot_row(std::string_view word) {
  for (const ArmourSlotRow& s : armour_slots)
    if (s.word == word) return &s;
  return nullptr;
}

// The choice depends on worn_slot_word, so that has to be set before a refusal is printed. Body
// and hands give " some ", anything else " a "; the spaces at both ends join it to the text around
// it.
void say_some_or_a() {
  print(wearing_state.worn_slot_word == "body" || wearing_state.worn_slot_word == "hands" ? " some " : " a ");
}

void wear_row(int i, std::string_view typed) {
  const ArmourRow& row = armour_rows[i];
  armour1 = first_instance(armour_pieces, row.word, 3, [](const ArmourRecord& p) { return is_held(p); });
  // An empty article lets the null armour1 through on purpose: wear_armour_piece then prints its
  // own refusal with the typed word. The light body suit is the one row that takes this path.
  if (!armour1 && !row.holding_article.empty()) {
    print("You are not holding ", row.holding_article, " ", row.word, ".\n");
    return;
  }
  containers_state.put_on_seconds = row.put_on_seconds;
  // Stored before the call because wear_armour_piece picks its slot by this word, and its refusal
  // picks "some" or "a" by it.
  wearing_state.worn_slot_word = std::string(row.slot);
  // The set is checked only after a 2, when the new piece is already in its slot and can count as
  // the third piece.
  if (wear_armour_piece(typed) == 2 && !row.set.empty()) check_armour_set(row.set);
}

void remove_row(int i, std::string_view typed) {
  const ArmourRow& row = armour_rows[i];
  const std::string_view location = slot_row(row.slot)->location;
  // Matching the slot's own location text, such as "on head", passes over a piece of the same kind
  // that is held or stored elsewhere.
  armour1 = first_instance(armour_pieces, row.word, 3, [&](const ArmourRecord& p) { return p.location == location; });
  if (!armour1 && !row.wearing_article.empty()) {
    print("You are not wearing ", row.wearing_article, " ", row.word, ".\n");
    return;
  }
  wearing_state.worn_slot_word = std::string(row.slot);
  // The slot is already free by now, which does no harm: end_armour_set goes by the set's flag and
  // not by what is worn.
  if (remove_armour_piece(typed) == 2 && !row.set.empty()) end_armour_set(row.set);
}

std::string_view row_word(int i) { return armour_rows[i].word; }

}  // namespace

// A const at namespace scope is private to its source file by default; extern makes it visible to
// others. row_word is passed twice, so the same words serve both places.
extern const WearFamily armour_family{"armour pieces", armour_row_count, row_word, row_word, wear_row, remove_row};

// Needs armour1 and worn_slot_word set by the caller. The refusals come before the first change,
// so a return of 1 leaves the hand, the slot and the armour value as they were.
int wear_armour_piece(std::string_view typed) {
  if (!armour1) {
    print("You do not have");
    say_some_or_a();
    print(typed, " in either of your hands.\n");
    return 1;
  }
  const ArmourSlotRow* slot = slot_row(wearing_state.worn_slot_word);
  if (!slot) return 1;
  if (slot_used(slot->slot)) {
    print(slot->occupied, "\n");
    return 1;
  }
  // The hand is emptied while the record's location still tells where it is held; the location is
  // overwritten a few steps further on.
  empty_its_hand(*armour1);
  player.armour += armour1->armour;
  say_put_on_time(typed);
  armour1->location = std::string(slot->location);
  fill_slot(slot->slot, *armour1);
  print("You equip the ", armour1->name, ".\n");
  return 2;
}

// Undoes wear_armour_piece and subtracts the record's armour value that was added there, so that
// value must stay the same while the piece is worn.
int remove_armour_piece(std::string_view typed) {
  if (!armour1) {
    print("You are not wearing");
    say_some_or_a();
    print(typed, ".\n");
    return 1;
  }
  const ArmourSlotRow* slot = slot_row(wearing_state.worn_slot_word);
  if (!slot) return 1;
  print("You remove your ", armour1->name, ".\n");
  compute_remove_time(armour1->weight);
  into_free_hand(*armour1);
  player.armour -= armour1->armour;
  say_remove_time(typed);
  free_slot(slot->slot);
  player.*slot->slot.text = "";
  return 2;
}

// Goes through the worn backpack's search, so nothing happens and nothing is printed when no
// backpack is on the back.
void get_my_armour(std::string_view word) { get_from_my_backpack(std::string(word)); }
