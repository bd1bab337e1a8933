// The character's display commands: the skill screens, the statistics box, "look self", wealth and experience.
#pragma once

#include <string>
#include <string_view>

void skills_command();
void show_weapon_skills();
void show_defensive_skills();
void show_general_skills();
void show_lore_skills();
void show_magic_skills();
void show_all_skills();
// A skill's learning load in a word.
std::string_view learning_status_word(int learning_load);

void show_stats();

int look_self();
void worn_list_build();
void worn_list_item(std::string& list, int used, const std::string& text, std::string_view extra);
void worn_list_add(std::string& list, const std::string& text, std::string_view extra);
void print_wrapped(const std::string& text, size_t width);
int show_money();
int show_experience();
// "?money": the satoshi total.
void show_satoshi();
