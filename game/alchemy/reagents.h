// The reagent pool: every herb in every form the player can hold, the six roses, and the herb table's names.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct ForageItemRecord {
  std::string name = "FORAGE ITEM NAME - BUGGED";
  std::string full_name = "FORAGE ITEM FULLNAME - BUGGED";
  int count = 0;
  int quality = 2;
  std::string location = "nowhere";
  int owned = 1;  // slots: 2 while held in the alchemy satchel
  int base_quality = 0;
};

inline constexpr int herb_count = 28;
inline constexpr int slots_per_form = 11;

// The forms a herb is held in, raw first; the three dried forms follow in order of drying.
enum class HerbForm { raw, lightly_dried, medium_dried, heavily_dried };
inline constexpr int herb_form_count = 4;

// One herb's 29 records.
struct HerbMortarSet {
  std::array<ForageItemRecord, herb_form_count> forms;
  ForageItemRecord crushed;
  ForageItemRecord powdered;
  std::array<ForageItemRecord, slots_per_form> crushed_slots;
  std::array<ForageItemRecord, slots_per_form> powdered_slots;
  ForageItemRecord mortar_batch;
  // 2 while that form lies in the mortar; 0 until first placed.
  int placed_fresh = 0;
  int placed_lightly_dried = 0;
  int placed_medium_dried = 0;
  int placed_heavily_dried = 0;

  ForageItemRecord& form(HerbForm f) { return forms[static_cast<int>(f)]; }
  const ForageItemRecord& form(HerbForm f) const { return forms[static_cast<int>(f)]; }
  int& placed(HerbForm f);
  bool dried_placed() const {
    return placed_lightly_dried == 2 || placed_medium_dried == 2 || placed_heavily_dried == 2;
  }
};

enum class Rose { red, white, blue, black, yellow, pink };
inline constexpr int rose_count = 6;

struct ForageItemPool {
  std::array<HerbMortarSet, herb_count> herbs;  // in herb order
  std::array<ForageItemRecord, rose_count> roses;

  ForageItemRecord& rose(Rose r) { return roses[static_cast<int>(r)]; }
};
extern ForageItemPool forage_items;

// The herb order's names and the raw base qualities, one row per herb.
struct HerbRow {
  std::string_view name;
  int raw_quality;
  std::string_view label = {};  // the developer lines' word, where it is not the name
};
extern const std::array<HerbRow, herb_count> herb_rows;
// The herb's place in the herb order, or -1.
int herb_index(std::string_view name);
HerbMortarSet& herb_set(std::string_view name);

// "lightly dried ", "medium dried ", "heavily dried " or "" for the raw form.
std::string_view herb_form_word(HerbForm form);

void init_reagent_qualities();
void init_crush_slot_names();
// After a load: a held slot lies in the satchel, every other one nowhere.
void place_reagent_slots_after_load();
