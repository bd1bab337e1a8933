// The small value code tables as rows, and the encode and decode routines every row runs.
#include "save/code_tables.h"

#include <algorithm>

#include "character/character_state.h"
#include "combat/fight_state.h"
#include "items/containers.h"
#include "items/item_kinds.h"
#include "platform/state.h"
#include "save/loader.h"
#include "save/save_schema.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"

// Turns texts of the game state into small numbers for the save and back again. Each table row
// joins a vocabulary to a function that finds the live field: encode reads the field and leaves
// its code in one of two shared outputs, and decode takes load_code and writes the field. Because
// the codes pass through save_codes, a caller must set load_code before decode and collect an
// output before the next encode that uses it. Some texts are fixed while others are looked up in
// item records or kinds at each call.
BRV_STATE(SaveCodes, save_codes)

namespace {

namespace v = save_vocabularies;
using enum CodeOut;
using enum OnZero;

// Wraps a field in a function without captures, so a row can hold it as a plain function pointer
// and the field is looked up at each call, not when the table is built.
#define BRV_FIELD(expr) []() -> std::string& { return expr; }

// The engraved lockpick is always in the pool; the catalogue test guards its id.
std::string& master_lockpick_text() { return find_by_id(lockpicks, "master lockpick 1a")->description; }

// A row gives the name, vocabulary, output variable, zero rule and field. Two rows use the
// optional columns: race_copy encodes character.race but decodes into player.race_copy, and
// worn_body1_text turns an unlisted text into "nothing". The birth month and weekday each have two
// rows over the same field, one for each output variable.
const CodeTable tables[] = {
    {"light", v::light_kinds, save_code, unlisted, BRV_FIELD(world.light)},
    {"ranged_weapon_wielded", v::yes_no, save_code, unlisted, BRV_FIELD(fight_state.ranged_weapon_wielded)},
    {"race", v::races, save_code, unlisted, BRV_FIELD(character.race)},
    {"race_copy", v::races, save_code, unlisted, BRV_FIELD(character.race), BRV_FIELD(player.race_copy)},
    {"eye_colour", v::eye_colours, save_code, unlisted, BRV_FIELD(player.eye_colour)},
    {"skin_tone", v::skin_tones, save_code, unlisted, BRV_FIELD(player.skin_tone)},
    {"hair_style", v::hair_styles, save_code, unlisted, BRV_FIELD(player.hair_style)},
    {"hair_colour", v::hair_colours, save_code, unlisted, BRV_FIELD(player.hair_colour)},
    {"tattoo", v::tattoos, save_code, unlisted, BRV_FIELD(player.tattoo)},
    {"title", v::titles, save_code, unlisted, BRV_FIELD(player.title)},
    {"class_name", v::class_names, save_code, unlisted, BRV_FIELD(player.class_name)},
    {"age_band", v::age_bands, save_code, unlisted, BRV_FIELD(player.age_band)},
    {"gender", v::genders, save_code, unlisted, BRV_FIELD(player.gender)},
    {"worn_head", v::helmets, save_code2, nothing, BRV_FIELD(player.worn_head)},
    {"worn_ears", v::earrings, save_code2, nothing, BRV_FIELD(player.worn_ears)},
    {"worn_neck", v::necklaces, save_code2, nothing, BRV_FIELD(player.worn_neck)},
    {"worn_shoulder1", v::shoulder_items, save_code2, nothing, BRV_FIELD(player.worn_shoulder1)},
    {"worn_shoulder2", v::shoulder_items, save_code2, nothing, BRV_FIELD(player.worn_shoulder2)},
    {"worn_back", v::back_items, save_code2, nothing, BRV_FIELD(player.worn_back)},
    {"worn_cloak", v::cloaks, save_code2, nothing, BRV_FIELD(player.worn_cloak)},
    {"worn_top", v::tops, save_code2, nothing, BRV_FIELD(player.worn_top)},
    {"worn_body1", v::body_armour, save_code2, nothing, BRV_FIELD(player.worn_body1)},
    {"worn_body2", v::robes, save_code2, nothing, BRV_FIELD(player.worn_body2)},
    {"main_hand", v::hand_items, save_code2, nothing, BRV_FIELD(player.main_hand)},
    {"off_hand", v::hand_items, save_code2, nothing_reported, BRV_FIELD(player.off_hand)},
    {"worn_hands", v::gloves, save_code2, nothing, BRV_FIELD(player.worn_hands)},
    {"worn_waist1", v::waist_items, save_code2, nothing, BRV_FIELD(player.worn_waist1)},
    {"worn_waist2", v::waist_items, save_code2, nothing, BRV_FIELD(player.worn_waist2)},
    {"worn_waist3", v::waist_items, save_code2, nothing, BRV_FIELD(player.worn_waist3)},
    {"worn_legs", v::legwear, save_code2, nothing, BRV_FIELD(player.worn_legs)},
    {"worn_thighs", v::thigh_pouches, save_code2, nothing, BRV_FIELD(player.worn_thighs)},
    {"worn_feet", v::footwear, save_code2, nothing, BRV_FIELD(player.worn_feet)},
    {"worn_finger1", v::rings, save_code2, nothing, BRV_FIELD(player.worn_finger1)},
    {"worn_finger2", v::rings, save_code2, nothing, BRV_FIELD(player.worn_finger2)},
    {"worn_finger3", v::rings, save_code2, nothing, BRV_FIELD(player.worn_finger3)},
    {"worn_head_text", v::helmet_texts, save_code2, nothing, BRV_FIELD(player.worn_head_text)},
    {"worn_ears_text", v::earring_texts, save_code2, unlisted, BRV_FIELD(player.worn_ears_text)},
    {"worn_neck_text", v::necklace_texts, save_code2, nothing, BRV_FIELD(player.worn_neck_text)},
    {"worn_shoulder1_text", v::shoulder_texts, save_code2, nothing, BRV_FIELD(player.worn_shoulder1_text)},
    {"worn_shoulder2_text", v::shoulder_texts, save_code2, nothing, BRV_FIELD(player.worn_shoulder2_text)},
    {"worn_back_text", v::back_texts, save_code2, nothing, BRV_FIELD(player.worn_back_text)},
    {"worn_cloak_text", v::cloak_texts, save_code2, nothing, BRV_FIELD(player.worn_cloak_text)},
    {"worn_top_text", v::top_texts, save_code2, nothing, BRV_FIELD(player.worn_top_text)},
    {"worn_body1_text", v::body_armour_texts, save_code2, nothing, BRV_FIELD(player.worn_body1_text), nullptr, true},
    {"worn_body2_text", v::robe_texts, save_code2, unlisted, BRV_FIELD(player.worn_body2_text)},
    {"main_hand_text", v::hand_items, save_code2, nothing, BRV_FIELD(player.main_hand_text)},
    {"off_hand_text", v::hand_items, save_code2, nothing, BRV_FIELD(player.off_hand_text)},
    {"worn_hands_text", v::glove_texts, save_code2, nothing, BRV_FIELD(player.worn_hands_text)},
    {"worn_waist1_text", v::waist_texts, save_code2, nothing, BRV_FIELD(player.worn_waist1_text)},
    {"worn_waist2_text", v::waist_texts, save_code2, nothing, BRV_FIELD(player.worn_waist2_text)},
    {"worn_waist3_text", v::waist_texts, save_code2, nothing, BRV_FIELD(player.worn_waist3_text)},
    {"worn_legs_text", v::legwear_texts, save_code2, nothing, BRV_FIELD(player.worn_legs_text)},
    {"worn_thighs_text", v::thigh_pouch_texts, save_code2, nothing, BRV_FIELD(player.worn_thighs_text)},
    {"worn_feet_text", v::footwear_texts, save_code2, nothing, BRV_FIELD(player.worn_feet_text)},
    {"worn_finger1_text", v::ring_texts, save_code2, nothing, BRV_FIELD(player.worn_finger1_text)},
    {"worn_finger2_text", v::ring_texts, save_code2, nothing, BRV_FIELD(player.worn_finger2_text)},
    {"worn_finger3_text", v::ring_texts, save_code2, nothing, BRV_FIELD(player.worn_finger3_text)},
    {"birth_month", v::birth_months, save_code, unlisted, BRV_FIELD(birthday.birth_month)},
    {"birth_weekday", v::weekdays, save_code, unlisted, BRV_FIELD(birthday.birth_weekday)},
    {"birth_weekday_alt", v::weekdays, save_code2, unlisted, BRV_FIELD(birthday.birth_weekday)},
    {"birth_month_alt", v::birth_months_alt, save_code2, unlisted, BRV_FIELD(birthday.birth_month)},
    {"carried_container", v::stow_containers, save_code, unlisted, BRV_FIELD(containers_state.stow_container)},
    {"engraving_text", v::engravings, save_code, unlisted, master_lockpick_text},
};

#undef BRV_FIELD

// Works for any pool whose records have a worn_text. The result points into the record itself, so
// it shows later changes to the text and must not outlive the record; it is null when no record
// has the id.
template <class Pool>
const std::string* worn_text_of(Pool& pool, std::string_view id) {
  auto* record = find_by_id(pool, id);
  return record ? &record->worn_text : nullptr;
}

// Returns a reference so that encode can assign through it; the other output variable keeps its
// old value.
int& output(const CodeTable& table) { return table.out == save_code ? save_codes.save_code : save_codes.save_code2; }

// Scans in vocabulary order and returns the first entry whose present text matches exactly,
// including case. An entry whose record or kind is not found has no text and is passed over.
const CodeEntry* entry_with_text(const CodeTable& table, const std::string& text) {
  std::string buffer;
  for (const CodeEntry& entry : table.vocabulary) {
    // The pointer may refer to buffer, which the next pass overwrites, so it is compared at once
    // and not kept.
    const std::string* current = entry_text(entry, buffer);
    if (current && *current == text) return &entry;
  }
  return nullptr;
}

// Returns a pointer into the vocabulary, or null when no entry has the code. The first match wins,
// so codes must be distinct within a table for decoding to be exact.
const CodeEntry* entry_with_code(const CodeTable& table, int code) {
  auto found = std::ranges::find(table.vocabulary, code, &CodeEntry::code);
  return found == table.vocabulary.end() ? nullptr : &*found;
}

}  // namespace

std::span<const CodeTable> code_tables() { return tables; }

const CodeTable* find_code_table(std::string_view name) {
  auto found = std::ranges::find(tables, name, &CodeTable::name);
  return found == std::end(tables) ? nullptr : &*found;
}

// Fixed texts and kind names are copied into the caller's buffer, while record texts are returned
// by pointer to the record. The caller must therefore keep buffer alive and unchanged for as long
// as it uses the result, and must handle null.
const std::string* entry_text(const CodeEntry& entry, std::string& buffer) {
  switch (entry.live) {
    case Live::none: buffer.assign(entry.text); return &buffer;
    case Live::clothes_worn: return worn_text_of(clothes, entry.text);
    case Live::jewellery_worn: return worn_text_of(jewellery, entry.text);
    case Live::container_worn: return worn_text_of(containers, entry.text);
    case Live::holder_worn: return worn_text_of(weapon_containers, entry.text);
    case Live::container_name: {
      ContainerRecord* record = find_by_id(containers, entry.text);
      return record ? &record->name : nullptr;
    }
    case Live::kind_name: {
      const ItemKindRow* kind = find_kind(entry.text);
      if (!kind) return nullptr;
      buffer.assign(kind->name);
      return &buffer;
    }
  }
  // Reached only when live holds a value that has no case above.
  return nullptr;
}

// For example, "a rusty old breastplate" is not in the worn_body1_text vocabulary, so that table
// yields the code of its "nothing" entry. In a table without the flag, or one with no "nothing"
// entry, the same miss yields no_match_code.
int code_of(const CodeTable& table, const std::string& text) {
  if (const CodeEntry* entry = entry_with_text(table, text)) return entry->code;
  if (table.unmatched_is_nothing) {
    if (const CodeEntry* nothing = entry_with_text(table, "nothing")) return nothing->code;
  }
  return no_match_code;
}

// The no-match code counts as written because code_of produces it for an unlisted text, even
// though no entry carries it.
bool is_written_code(const CodeTable& table, int code) {
  return code == no_match_code || entry_with_code(table, code) != nullptr;
}

void encode(const CodeTable& table) { output(table) = code_of(table, table.field()); }

void decode(const CodeTable& table) {
  // The separate target is used only when the row has one; otherwise decode writes the field that
  // encode reads.
  std::string& field = table.decoded_field ? table.decoded_field() : table.field();
  const int code = save_codes.load_code;
  // Under the unlisted rule a zero or negative code goes on to the ordinary lookup. With code 0,
  // main_hand becomes "nothing" here, while eye_colour finds no entry and keeps its value.
  if (code <= 0 && table.on_zero != OnZero::unlisted) {
    // The message is extra: the field is still set to "nothing" and the load carries on.
    if (table.on_zero == OnZero::nothing_reported) print("ERROR in offhand = ", code, "\n");
    field = "nothing";
    return;
  }
  const CodeEntry* entry = entry_with_code(table, code);
  // An unknown code, the no-match code included, leaves the field as it was before the call, so
  // whatever was there survives the load.
  if (!entry) return;
  std::string buffer;
  // The text is copied into the field because it may lie in the local buffer. If the entry's
  // record is gone, the field also stays unchanged.
  if (const std::string* text = entry_text(*entry, buffer)) field = *text;
}

// Widens the code before multiplying so the product is not limited to int. The result is plain
// decimal, with no leading zeros, plus sign or spaces.
std::string race_line_text(int code) {
  return std::to_string(static_cast<long long>(code) * multiplier(FieldKind::K02));
}

// Compares strings, not numbers, so a line with an added zero, plus sign or space matches no race
// and character.race stays as it was.
void decode_race_text() {
  // Line numbers index load_lines directly. The checked access throws if fewer than 44 elements
  // are loaded.
  const std::string& line = loader_state.load_lines.at(43);
  for (const CodeEntry& race : save_vocabularies::races) {
    if (line == race_line_text(race.code)) {
      character.race = std::string(race.text);
      return;
    }
  }
}
