// The online version check: the published game and save versions read from the maker's version page.
#pragma once

#include <string>
#include <string_view>

// The page's body, or empty when the fetch failed.
std::string http_get(const std::string& address);

// The published version after the marker, or -1; out_text receives the text found after it (empty when none).
int parse_game_version(const std::string& page, std::string& out_text);
int parse_save_version(const std::string& page, std::string& out_text);

// 1 (true) when an update notice was printed.
int check_game_version(int built_in);
bool check_save_version(int built_in);
