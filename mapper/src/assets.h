// The front end's files built into the program, and how a request path finds one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mapper {

struct EmbeddedAsset {
  std::string_view path;  // below the front end's build folder, starting with "/"
  std::string_view mime;
  const unsigned char* data;
  std::size_t size;
};

// Entries sorted by path, so a lookup is a binary search; keys compare with letter case.
struct AssetTable {
  const EmbeddedAsset* entries = nullptr;
  std::size_t count = 0;

  const EmbeddedAsset* find(std::string_view key) const;
};

// Defined by the generated table of the program being built.
AssetTable embedded_asset_table();

// The table key for a request's path: percent-decoded, and "" or "/" mean the entry page.
std::string asset_key_for_request(std::string_view request_path);

}  // namespace mapper
