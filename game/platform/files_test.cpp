// Writing the game's files: whole-file replacement and appending, against planted links and full disks.
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/harness/scripted_console.h"

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    found_ = platform::installed_working_folder();
    platform::set_working_folder(folder.path());
    ASSERT_TRUE(platform::write_file_atomic("victim.txt", "precious\n"));
  }
  void TearDown() override { platform::set_working_folder(found_); }

  std::string victim() { return platform::read_file("victim.txt").value_or("<missing>"); }
  void plant_link(const std::string& name) {
    std::filesystem::create_symlink(folder.path() / "victim.txt", folder.path() / name);
  }
  std::vector<std::string> names() {
    std::vector<std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) all.push_back(entry.path().filename());
    std::sort(all.begin(), all.end());
    return all;
  }

  harness::TempFolder folder;

 private:
  std::filesystem::path found_;
};

TEST_F(FilesTest, AWholeFileWriteGoesThroughNoPlantedLink) {
  // A link at the file itself, and one at the temporary name an older build used.
  const std::string planted[] = {"brv-profile.txt", "brv-profile.txt.tmp" + std::to_string(::getpid())};
  for (const auto& name : planted) {
    SCOPED_TRACE(name);
    plant_link(name);
    EXPECT_TRUE(platform::write_file_atomic("brv-profile.txt", "Health = 5\n"));
    EXPECT_EQ(victim(), "precious\n");
    EXPECT_EQ(platform::read_file("brv-profile.txt").value_or("<missing>"), "Health = 5\n");
    EXPECT_FALSE(std::filesystem::is_symlink(platform::working_path("brv-profile.txt")));
    std::filesystem::remove_all(platform::working_path(name));
    std::filesystem::remove_all(platform::working_path("brv-profile.txt"));
  }
}

TEST_F(FilesTest, AWholeFileWriteLeavesNoTemporaryBehind) {
  EXPECT_TRUE(platform::write_file_atomic("brv-stats.txt", "Level = 1\n"));
  EXPECT_EQ(names(), (std::vector<std::string>{"brv-stats.txt", "victim.txt"}));
  struct stat st {};
  ASSERT_EQ(::stat(platform::working_path("brv-stats.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777 & ~0644u, 0u);
}

TEST_F(FilesTest, AnAppendRefusesALinkedFile) {
  plant_link("brv-map-room.txt");
  EXPECT_FALSE(platform::append_file("brv-map-room.txt", "[a - b]\n"));
  EXPECT_EQ(victim(), "precious\n");
}

// Appends in a child held to a file size limit, as a full disk would cut the write; true when it succeeded.
bool append_under_size_limit(const std::string& name, const std::string& text, rlim_t limit) {
  pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit size{};
    ::getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &size);
    _exit(platform::append_file(name, text) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(FilesTest, AnAppendCutShortLeavesTheFileAsItWas) {
  const std::string old_text = "[a - b]\n<Exits: north>\n\n";
  ASSERT_TRUE(platform::append_file("brv-map-room.txt", old_text));
  EXPECT_FALSE(append_under_size_limit("brv-map-room.txt", ">north\n[a - c]\n<Exits: south>\n\n", old_text.size() + 5));
  EXPECT_EQ(platform::read_file("brv-map-room.txt").value_or("<missing>"), old_text);
  EXPECT_TRUE(append_under_size_limit("brv-map-room.txt", "x\n", old_text.size() + 5));
  EXPECT_EQ(platform::read_file("brv-map-room.txt").value_or("<missing>"), old_text + "x\n");
}

// A FIFO or a folder is no file to read: asking never waits for a writer, however the name is reached.
TEST_F(FilesTest, OnlyARegularFileIsReadAndAFifoNeverBlocks) {
  ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), 0644), 0);
  std::filesystem::create_symlink(folder.path() / "pipe", folder.path() / "link to pipe");
  std::filesystem::create_directory(folder.path() / "folder");
  plant_link("link to victim");
  for (const char* name : {"pipe", "link to pipe", "folder", "missing"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(platform::regular_file_exists(name));
    EXPECT_FALSE(platform::read_file(name));
  }
  EXPECT_TRUE(platform::regular_file_exists("link to victim"));
  EXPECT_EQ(platform::read_file("link to victim"), "precious\n");
  EXPECT_EQ(platform::read_file("victim.txt", 9), "precious\n");
  EXPECT_FALSE(platform::read_file("victim.txt", 8));
}

// Only the temporaries a cut-short write of this very file leaves, plain files left for a minute, are swept.
TEST_F(FilesTest, TheSweepRemovesOnlyStaleTemporariesOfTheFilesOwnName) {
  const std::string stale_a = "save_game1.sav.tmp0123456789abcdef";
  const std::string stale_b = "save_game1.sav.tmpfedcba9876543210";
  const std::vector<std::string> kept_names = {
      "save_game1.sav",
      "save_game1.sav.tmp0123456789abcde",    // fifteen digits
      "save_game1.sav.tmp0123456789abcdef0",  // seventeen
      "save_game1.sav.tmp0123456789ABCDEF",   // not as the game writes them
      "save_game1.sav.tmp0123456789abcdeg",
      "save_game1.sav.tmp0123456789abcdef.bak",
      "save_game2.sav.tmp0123456789abcdef",  // another file's
      "xsave_game1.sav.tmp0123456789abcdef",
      "notes.txt",
  };
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
  for (const std::string& name : kept_names) ASSERT_TRUE(platform::write_file_atomic(name, "keep"));
  for (const std::string& name : {stale_a, stale_b}) ASSERT_TRUE(platform::write_file_atomic(name, "half a save"));
  for (const std::string& name : kept_names) std::filesystem::last_write_time(folder.path() / name, old);
  for (const std::string& name : {stale_a, stale_b}) std::filesystem::last_write_time(folder.path() / name, old);
  // A fresh temporary may be another game's save in progress; a link or a folder of the name is nobody's temporary.
  const std::string fresh = "save_game1.sav.tmp00000000000000aa";
  const std::string link = "save_game1.sav.tmp00000000000000bb";
  const std::string sub_folder = "save_game1.sav.tmp00000000000000cc";
  ASSERT_TRUE(platform::write_file_atomic(fresh, "in progress"));
  plant_link(link);
  const timespec aged[2] = {{0, UTIME_OMIT}, {1, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (folder.path() / link).c_str(), aged, AT_SYMLINK_NOFOLLOW), 0);
  std::filesystem::create_directory(folder.path() / sub_folder);
  std::filesystem::last_write_time(folder.path() / sub_folder, old);

  constexpr std::string_view own_name = "save_game1.sav";
  platform::sweep_stale_temporaries({&own_name, 1});

  std::vector<std::string> expected = kept_names;
  for (const std::string& name : {fresh, link, sub_folder, std::string("victim.txt")}) expected.push_back(name);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(victim(), "precious\n");
}

// A clock set back leaves temporaries dated ahead of it; beyond a minute's drift they are nobody's write in progress.
// One sweep takes every named file's temporaries, the status files' as well as the saves'.
TEST_F(FilesTest, TheSweepTakesTemporariesDatedAheadAndThoseOfEveryNamedFile) {
  const auto now = std::filesystem::file_time_type::clock::now();
  struct Case {
    std::string name;
    std::chrono::seconds age;  // negative: dated ahead of the clock
    bool swept;
  };
  const std::vector<Case> cases = {
      {"save_game1.sav.tmp0123456789abcdef", std::chrono::hours(-2), true},
      {"save_game1.sav.tmp00000000000000a1", std::chrono::seconds(-90), true},
      {"save_game1.sav.tmp00000000000000a2", std::chrono::seconds(-20), false},
      {"brv-map-stats.txt.tmp0123456789abcdef", std::chrono::hours(3), true},
      {"brv-map-room.txt.tmp0123456789abcdef", std::chrono::hours(-3), true},
      {"brv-map-room.txt.tmp00000000000000b1", std::chrono::seconds(20), false},
      {"brv-map-other.txt.tmp0123456789abcdef", std::chrono::hours(3), false},  // not a name the sweep was given
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(platform::write_file_atomic(c.name, "half"));
    std::filesystem::last_write_time(folder.path() / c.name, now - c.age);
  }
  const std::array<std::string_view, 3> own_names{"save_game1.sav", "brv-map-stats.txt", "brv-map-room.txt"};

  platform::sweep_stale_temporaries(own_names);

  for (const Case& c : cases) {
    EXPECT_EQ(std::filesystem::exists(folder.path() / c.name), !c.swept) << c.name;
  }
  EXPECT_EQ(victim(), "precious\n");
}

}  // namespace
