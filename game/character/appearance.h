// The looks as codes: hair style and colour, beard growth and grooming, the tattoo, and the decoders to their texts.
#pragma once

#include <array>
#include <string_view>

struct LooksState {
  int hair_style_code = 1;
  int hair_colour_code = 1;
  int beard_growth = 1;
  int goaty_hair = 1;
  int long_beard_style = 1;
  int primordial_beard = 1;        // 2 once the beard has grown wild past 364
  int tattoo_code = 1;             // 1 none, 11 to 16 a design
  int tattoo_bonus_applied = 1;    // 2 once the design's bonus was granted; not saved
  int chosen_hair_style_code = 1;  // the hairdresser's last menu choice; not saved
};
extern LooksState looks;

// A code's stored text and the label the hairdresser's menu prints.
struct LookRow {
  int code;
  std::string_view text;
  std::string_view menu_label;
};
extern const std::array<LookRow, 15> hair_style_rows;
extern const std::array<LookRow, 14> hair_colour_rows;

void goatee_text();
void long_beard_text();
void beard_decode();
void hair_colour_decode();
void hair_style_decode();
void appearance_decode_load();
