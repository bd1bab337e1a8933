// Where the mapper's files and the game's files may lie, and how a path from the page is resolved.
#pragma once

#include <array>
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

// A path from the page is a bare known name, never a folder part or "..": a folder link inside one of
// the two folders could otherwise lead anywhere. Each gives the file the name stands for, or nothing.
// Status files and the game: beside the mapper when something is there, else in the working folder.
std::optional<std::filesystem::path> user_file(const AppPaths& paths, std::string_view name, FileKind kind);
// The mapper's own files: always beside the mapper.
std::optional<std::filesystem::path> app_file(const AppPaths& paths, std::string_view name, FileKind kind);
// The game also by the full path it has in one of the two folders, as the session reports it.
std::optional<std::filesystem::path> game_program_file(const AppPaths& paths, std::string_view path);

// The game's status files, the only names the plain file commands take.
inline constexpr std::array<std::string_view, 5> status_file_names = {
    "brv-map-room.txt", "brv-map-profile.txt", "brv-map-stats.txt", "brv-map-inventory.txt", "brv-map-skills.txt"};
inline constexpr std::string_view game_program_name = "brv";
inline constexpr std::string_view encrypted_data_name = "data.dat";
inline constexpr std::string_view journal_backup_name = "brv-journal-backup.json";

}  // namespace mapper
