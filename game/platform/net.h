// The network seam: one page fetch over HTTPS, replaceable by tests.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace platform {

using Fetcher = std::function<std::optional<std::string>(const std::string& url)>;

// The longest a fetch may hold the game up, whatever the network or the name lookup does.
inline constexpr std::chrono::milliseconds fetch_time_limit{3000};

// The page's body, or nothing on any failure (no network, a refused certificate, too large, too slow).
// The fetch runs on a worker of its own; one that has not answered within the limit is left to finish alone,
// and while a failed fetch's worker is still busy the next fetch fails at once instead of waiting again.
std::optional<std::string> fetch_page(const std::string& url);
// Installs a fetcher for tests (an empty one goes back to libcurl), with the time a fetch is waited for.
void set_fetcher(Fetcher f, std::chrono::milliseconds wait_limit = fetch_time_limit);
// The fetcher a test installed (empty for libcurl) and the time a fetch is waited for.
Fetcher installed_fetcher();
std::chrono::milliseconds fetch_wait_limit();

// Whether a host name resolves, asked before libcurl is opened; tests install one that never asks the network.
using NameLookup = bool (*)(const std::string& host);
// nullptr goes back to the system's resolver.
void set_name_lookup(NameLookup lookup);
NameLookup installed_name_lookup();

// Releases the network library at the end, when a fetch opened it and none is still running.
void net_global_cleanup();

}  // namespace platform
