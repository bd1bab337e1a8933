// Lookup in the embedded asset table.
#include "assets.h"

#include <algorithm>

namespace mapper {
namespace {

// Maps a request path to a table key and finds that key by binary search, which works only while
// the entries are sorted by path.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

const EmbeddedAsset* AssetTable::find(std::string_view key) const {
  const EmbeddedAsset* end = entries + count;
  const EmbeddedAsset* it =
      std::lower_bound(entries, end, key, [](const EmbeddedAsset& a, std::string_view k) { return a.path < k; });
  // lower_bound gives the first entry not below the key, which may be a different one, so equality
  // is still checked.
  return it != end && it->path == key ? it : nullptr;
}

std::string asset_key_for_request(std::string_view request_path) {
  std::string key;
  key.reserve(request_path.size());
  for (std::size_t i = 0; i < request_path.size(); ++i) {
    const char c = request_path[i];
    // Two more characters must follow: in "/a%2" only one does, so the "%" is copied as it stands.
    if (c == '%' && i + 2 < request_path.size()) {
      const int hi = hex_value(request_path[i + 1]);
      const int lo = hex_value(request_path[i + 2]);
      if (hi >= 0 && lo >= 0) {
        key += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    key += c;
  }
  if (key.empty() || key == "/") return "/index.html";
  return key;
}

}  // namespace mapper
