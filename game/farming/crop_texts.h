// The crops' own data: their words, listing lines, stall prices, condition and growth texts and harvest narrations.
#pragma once

#include <array>
#include <string_view>

#include "farming/farm_state.h"

struct CropTexts {
  std::array<std::string_view, 30> condition;  // health 1 to 30
  std::array<std::string_view, 10> growth;     // days 1 to 10
};
const CropTexts& crop_texts(Crop crop);
// The four sentences of a full harvest of the crop.
const std::array<std::string_view, 4>& harvest_narration(Crop crop);

struct CropRow {
  Crop crop;
  std::string_view plant_word;     // the answer at the seed question
  std::string_view seed_line;      // its line in the seeds listing, before the count
  std::string_view planting_word;  // the crop in the planting texts
  std::string_view wagon_line;     // its line in the wagon listing, before the count
  std::string_view stall_label;    // light yellow in the stall's list
  std::string_view stall_pad;      // the blanks between the label and the dash
  std::string_view sale_word;      // the answer at the stall and the word of the debug line
  std::array<std::string_view, village_count> offer_text;
  std::array<int, village_count> price;
};
const std::array<CropRow, crop_count>& crop_rows();
const CropRow& crop_row(Crop crop);
