// Writing a whole file so that a crash, a full disk or a failed write leaves the old file as it was.
#pragma once

#include <string_view>

namespace platform {

// Writes the content to a new temporary file beside the target (created exclusively, under an unpredictable name),
// syncs it to disk, renames it over the target and syncs the folder. False leaves the target untouched.
bool write_file_durable(std::string_view file_name, std::string_view content);

// For tests: every later durable write fails after this many bytes; a negative count ends that.
void fail_durable_writes_after(long long bytes);

}  // namespace platform
