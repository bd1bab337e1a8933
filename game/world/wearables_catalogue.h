// Jewellery and clothes kinds, and the texts of the first small pouches and glow orb, written at every start.
#pragma once

#include <span>
#include <string_view>

enum class JewelleryFamily { earrings, necklace, ring };

struct JewelleryKindRow {
  JewelleryFamily family;
  std::string_view name;
  std::string_view description, tap_text, hug_text, worn_text;
};

struct ClothesKindRow {
  std::string_view name;
  std::string_view worn_on;  // the slot word of the wear command: "top", "legs", "thighs", "feet", "body"
  std::string_view description, tap_text, hug_text;
};

inline constexpr int jewellery_kind_count = 31;
inline constexpr int clothes_kind_count = 46;
inline constexpr int wearables_per_kind = 3;

void init_jewellery_catalogue();
void init_earrings();
void init_necklaces();
void init_rings();
void init_clothes_catalogue();

void init_pouch_and_light_catalogue();
void init_small_pouch_texts();
void init_glow_orb_texts();
