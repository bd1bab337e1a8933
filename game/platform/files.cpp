// Reading and writing the game's own files in the working folder.
#include "platform/files.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {
namespace {
std::filesystem::path folder_override;
}

std::filesystem::path working_folder() {
  if (!folder_override.empty()) return folder_override;
  std::error_code ec;
  auto here = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path(".") : here;
}

void set_working_folder(const std::filesystem::path& folder) { folder_override = folder; }

std::filesystem::path working_path(std::string_view file_name) {
  return working_folder() / std::filesystem::path(file_name).filename();
}

std::optional<std::string> read_file(std::string_view file_name) {
  auto path = working_path(file_name);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool write_file_atomic(std::string_view file_name, std::string_view content) {
  auto path = working_path(file_name);
  auto temp = path;
  temp += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

bool append_file(std::string_view file_name, std::string_view content) {
  std::ofstream out(working_path(file_name), std::ios::binary | std::ios::app);
  if (!out) return false;
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  return static_cast<bool>(out);
}

}  // namespace platform
