// Assembles the application context from constants; the icon is drawn once at compile time.
#include "app_config.h"

#include <charconv>

namespace mapper {
namespace {

// Builds the AppContext that describes the program: build_app_context parses the version text once
// and gives it to both the configuration and the package, then attaches the icon, the caller's
// assets and the window operation names. The icon and the names are referred to, not copied, which
// holds because they are constants that last for the whole run.
constexpr std::string_view version_text = "2.0.0";

constexpr std::array<std::string_view, 6> window_operation_names = {
    "minimize", "toggle_maximize", "close", "start_dragging", "start_resize_dragging", "is_maximized"};

// A gold compass rose on a dark round tile.
constexpr WindowIcon draw_icon() {
  WindowIcon px{};
  for (int y = 0; y < icon_size; ++y) {
    for (int x = 0; x < icon_size; ++x) {
      // Doubled coordinates put the centre between pixels 7 and 8: x = 7 gives -1, x = 8 gives 1,
      // and the edges are -15 and 15.
      const int dx = 2 * x - 15;
      const int dy = 2 * y - 15;
      const int ax = dx < 0 ? -dx : dx;
      const int ay = dy < 0 ? -dy : dy;
      std::uint8_t r = 28, g = 24, b = 20;
      // Later tests paint over earlier ones, so the order matters: corner, rose, then bright
      // centre.
      if (dx * dx + dy * dy > 15 * 15) r = g = b = 12;
      if ((ax <= 2 && ay <= 13 - ax * 4) || (ay <= 2 && ax <= 13 - ay * 4)) r = 224, g = 180, b = 72;
      if (ax <= 1 && ay <= 1) r = 250, g = 240, b = 210;
      const int at = (y * icon_size + x) * 4;
      px[at] = r;
      px[at + 1] = g;
      px[at + 2] = b;
      px[at + 3] = 255;
    }
  }
  return px;
}

constexpr WindowIcon icon_pixels = draw_icon();

}  // namespace

SemanticVersion parse_version(std::string_view text) {
  SemanticVersion v;
  int* parts[] = {&v.major, &v.minor, &v.patch};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int* part : parts) {
    auto [next, ec] = std::from_chars(at, end, *part);
    // Steps over one separator, whatever character it is.
    at = next < end ? next + 1 : end;
    // Parts not reached stay 0, so "3.x" gives 3.0.0.
    if (ec != std::errc()) break;
  }
  return v;
}

AppContext build_app_context(AssetTable assets) {
  AppContext context;
  context.configuration.version = parse_version(version_text);
  context.package.version = context.configuration.version;
  context.window_icon = &icon_pixels;
  context.assets = assets;
  context.window_operations = window_operation_names;
  return context;
}

}  // namespace mapper
