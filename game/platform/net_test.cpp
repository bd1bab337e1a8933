#include "platform/net.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool curl_is_mapped() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str().find("libcurl") != std::string::npos;
}

// Only the loopback address resolves, and nothing asks the network.
bool only_loopback(const std::string& host) { return host == "127.0.0.1"; }

// Whether the library was mapped at start, after a fetch to a name that does not resolve and after one to
// a local port nobody listens on, through the real seam.
[[noreturn]] void report_when_the_library_opens() {
  platform::set_fetcher(nullptr, std::chrono::milliseconds(2000));
  platform::set_name_lookup(only_loopback);
  std::string report = "at start " + std::to_string(curl_is_mapped());
  const bool unresolved = platform::fetch_page("https://brisvane.invalid/version.html").has_value();
  report += ", unresolved " + std::to_string(unresolved) + std::to_string(curl_is_mapped());
  // A fresh seam, so that the first fetch's worker, which may still be ending, does not refuse the second.
  platform::set_fetcher(nullptr, std::chrono::milliseconds(2000));
  // Nothing listens on port 1: the fetch fails at once, once the library is open.
  const bool refused = platform::fetch_page("https://127.0.0.1:1/").has_value();
  report += ", refused " + std::to_string(refused) + std::to_string(curl_is_mapped());
  std::cerr << report << ".\n";
  // Ends without the exit handlers: a fetch worker may still hold the TLS library's memory, which the leak
  // checker would report at exit.
  std::_Exit(0);
}

// Start-up must not pay for the network library: only a fetch through the real seam to a host that
// resolves opens it. Other tests open it in this process, so the check runs in a new one.
TEST(Net, TheLibraryIsOpenedByTheFirstRealFetchOnly) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(report_when_the_library_opens(), testing::ExitedWithCode(0), "at start 0, unresolved 00, refused 01\\.");
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
