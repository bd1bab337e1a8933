// The addresses the title screen and the version check show or fetch, and the chat invitation line.
#pragma once

#include <string_view>

#include "world/globals.h"

inline constexpr std::string_view version_page_address = "https://brisvane.example/version.html";
inline constexpr std::string_view web_page_address = "https://brisvane.example/";
inline constexpr std::string_view save_update_page_address = "https://brisvane.example/save-update.html";
inline constexpr std::string_view chat_invitation_line = "Brisvane Chat - https://brisvane.example/chat";

inline constexpr int built_in_game_version = game_version;
inline constexpr int built_in_save_version = 1001;
