// Fetching the version page through the network seam and finding the published numbers in its parsed tree.
#include "shell/version_check.h"

#include <gumbo.h>

#include <charconv>
#include <iostream>

#include "platform/net.h"
#include "shell/settings.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// Both markers end in a blank that is part of the match, so a division whose text stops at the
// equals sign is not recognised.
constexpr std::string_view game_marker = "Game Version = ";
constexpr std::string_view save_marker = "Save Version = ";

// The first text child of an element, or nothing.
const GumboText* first_text_child(const GumboNode* node) {
  // The element member of the node's union is valid only for an element, so callers check the type
  // first. Only direct children are looked at: a number wrapped once more, as in
  // <div><b>1004</b></div>, is not found.
  const GumboVector& children = node->v.element.children;
  for (unsigned i = 0; i < children.length; ++i) {
    auto* child = static_cast<const GumboNode*>(children.data[i]);
    if (child->type == GUMBO_NODE_TEXT) return &child->v.text;
  }
  return nullptr;
}

// The version text among the division's later siblings: a text node, or an element holding one.
bool take_following_text(const GumboNode* div, std::string& result) {
  const GumboNode* parent = div->parent;
  // The topmost element hangs from the document node, which is not an element, so it has no
  // siblings to search.
  if (!parent || parent->type != GUMBO_NODE_ELEMENT) return false;
  const GumboVector& siblings = parent->v.element.children;
  bool after = false;
  for (unsigned i = 0; i < siblings.length; ++i) {
    auto* sibling = static_cast<const GumboNode*>(siblings.data[i]);
    if (sibling == div) {
      after = true;
      continue;
    }
    if (!after) continue;
    // Gumbo gives text made only of blanks a node type of its own, so line breaks and indentation
    // between the divisions do not count as the version text; comments are passed over too.
    if (sibling->type == GUMBO_NODE_TEXT) {
      result = sibling->v.text.text;
      return true;
    }
    if (sibling->type == GUMBO_NODE_ELEMENT) {
      // An element without direct text does not end the search; the next sibling gets its turn.
      if (const GumboText* text = first_text_child(sibling)) {
        result = text->text;
        return true;
      }
    }
  }
  return false;
}

// A text from the page as a developer line may show it: printable ASCII only, so no terminal code survives.
std::string shown_page_text(std::string_view text) {
  std::string shown;
  for (char c : text)
    if (c >= 0x20 && c < 0x7f) shown += c;
  return shown;
}

// Searches depth first in page order, looking at a division's own text before its children. A
// filled result is the stop signal for the loops and the recursion, so the caller must pass it in
// empty. A marker with no text after it leaves the result empty, and the search goes on to later
// divisions.
void find_version_div(std::string_view marker, std::string& result, const GumboNode* node) {
  if (!result.empty() || node->type != GUMBO_NODE_ELEMENT) return;
  const GumboVector& children = node->v.element.children;
  if (node->v.element.tag == GUMBO_TAG_DIV) {
    for (unsigned i = 0; i < children.length && result.empty(); ++i) {
      auto* child = static_cast<const GumboNode*>(children.data[i]);
      if (child->type != GUMBO_NODE_TEXT) continue;
      if (std::string_view(child->v.text.text).find(marker) == std::string_view::npos) continue;
      if (world.gm_mode == 1) print("Found <div> with '", marker, "': ", shown_page_text(child->v.text.text), "\n");
      take_following_text(node, result);
    }
  }
  for (unsigned i = 0; i < children.length && result.empty(); ++i)
    find_version_div(marker, result, static_cast<const GumboNode*>(children.data[i]));
}

// The last position is inclusive, hence the + 1: for " 1004 " first is 1 and last is 4, which
// gives four characters. Text of nothing but blanks gives an empty view, since there is no first
// position to cut from.
std::string_view trimmed(std::string_view s) {
  constexpr std::string_view blanks = " \t\n\r";
  size_t first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// As the standard string-to-int: leading blanks and a sign, digits up to the first other character.
int to_version(std::string_view s) {
  size_t i = s.find_first_not_of(" \t\n\v\f\r");
  if (i == std::string_view::npos) return -1;
  // from_chars accepts neither leading blanks nor a plus sign, so both are removed by hand; a
  // minus sign it reads itself.
  s.remove_prefix(i);
  if (s.starts_with('+')) s.remove_prefix(1);
  int value = -1;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Digits that overflow an int, such as 99999999999, end here as -1, while "1004 beta" stops at
  // the blank and gives 1004.
  if (error != std::errc() || end == s.data()) return -1;
  return value;
}

int parse_version(std::string_view marker, const std::string& page, std::string& out_text, bool report) {
  GumboOutput* output = gumbo_parse(page.c_str());
  std::string found;
  find_version_div(marker, found, output->root);
  // The tree owns every text pointer taken from it; found is a string of its own and so outlives
  // it.
  gumbo_destroy_output(&kGumboDefaultOptions, output);
  out_text = found;
  if (found.empty()) {
    if (report && world.gm_mode == 1) std::cerr << "No version found after <div>Game Version = </div>\n";
    return -1;
  }
  // By now out_text holds the text as found, untrimmed, even when no number comes of it and the
  // result is negative.
  int version = to_version(trimmed(found));
  if (version < 0 && report && world.gm_mode == 1)
    std::cerr << "Error converting game version to int: " << shown_page_text(trimmed(found)) << "\n";
  return version;
}

}  // namespace

// A failed fetch and an empty page look the same to callers: both parse to -1.
std::string http_get(const std::string& address) { return platform::fetch_page(address).value_or(""); }

int parse_game_version(const std::string& page, std::string& out_text) {
  return parse_version(game_marker, page, out_text, true);
}

int parse_save_version(const std::string& page, std::string& out_text) {
  return parse_version(save_marker, page, out_text, false);
}

bool check_save_version(int built_in) {
  std::string found;
  // With 1001 built in, a published 1002 prints the notice and 1001 the confirmation, while 1000
  // or the -1 of a failed fetch prints nothing.
  int published = parse_save_version(http_get(std::string(version_page_address)), found);
  if (published > built_in) {
    print(dye_light_red("Update your save game."), "\n");
    print(dye_light_red("See the following url for more information: "), dye_bright_white(save_update_page_address),
          "\n");
    return true;
  }
  if (published == built_in) print(dye_light_green("Your save game is up to date with the latest version."), "\n");
  return false;
}

int check_game_version(int built_in) {
  std::string found;
  int published = parse_game_version(http_get(std::string(version_page_address)), found);
  // The -1 of a failed fetch or an unreadable page also lands here for a built-in version of 0 or
  // more, so no notice appears.
  if (published <= built_in) return 0;
  // The parsed number stands for the page's text, which may hold anything.
  print(dye_light_red("Updated version available:"), published, "\n");
  print(dye_light_red("Download via: "), dye_bright_white(web_page_address), "\n");
  return 1;
}
