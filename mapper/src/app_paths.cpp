// Path rules of the file commands, with the confinement to known names in known folders.
#include "app_paths.h"

#include <algorithm>
#include <array>
#include <string>
#include <system_error>

namespace mapper {
namespace fs = std::filesystem;
namespace {

constexpr std::array<std::string_view, 5> status_file_names = {
    "brv-map-room.txt", "brv-map-profile.txt", "brv-map-stats.txt", "brv-map-inventory.txt", "brv-map-skills.txt"};

// The page builds some paths with Windows separators; no known name holds a backslash.
fs::path from_page(std::string_view text) {
  std::string s(text);
  std::replace(s.begin(), s.end(), '\\', '/');
  return fs::path(s);
}

bool exists_at(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

fs::path folder_key(const fs::path& folder) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(folder, ec);
  return ec ? folder.lexically_normal() : canonical;
}

bool name_fits(std::string_view name, FileKind kind) {
  switch (kind) {
    case FileKind::status:
      return std::find(status_file_names.begin(), status_file_names.end(), name) != status_file_names.end();
    case FileKind::journal_backup:
      return name == journal_backup_name;
    case FileKind::encrypted_data:
      return name == encrypted_data_name;
    case FileKind::game_program:
      return name == game_program_name;
  }
  return false;
}

}  // namespace

AppPaths AppPaths::of_this_process() {
  AppPaths paths;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) paths.mapper_folder = self.parent_path();
  paths.working_folder = fs::current_path(ec);
  if (ec) paths.working_folder = ".";
  if (paths.mapper_folder.empty()) paths.mapper_folder = paths.working_folder;
  return paths;
}

fs::path resolve_user_path(const AppPaths& paths, std::string_view text) {
  const fs::path given = from_page(text);
  if (given.is_absolute()) return given;
  const fs::path beside = paths.mapper_folder / given;
  if (exists_at(beside)) return beside;
  return paths.working_folder / given;
}

fs::path resolve_app_path(const AppPaths& paths, std::string_view text) {
  const fs::path given = from_page(text);
  if (given.is_absolute()) return given;
  return paths.mapper_folder / given;
}

bool path_allowed(const AppPaths& paths, const fs::path& resolved, FileKind kind) {
  const fs::path normal = resolved.lexically_normal();
  if (!name_fits(normal.filename().string(), kind)) return false;
  const fs::path folder = folder_key(normal.parent_path());
  if (folder == folder_key(paths.mapper_folder)) return true;
  const bool both_folders = kind == FileKind::status || kind == FileKind::game_program;
  return both_folders && folder == folder_key(paths.working_folder);
}

}  // namespace mapper
