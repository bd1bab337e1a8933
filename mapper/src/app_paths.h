// Where the mapper's files and the game's files may lie, and how a path from the page is resolved.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace mapper {

// The two folders every file command is confined to.
struct AppPaths {
  std::filesystem::path mapper_folder;   // the folder of the mapper's own program
  std::filesystem::path working_folder;  // the process's working folder

  static AppPaths of_this_process();
};

enum class FileKind { status, journal_backup, encrypted_data, game_program };

// Relative paths try beside the mapper first, then the working folder.
std::filesystem::path resolve_user_path(const AppPaths& paths, std::string_view text);
// Relative paths always land beside the mapper.
std::filesystem::path resolve_app_path(const AppPaths& paths, std::string_view text);

// True when the resolved path names a file of that kind directly inside one of the allowed folders
// (both folders for status files and the game; the mapper's folder for its own files).
bool path_allowed(const AppPaths& paths, const std::filesystem::path& resolved, FileKind kind);

inline constexpr std::string_view game_program_name = "brv";
inline constexpr std::string_view encrypted_data_name = "data.dat";
inline constexpr std::string_view journal_backup_name = "brv-journal-backup.json";

}  // namespace mapper
