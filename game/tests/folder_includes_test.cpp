// The folders of the game include each other without a circle: a lower folder never includes a higher one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct UpLink {
  std::string_view from;
  std::string_view to;
};

// Includes that still go up and close a circle, each to be cut by moving data down or passing a function in.
// None is left, and none may come back: the test fails on a new circle, and on a row whose include is gone.
constexpr std::array<UpLink, 0> known_up_links{};

// Folder -> folder it includes -> one file that does it.
using Graph = std::map<std::string, std::map<std::string, std::string>>;

bool is_test_source(const fs::path& path) {
  const std::string name = path.filename().string();
  return name.ends_with("_test.cpp") || name.ends_with("_bench.cpp");
}

Graph folder_graph(const fs::path& game) {
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(game))
    if (entry.is_directory() && entry.path().filename() != "tests") folders.insert(entry.path().filename().string());
  const std::regex include_line(R"re(^\s*#\s*include\s*"(([^/"]+)/[^"]+)")re");
  Graph graph;
  for (const auto& folder : folders) {
    graph[folder];
    for (const auto& entry : fs::recursive_directory_iterator(game / folder)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h") || is_test_source(entry.path())) continue;
      std::ifstream in(entry.path());
      std::string line;
      std::smatch m;
      while (std::getline(in, line)) {
        if (!std::regex_search(line, m, include_line)) continue;
        const std::string to = m[2];
        if (to != folder && folders.contains(to)) graph[folder].emplace(to, fs::relative(entry.path(), game).string());
      }
    }
  }
  return graph;
}

// A circle as "a -> b -> a" with the file behind each step, or empty when there is none.
std::string find_circle(const Graph& graph) {
  std::map<std::string, int> mark;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::string found;
  auto visit = [&](auto&& self, const std::string& at) -> void {
    mark[at] = 1;
    path.push_back(at);
    for (const auto& [to, file] : graph.at(at)) {
      if (!found.empty()) break;
      if (mark[to] == 1) {
        auto start = std::find(path.begin(), path.end(), to);
        for (auto it = start; it != path.end(); ++it) {
          auto next = it + 1 == path.end() ? to : *(it + 1);
          found += *it + " -> " + next + " (" + graph.at(*it).at(next) + ")\n";
        }
      } else if (mark[to] == 0) {
        self(self, to);
      }
    }
    path.pop_back();
    mark[at] = 2;
  };
  for (const auto& [folder, links] : graph)
    if (found.empty() && mark[folder] == 0) visit(visit, folder);
  return found;
}

TEST(FolderIncludes, NoCircleBesideTheKnownUpLinks) {
  Graph graph = folder_graph(fs::path(BRV_SOURCE_DIR) / "game");
  ASSERT_GT(graph.size(), 10u);
  for (const auto& link : known_up_links) {
    auto& links = graph[std::string(link.from)];
    const bool present = links.erase(std::string(link.to)) == 1;
    EXPECT_TRUE(present) << link.from << " no longer includes " << link.to << ": remove the row from known_up_links";
  }
  EXPECT_EQ(find_circle(graph), "") << "a folder includes a higher one; move the data down or pass a function in";
}

TEST(FolderIncludes, ACircleIsFound) {
  const Graph graph = {{"a", {{"b", "a/x.cpp"}}}, {"b", {{"c", "b/y.cpp"}}}, {"c", {{"a", "c/z.h"}}}, {"d", {}}};
  EXPECT_EQ(find_circle(graph), "a -> b (a/x.cpp)\nb -> c (b/y.cpp)\nc -> a (c/z.h)\n");
  EXPECT_EQ(find_circle({{"a", {{"b", "a/x.cpp"}}}, {"b", {}}}), "");
}

}  // namespace
