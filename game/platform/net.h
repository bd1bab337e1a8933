// The network seam: one page fetch over HTTPS, replaceable by tests.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

using Fetcher = std::function<std::optional<std::string>(const std::string& url)>;

// The page's body, or nothing on any failure (no network, a refused certificate, too large, too slow).
std::optional<std::string> fetch_page(const std::string& url);
// Installs a fetcher for tests; an empty one goes back to libcurl.
void set_fetcher(Fetcher f);

// The network library's process-wide set-up and release.
void net_global_init();
void net_global_cleanup();

}  // namespace platform
