// The mapper's encrypted application file: a JSON envelope around AES-256-GCM data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app_paths.h"
#include "outcome.h"

namespace mapper {

// The key text is a setting: BRV_MAPPER_DATA_KEY, read once at start, or this default.
inline constexpr std::string_view default_data_key_text = "brisvane-mapper:app-data:key-text:2.0.0!";
inline constexpr const char* data_key_variable = "BRV_MAPPER_DATA_KEY";
std::string data_key_text_from_environment();

// The 32-byte key, or nothing when the key text is not 40 ASCII characters.
std::optional<std::string> init_app_file_cipher(std::string_view key_text);

Outcome write_encrypted_app_file(const AppPaths& paths, std::string_view key_text, std::string_view path,
                                 std::string_view content);
Outcome read_encrypted_app_file(const AppPaths& paths, std::string_view key_text, std::string_view path);

// The envelope text for a given nonce and encrypted bytes (tag included), as the writer lays it out.
std::string envelope_text(std::string_view nonce, std::string_view sealed);

}  // namespace mapper
