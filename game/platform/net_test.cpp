#include "platform/net.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

bool curl_is_mapped() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str().find("libcurl") != std::string::npos;
}

// Start-up must not pay for the network library: only a fetch through the real seam to a host that
// resolves opens it.
TEST(Net, TheLibraryIsOpenedByTheFirstRealFetchOnly) {
  EXPECT_FALSE(curl_is_mapped());
  platform::set_fetcher(nullptr, std::chrono::milliseconds(2000));
  // The reserved .invalid names never resolve.
  EXPECT_EQ(platform::fetch_page("https://brisvane.invalid/version.html"), std::nullopt);
  EXPECT_FALSE(curl_is_mapped());
  // Nothing listens on port 1: the fetch fails at once, once the library is open.
  EXPECT_EQ(platform::fetch_page("https://127.0.0.1:1/"), std::nullopt);
  EXPECT_TRUE(curl_is_mapped());
  platform::set_fetcher(nullptr);
}

}  // namespace
