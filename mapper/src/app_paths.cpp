// Path rules of the file commands: bare known names, looked for in the two known folders.
#include "app_paths.h"

#include <algorithm>
#include <system_error>

namespace mapper {
namespace fs = std::filesystem;
namespace {

// Turns a name sent by the page into a path only if name_fits accepts it for the kind of file
// asked for; the folders come from AppPaths, never from the name. The existence test looks at the
// entry itself without following a link, so a dangling link still counts as being there. A
// returned path is no promise that the file exists.
bool exists_at(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

bool name_fits(std::string_view name, FileKind kind) {
  switch (kind) {
    case FileKind::status:
      return std::find(status_file_names.begin(), status_file_names.end(), name) != status_file_names.end();
    case FileKind::journal_backup: return name == journal_backup_name;
    case FileKind::encrypted_data: return name == encrypted_data_name;
    case FileKind::game_program: return name == game_program_name;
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
  // Has to follow the working folder's own fallback, so that neither folder is left empty.
  if (paths.mapper_folder.empty()) paths.mapper_folder = paths.working_folder;
  return paths;
}

std::optional<fs::path> user_file(const AppPaths& paths, std::string_view name, FileKind kind) {
  if (!name_fits(name, kind)) return std::nullopt;
  const fs::path beside = paths.mapper_folder / name;
  if (exists_at(beside)) return beside;
  // Returned without a check, so a file found in neither folder resolves to the working folder.
  return paths.working_folder / name;
}

std::optional<fs::path> app_file(const AppPaths& paths, std::string_view name, FileKind kind) {
  if (!name_fits(name, kind)) return std::nullopt;
  return paths.mapper_folder / name;
}

std::optional<fs::path> game_program_file(const AppPaths& paths, std::string_view path) {
  if (auto by_name = user_file(paths, path, FileKind::game_program)) return by_name;
  for (const fs::path& folder : {paths.mapper_folder, paths.working_folder}) {
    const fs::path full = folder / game_program_name;
    // Compares the text exactly; another spelling of the same place, such as one with "/./" in it,
    // finds nothing.
    if (path == full.string()) return full;
  }
  return std::nullopt;
}

}  // namespace mapper
