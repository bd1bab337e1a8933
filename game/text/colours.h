// Colour names and codes, console attribute arithmetic, and the attribute of the console.
#pragma once

#include <string_view>

inline constexpr int no_colour = -256;

bool is_valid_attribute(int attribute);
int checked_attribute(int attribute);
int compose_attribute(int foreground, int background);
char normalise_colour_char(char c);
int colour_code_to_attribute(std::string_view name);
int colour_pair_to_attribute(std::string_view foreground, std::string_view background);

int current_attribute();
void set_text_attribute(int attribute);
void reset_text_attribute();
