// The mapper's built-in identity, its one window and the window operations its page may ask for.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "assets.h"

namespace mapper {

struct SemanticVersion {
  int major = 0;
  int minor = 0;
  int patch = 0;
};

struct MainWindowSettings {
  std::string_view label = "main";
  std::string_view page = "index.html";
  std::string_view title = "The Brisvane - Adventure Mapper";
  int width = 1500;
  int height = 920;
  int min_width = 1100;
  int min_height = 720;
  bool maximized = true;
  bool decorations = false;
  bool resizable = true;
};

struct AppConfiguration {
  std::string_view product_name = "The Brisvane Mapper";
  SemanticVersion version;
  std::string_view identifier = "com.brisvane.mapper";
  MainWindowSettings window;
};

struct PackageInformation {
  std::string_view name = "The Brisvane Mapper";
  SemanticVersion version;
  std::string_view authors = "The Brisvane";
  std::string_view description = "A modern companion mapper for The Brisvane";
  std::string_view package_name = "brisvane-mapper";
};

inline constexpr int icon_size = 16;
using WindowIcon = std::array<std::uint8_t, icon_size * icon_size * 4>;  // RGBA rows, top to bottom

struct AppContext {
  AppConfiguration configuration;
  PackageInformation package;
  const WindowIcon* window_icon = nullptr;
  AssetTable assets;
  std::span<const std::string_view> window_operations;  // what the page's title bar and handles use
};

SemanticVersion parse_version(std::string_view text);
AppContext build_app_context(AssetTable assets);

}  // namespace mapper
