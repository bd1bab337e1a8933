// The built-in configuration and the embedded table of the stand-in page.
#include "app_config.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "testing/file_helpers.h"

namespace mapper {
namespace {
namespace fs = std::filesystem;

// Checks the context as build_app_context returns it, then the asset table against the files on
// disk, and last the way from a request path through asset_key_for_request to a table entry. The
// asset tests need the folder named by BRV_STANDIN_DIST to match the table linked into this
// program.
TEST(AppConfig, HoldsTheMappersIdentityAndWindow) {
  const AppContext c = build_app_context(embedded_asset_table());
  EXPECT_EQ(c.configuration.product_name, "The Brisvane Mapper");
  EXPECT_EQ(c.configuration.version.major, 2);
  EXPECT_EQ(c.configuration.version.minor, 0);
  EXPECT_EQ(c.configuration.version.patch, 0);
  EXPECT_TRUE(std::regex_match(std::string(c.configuration.identifier), std::regex("[a-z]+\\.[a-z]+\\.mapper")));
  const MainWindowSettings& w = c.configuration.window;
  EXPECT_EQ(w.title, "The Brisvane - Adventure Mapper");
  EXPECT_EQ(w.page, "index.html");
  EXPECT_EQ(std::pair(w.width, w.height), std::pair(1500, 920));
  EXPECT_EQ(std::pair(w.min_width, w.min_height), std::pair(1100, 720));
  EXPECT_TRUE(w.maximized);
  EXPECT_FALSE(w.decorations);
  EXPECT_EQ(c.package.package_name, "brisvane-mapper");
  EXPECT_EQ(c.package.description, "A modern companion mapper for The Brisvane");
  ASSERT_NE(c.window_icon, nullptr);
  // Pixels are four bytes with alpha last, so the walk starts at 3 and moves by 4.
  for (std::size_t i = 3; i < c.window_icon->size(); i += 4) EXPECT_EQ((*c.window_icon)[i], 255) << "opaque";
  EXPECT_EQ(c.window_operations.size(), 6u);
  EXPECT_EQ(std::count(c.window_operations.begin(), c.window_operations.end(), "set_title"), 0);
}

// Keys are rebuilt from each file's relative path with forward slashes and a leading "/", the form
// the table stores.
TEST(Assets, EveryFileOfTheBuildFolderComesBackByteForByte) {
  const AssetTable table = embedded_asset_table();
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(BRV_STANDIN_DIST)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const std::string key = "/" + fs::relative(entry.path(), BRV_STANDIN_DIST).generic_string();
    const EmbeddedAsset* asset = table.find(key);
    ASSERT_NE(asset, nullptr) << key;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(asset->data), asset->size), testing::file_text(entry.path()));
  }
  // The loop only proves that no file is missing from the table; equal counts also rule out
  // entries with no file behind them.
  EXPECT_EQ(table.count, files);
}

TEST(Assets, RequestPathsFindTheirKeys) {
  const AssetTable table = embedded_asset_table();
  EXPECT_EQ(asset_key_for_request("/"), "/index.html");
  EXPECT_EQ(asset_key_for_request(""), "/index.html");
  EXPECT_EQ(table.find(asset_key_for_request("/index.html"))->mime, "text/html; charset=utf-8");
  EXPECT_EQ(table.find(asset_key_for_request("/standin.js"))->mime, "text/javascript; charset=utf-8");
  // "%20" has to become a space before the lookup, as the table holds the plain file name.
  EXPECT_NE(table.find(asset_key_for_request("/art/inside%20church.txt")), nullptr);
  EXPECT_EQ(table.find(asset_key_for_request("/Index.html")), nullptr);
  EXPECT_EQ(table.find(asset_key_for_request("/missing.js")), nullptr);
  // An escape cut short is kept as text instead of being refused.
  EXPECT_EQ(asset_key_for_request("/a%2"), "/a%2");
}

}  // namespace
}  // namespace mapper
