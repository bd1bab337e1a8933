// The plain file commands: the game's status files and the mapper's own files.
#pragma once

#include <string_view>

#include "app_paths.h"
#include "outcome.h"

namespace mapper {

inline constexpr std::size_t tail_bytes = 262144;

Outcome read_text_file(const AppPaths& paths, std::string_view path);
Outcome read_text_file_tail(const AppPaths& paths, std::string_view path);
Outcome write_text_file(const AppPaths& paths, std::string_view path, std::string_view content);
Outcome file_signature(const AppPaths& paths, std::string_view path);
// Every status file's signature by name, in one answer: null for a file that is not there or not readable.
Outcome status_file_signatures(const AppPaths& paths);
Outcome read_app_file(const AppPaths& paths, std::string_view path);
Outcome write_app_file(const AppPaths& paths, std::string_view path, std::string_view content);

// The answer for a path outside the mapper's known files.
Outcome refused_path(std::string_view path);

// Shared by the plain and the encrypted readers: null when nothing is there, the text, or an error.
Outcome read_whole_text(const std::filesystem::path& resolved);

}  // namespace mapper
