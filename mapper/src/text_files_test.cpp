// The plain file commands: where relative paths land, tails, signatures, and refusal of every other path.
#include "text_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_io.h"
#include "testing/file_helpers.h"
#include "testing/temp_folder.h"

namespace mapper {
namespace {
namespace fs = std::filesystem;
using testing::file_text;
using testing::put_file;

// Runs the file commands on real temporary folders and checks both their answers and what is left
// on disk. Each test gets three fresh folders: paths is built from the mapper and working folders,
// and the third stands for places the commands must not reach. Tests put different text under the
// same name in two folders, so the answer shows which file was used. Refusal tests also look at
// the outside folder afterwards, to show that nothing there was changed.
class TextFilesTest : public ::testing::Test {
 protected:
  testing::TempFolder mapper_folder;
  testing::TempFolder working_folder;
  testing::TempFolder elsewhere;
  // Declared after the folders because members are initialised in declaration order and this one
  // reads their paths.
  AppPaths paths{mapper_folder.path(), working_folder.path()};
};

TEST_F(TextFilesTest, RelativeNamesPreferTheMapperFolderThenTheWorkingFolder) {
  put_file(working_folder.path() / "brv-map-room.txt", "in working folder");
  EXPECT_EQ(read_text_file(paths, "brv-map-room.txt").value, "in working folder");
  // The working folder's file stays in place, so the next read shows that the one beside the
  // mapper hides it.
  put_file(mapper_folder.path() / "brv-map-room.txt", "beside the mapper");
  EXPECT_EQ(read_text_file(paths, "brv-map-room.txt").value, "beside the mapper");
  // A known name with no file in either folder is a success holding null, for the reader, the
  // signature and the tail alike.
  EXPECT_TRUE(read_text_file(paths, "brv-map-stats.txt").value.is_null());
  EXPECT_TRUE(file_signature(paths, "brv-map-stats.txt").value.is_null());
  EXPECT_TRUE(read_text_file_tail(paths, "brv-map-stats.txt").value.is_null());
}

TEST_F(TextFilesTest, FullPathsAreRefusedEvenIntoTheTwoFolders) {
  put_file(working_folder.path() / "brv-map-skills.txt", "skills");
  // The first spelling leads to the very file that exists, yet it is refused: names are accepted
  // only in their bare form. On Linux a backslash is an ordinary file name character, so the
  // second spelling is no path into the folder at all.
  for (const std::string& path :
       {(working_folder.path() / "brv-map-skills.txt").string(),
        working_folder.path().string() + "\\brv-map-skills.txt", std::string("./brv-map-skills.txt")}) {
    EXPECT_EQ(read_text_file(paths, path).error(), "Access to this path is not allowed: " + path);
  }
  // The same file is readable by its bare name, so the refusals above come from the spelling and
  // not from the file.
  EXPECT_EQ(read_text_file(paths, "brv-map-skills.txt").value, "skills");
}

// A folder link followed by ".." leaves the folder on disk, though the text still seems to name a file inside it.
TEST_F(TextFilesTest, AFolderLinkAndDotDotReachNothingOutside) {
  // On disk, sub/.. is the parent of the link's target, which is the elsewhere folder. Shortening
  // the text alone would turn sub/../brv-map-room.txt into brv-map-room.txt and hide that. Both
  // folders get the link, so neither lookup can miss it.
  fs::create_directory(elsewhere.path() / "deeper");
  fs::create_directory_symlink(elsewhere.path() / "deeper", working_folder.path() / "sub");
  fs::create_directory_symlink(elsewhere.path() / "deeper", mapper_folder.path() / "sub");
  // Placed exactly where the disk route ends, so a command that followed the link would find this
  // text instead of nothing.
  put_file(elsewhere.path() / "brv-map-room.txt", "secret");
  const std::string room = "sub/../brv-map-room.txt";
  const std::string backup = "sub/../brv-journal-backup.json";
  const std::string refused = "Access to this path is not allowed: ";
  EXPECT_EQ(read_text_file(paths, room).error(), refused + room);
  EXPECT_EQ(read_text_file_tail(paths, room).error(), refused + room);
  EXPECT_EQ(file_signature(paths, room).error(), refused + room);
  EXPECT_EQ(write_text_file(paths, room, "x").error(), refused + room);
  EXPECT_EQ(write_app_file(paths, backup, "x").error(), refused + backup);
  EXPECT_EQ(read_app_file(paths, backup).error(), refused + backup);
  // The refused writes must leave the outside file as it was and, as the next check shows, create
  // no new one beside it.
  EXPECT_EQ(file_text(elsewhere.path() / "brv-map-room.txt"), "secret");
  EXPECT_FALSE(fs::exists(elsewhere.path() / "brv-journal-backup.json"));
}

TEST_F(TextFilesTest, WriteTextFileCreatesNewFilesInTheWorkingFolderLeavingNoTemporaryFile) {
  ASSERT_TRUE(write_text_file(paths, "brv-map-profile.txt", "Time: 0 to 2\n").ok);
  EXPECT_EQ(file_text(working_folder.path() / "brv-map-profile.txt"), "Time: 0 to 2\n");
  // A file that exists in neither folder is created in the working folder, although lookups try
  // the mapper folder first.
  EXPECT_FALSE(fs::exists(mapper_folder.path() / "brv-map-profile.txt"));
  // The second write meets an existing file, so both creating and replacing are covered.
  ASSERT_TRUE(write_text_file(paths, "brv-map-profile.txt", "second").ok);
  EXPECT_EQ(file_text(working_folder.path() / "brv-map-profile.txt"), "second");
  // Counts the folder's entries: one after two writes means that no temporary file stayed behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(working_folder.path()), fs::directory_iterator()), 1);
}

TEST_F(TextFilesTest, TailIsTheLastQuarterMebibyteDecodedLossily) {
  const fs::path room = working_folder.path() / "brv-map-room.txt";
  // Exactly at the limit, so the offset is 0 and the whole file comes back.
  put_file(room, std::string(tail_bytes, 'a'));
  EXPECT_EQ(read_text_file_tail(paths, "brv-map-room.txt").value.get<std::string>().size(), tail_bytes);
  // One byte over the limit gives offset 1, which drops the X.
  put_file(room, "X" + std::string(tail_bytes, 'b'));
  EXPECT_EQ(read_text_file_tail(paths, "brv-map-room.txt").value, std::string(tail_bytes, 'b'));
  // A character cut by the tail's start, and a bad byte inside.
  put_file(room, "\xC3\xA9" + std::string(tail_bytes - 2, 'c') + "\xFF");
  // The file holds 2 + 262142 + 1 = 262145 bytes, so the tail starts at offset 1, on the lone byte
  // A9. That byte and the closing FF each become one U+FFFD.
  EXPECT_EQ(read_text_file_tail(paths, "brv-map-room.txt").value,
            "\xEF\xBF\xBD" + std::string(tail_bytes - 2, 'c') + "\xEF\xBF\xBD");
  // The same file fails when read whole, because of the FF at its end.
  const Outcome whole = read_text_file(paths, "brv-map-room.txt");
  EXPECT_FALSE(whole.ok);
  EXPECT_EQ(whole.error(), "stream did not contain valid UTF-8");
}

TEST_F(TextFilesTest, SignatureIsSizeColonMilliseconds) {
  const fs::path stats = working_folder.path() / "brv-map-stats.txt";
  // An empty file still has a signature, starting with 0, which sets it apart from a missing
  // file's null.
  put_file(stats, "");
  const auto info = file_info(stats);
  ASSERT_TRUE(info);
  EXPECT_EQ(file_signature(paths, "brv-map-stats.txt").value, "0:" + std::to_string(info->modified_ms));
  put_file(stats, "Health = 5 | Health Max = 9\n");
  const std::string sig = file_signature(paths, "brv-map-stats.txt").value;
  // The line written above is 28 bytes long, its newline included.
  EXPECT_EQ(sig.substr(0, sig.find(':')), "28");
  // A time counted in seconds since 1970 would be around 1.7 thousand million and fail this bound,
  // so it checks the unit as well.
  EXPECT_GT(std::stoll(sig.substr(sig.find(':') + 1)), 1'600'000'000'000LL);
}

// The page's poll asks for all five at once; each answer is the one the single command gives.
TEST_F(TextFilesTest, StatusSignaturesNameEveryStatusFileInOneAnswer) {
  put_file(mapper_folder.path() / "brv-map-room.txt", "beside the mapper");
  put_file(working_folder.path() / "brv-map-room.txt", "in the working folder, hidden by the one beside");
  put_file(working_folder.path() / "brv-map-stats.txt", "Health = 5 | Health Max = 9\n");
  // A folder bearing a status file's name stands for an entry that exists but has no signature.
  fs::create_directory(working_folder.path() / "brv-map-skills.txt");
  put_file(working_folder.path() / "brv-map-other.txt", "not a status file");
  const Outcome all = status_file_signatures(paths);
  ASSERT_TRUE(all.ok);
  std::vector<std::string> names;
  for (const auto& [name, signature] : all.value.items()) names.push_back(name);
  // The JSON object keeps its keys in insertion order, so this checks the order of the names as
  // well as their number. It also shows that brv-map-other.txt is left out.
  EXPECT_EQ(names, (std::vector<std::string>(status_file_names.begin(), status_file_names.end())));
  EXPECT_EQ(all.value["brv-map-room.txt"], file_signature(paths, "brv-map-room.txt").value);
  // "beside the mapper" has 17 bytes and the hidden file is longer, so the prefix shows which of
  // the two was measured.
  EXPECT_EQ(all.value["brv-map-room.txt"].get<std::string>().substr(0, 3), "17:");
  EXPECT_EQ(all.value["brv-map-stats.txt"].get<std::string>().substr(0, 3), "28:");
  EXPECT_FALSE(file_signature(paths, "brv-map-skills.txt").ok) << "a folder is no file";
  // The first two files are missing and the third is the folder, whose failure turns into null in
  // the combined answer.
  for (const char* missing : {"brv-map-profile.txt", "brv-map-inventory.txt", "brv-map-skills.txt"}) {
    EXPECT_TRUE(all.value[missing].is_null()) << missing;
  }
}

TEST_F(TextFilesTest, AppFilesLieBesideTheMapper) {
  const Outcome w = write_app_file(paths, "brv-journal-backup.json", "{\"entries\":[]}");
  ASSERT_TRUE(w.ok) << w.value;
  const fs::path backup = mapper_folder.path() / "brv-journal-backup.json";
  EXPECT_EQ(w.value, (Json{{"path", backup.string()}}));
  EXPECT_EQ(read_app_file(paths, "brv-journal-backup.json").value, "{\"entries\":[]}");
  // With the mapper's copy removed, this one must not be picked up instead: app files have no
  // second folder to fall back on.
  put_file(working_folder.path() / "brv-journal-backup.json", "not this one");
  fs::remove(backup);
  EXPECT_TRUE(read_app_file(paths, "brv-journal-backup.json").value.is_null());
}

TEST_F(TextFilesTest, EveryPathOutsideTheKnownFilesIsRefused) {
  put_file(elsewhere.path() / "brv-map-room.txt", "secret");
  put_file(elsewhere.path() / "notes.txt", "secret");
  const std::string outside = (elsewhere.path() / "brv-map-room.txt").string();
  // The list mixes a full path to an existing file, a climb through the parent folder, a system
  // file, unknown and nested names, a known name followed by "..", a name these commands do not
  // serve, and an empty path.
  const std::string refused_paths[] = {
      outside,
      "../" + elsewhere.path().filename().string() + "/brv-map-room.txt",
      "/etc/passwd",
      "notes.txt",
      "sub/brv-map-room.txt",
      "brv-map-room.txt/..",
      "data.dat",
      "",
  };
  for (const std::string& path : refused_paths) {
    // The refusal repeats the path exactly as it was given, even when it is empty.
    const std::string expected = "Access to this path is not allowed: " + path;
    EXPECT_EQ(read_text_file(paths, path).error(), expected);
    EXPECT_EQ(read_text_file_tail(paths, path).error(), expected);
    EXPECT_EQ(file_signature(paths, path).error(), expected);
    EXPECT_EQ(write_text_file(paths, path, "x").error(), expected);
    EXPECT_EQ(read_app_file(paths, path).error(), expected);
    EXPECT_EQ(write_app_file(paths, path, "x").error(), expected);
  }
  EXPECT_EQ(file_text(elsewhere.path() / "brv-map-room.txt"), "secret");
  // The journal backup is an app file only, and data.dat belongs to the encrypted commands.
  EXPECT_FALSE(read_text_file(paths, "brv-journal-backup.json").ok);
  EXPECT_FALSE(write_app_file(paths, "data.dat", "{}").ok);
}

TEST_F(TextFilesTest, WritesAreCappedAsReadsAre) {
  // One byte over the cap, the smallest size that must be refused.
  const std::string too_large(max_write_bytes + 1, 'x');
  put_file(working_folder.path() / "brv-map-room.txt", "kept");
  EXPECT_EQ(write_text_file(paths, "brv-map-room.txt", too_large).error(), "File is too large to write");
  EXPECT_EQ(write_app_file(paths, "brv-journal-backup.json", too_large).error(), "File is too large to write");
  EXPECT_EQ(file_text(working_folder.path() / "brv-map-room.txt"), "kept");
  // Only the kept file is there, so the refused write left no temporary file; the mapper folder
  // must likewise stay empty.
  EXPECT_EQ(std::distance(fs::directory_iterator(working_folder.path()), fs::directory_iterator()), 1);
  EXPECT_TRUE(fs::is_empty(mapper_folder.path()));
  // A file of exactly the cap is accepted and reads back whole, so what can be written can also be
  // read.
  const std::string largest(max_write_bytes, 'y');
  ASSERT_TRUE(write_text_file(paths, "brv-map-room.txt", largest).ok);
  EXPECT_EQ(read_text_file(paths, "brv-map-room.txt").value, largest);
}

TEST_F(TextFilesTest, OnlyRegularFilesAreReadOrReplaced) {
  // The link is made before its target exists, which create_symlink permits; the target is written
  // on the next line.
  fs::create_symlink(elsewhere.path() / "notes.txt", working_folder.path() / "brv-map-room.txt");
  put_file(elsewhere.path() / "notes.txt", "secret");
  EXPECT_EQ(read_text_file(paths, "brv-map-room.txt").error(), "Not a regular file");
  EXPECT_EQ(read_text_file_tail(paths, "brv-map-room.txt").error(), "Not a regular file");
  EXPECT_EQ(file_signature(paths, "brv-map-room.txt").error(), "Not a regular file");
  EXPECT_FALSE(write_text_file(paths, "brv-map-room.txt", "x").ok);
  // The target's unchanged text shows that the refused write did not go through the link.
  EXPECT_EQ(file_text(elsewhere.path() / "notes.txt"), "secret");
  // A folder in the backup's place must be an error, not the null that a missing backup gives.
  fs::create_directory(mapper_folder.path() / "brv-journal-backup.json");
  EXPECT_FALSE(read_app_file(paths, "brv-journal-backup.json").ok);
}

}  // namespace
}  // namespace mapper
