// The vocabularies of the small value code tables: committed codes, shared by the writer and the loader.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// An entry read at run time holds a record id; it stands for that record's text at the moment of the call.
// A kind_name entry holds an item kind's word instead and stands for the name the kind's records bear, which is
// what a hand or a worn slot holds.
enum class Live : std::uint8_t {
  none,
  clothes_worn,
  jewellery_worn,
  container_worn,
  holder_worn,
  container_name,
  kind_name,
};

struct CodeEntry {
  std::string_view text;
  int code;
  Live live = Live::none;
};

// The code no entry of a small table has: a text outside the vocabulary is saved as it.
inline constexpr int no_match_code = 9;

namespace save_vocabularies {
extern const std::span<const CodeEntry> races;
extern const std::span<const CodeEntry> eye_colours;
extern const std::span<const CodeEntry> skin_tones;
extern const std::span<const CodeEntry> hair_styles;
extern const std::span<const CodeEntry> hair_colours;
extern const std::span<const CodeEntry> tattoos;
extern const std::span<const CodeEntry> titles;
extern const std::span<const CodeEntry> class_names;
extern const std::span<const CodeEntry> age_bands;
extern const std::span<const CodeEntry> genders;
extern const std::span<const CodeEntry> helmets;
extern const std::span<const CodeEntry> earrings;
extern const std::span<const CodeEntry> necklaces;
extern const std::span<const CodeEntry> shoulder_items;
extern const std::span<const CodeEntry> back_items;
extern const std::span<const CodeEntry> cloaks;
extern const std::span<const CodeEntry> tops;
extern const std::span<const CodeEntry> body_armour;
extern const std::span<const CodeEntry> robes;
extern const std::span<const CodeEntry> hand_items;
extern const std::span<const CodeEntry> gloves;
extern const std::span<const CodeEntry> waist_items;
extern const std::span<const CodeEntry> legwear;
extern const std::span<const CodeEntry> thigh_pouches;
extern const std::span<const CodeEntry> footwear;
extern const std::span<const CodeEntry> rings;
extern const std::span<const CodeEntry> helmet_texts;
extern const std::span<const CodeEntry> earring_texts;
extern const std::span<const CodeEntry> necklace_texts;
extern const std::span<const CodeEntry> shoulder_texts;
extern const std::span<const CodeEntry> back_texts;
extern const std::span<const CodeEntry> cloak_texts;
extern const std::span<const CodeEntry> top_texts;
extern const std::span<const CodeEntry> body_armour_texts;
extern const std::span<const CodeEntry> robe_texts;
extern const std::span<const CodeEntry> glove_texts;
extern const std::span<const CodeEntry> waist_texts;
extern const std::span<const CodeEntry> legwear_texts;
extern const std::span<const CodeEntry> thigh_pouch_texts;
extern const std::span<const CodeEntry> footwear_texts;
extern const std::span<const CodeEntry> ring_texts;
extern const std::span<const CodeEntry> birth_months;
extern const std::span<const CodeEntry> birth_months_alt;
extern const std::span<const CodeEntry> weekdays;
extern const std::span<const CodeEntry> stow_containers;
extern const std::span<const CodeEntry> engravings;
extern const std::span<const CodeEntry> light_kinds;
extern const std::span<const CodeEntry> yes_no;
}  // namespace save_vocabularies
