// The encrypted application file: round trips, each refusal in its order, and files that are never replaced.
#include "encrypted_file.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "base64.h"
#include "file_io.h"
#include "testing/file_helpers.h"
#include "testing/temp_folder.h"

namespace mapper {
namespace {
using testing::file_text;
using testing::put_file;

// Runs the real writer and reader on data.dat in a temporary mapper folder and looks at the file
// between the steps. Good envelopes come from the writer itself; the tests then take them apart,
// damage one piece and put them back by hand. Besides the round trips they pin down which error
// wins when several apply, and that a refused read or write leaves the file as it was.
constexpr std::string_view key = default_data_key_text;

class EncryptedFileTest : public ::testing::Test {
 protected:
  testing::TempFolder mapper_folder;
  testing::TempFolder working_folder;
  // paths and data are built from the two folders, so they have to be declared after them.
  AppPaths paths{mapper_folder.path(), working_folder.path()};
  std::filesystem::path data = mapper_folder.path() / "data.dat";

  Outcome write(std::string_view content) { return write_encrypted_app_file(paths, key, "data.dat", content); }
  Outcome read() { return read_encrypted_app_file(paths, key, "data.dat"); }

  // A good envelope's nonce and ciphertext texts.
  std::pair<std::string, std::string> good_fields(std::string_view content) {
    // Gets real fields by writing data.dat, so the file exists afterwards; tests that use the
    // fields then overwrite it with put_file.
    EXPECT_TRUE(write(content).ok);
    const auto doc = nlohmann::json::parse(file_text(data));
    return {doc["nonce"].get<std::string>(), doc["ciphertext"].get<std::string>()};
  }
};

TEST_F(EncryptedFileTest, RoundTripsWithAFreshNonceEachTime) {
  const Outcome first = write("{\"kills\":{\"rat\":3},\"note\":\"caf\xC3\xA9\"}");
  ASSERT_TRUE(first.ok) << first.value;
  EXPECT_EQ(first.value, (Json{{"path", data.string()}}));
  const std::string first_file = file_text(data);
  EXPECT_EQ(read().value, "{\"kills\":{\"rat\":3},\"note\":\"caf\xC3\xA9\"}");

  ASSERT_TRUE(write("{\"kills\":{\"rat\":3},\"note\":\"caf\xC3\xA9\"}").ok);
  // The content is the same both times, so the files differ because of the random nonce and what
  // it does to the ciphertext and tag.
  EXPECT_NE(file_text(data), first_file);
  EXPECT_EQ(read().value, "{\"kills\":{\"rat\":3},\"note\":\"caf\xC3\xA9\"}");
}

TEST_F(EncryptedFileTest, WritesTheFiveLineEnvelope) {
  ASSERT_TRUE(write("").ok);
  const std::string text = file_text(data);
  const auto doc = nlohmann::json::parse(text);
  const std::string nonce = doc["nonce"];
  const std::string sealed = doc["ciphertext"];
  // Base64 turns 3 bytes into 4 characters, rounding up: the 12-byte nonce takes 16 and a bare
  // 16-byte tag takes 24.
  EXPECT_EQ(nonce.size(), 16u);
  EXPECT_EQ(sealed.size(), 24u);  // only the tag
  EXPECT_EQ(text, "{\n  \"version\": 1,\n  \"nonce\": \"" + nonce + "\",\n  \"ciphertext\": \"" + sealed + "\"\n}");
  EXPECT_EQ(read().value, "");
}

TEST_F(EncryptedFileTest, MissingFileReadsAsNothing) {
  const Outcome r = read();
  EXPECT_TRUE(r.ok);
  // Success with null, not an error. The writer depends on this to create the file the first time.
  EXPECT_TRUE(r.value.is_null());
}

TEST_F(EncryptedFileTest, EachDamageGetsItsOwnTextInCheckingOrder) {
  auto [nonce, sealed] = good_fields("secret");
  // Valid base64, but it decodes to 16 bytes instead of 12, so it is the length check that refuses
  // it.
  const std::string nonce16 = base64_encode(std::string(16, 'n'));
  std::string flipped = sealed;
  // Swaps one character for another base64 letter. The text still decodes, so the damage has to be
  // found by the tag check.
  flipped[3] = flipped[3] == 'A' ? 'B' : 'A';
  std::string other_nonce = nonce;
  other_nonce[0] = other_nonce[0] == 'A' ? 'B' : 'A';
  // Puts the version in unquoted, so a case can pass a string, a fraction or a negative number as
  // raw JSON.
  auto env = [](std::string_view version, std::string_view n, std::string_view c) {
    return "{\"version\": " + std::string(version) + ", \"nonce\": \"" + std::string(n) + "\", \"ciphertext\": \"" +
           std::string(c) + "\"}";
  };
  // Spelled out again because the constants in the source file are private to it; a changed
  // wording there makes this test fail.
  const std::string parse = "The encrypted application data file could not be parsed.";
  const std::string version = "The encrypted application data file uses an unsupported version.";
  const std::string bad_nonce = "The encrypted application data file has an invalid nonce.";
  const std::string contents = "The encrypted application data file has invalid contents.";
  const std::string decrypt = "The encrypted application data file could not be decrypted.";
  struct Case {
    std::string file;
    std::string error;
  };
  // Version 256 does not fit a byte and counts as unparsable, while 2 fits and gets the version
  // error. The "\\n" pieces are JSON escapes that become real line breaks after parsing, and
  // base64 with a line break in it is refused. "short" decodes to 5 bytes, fewer than a tag needs.
  const Case cases[] = {
      {"not json at all", parse},
      {"{\"version\": 1, \"nonce\": \"" + nonce + "\"}", parse},
      {"{\"version\": 1, \"nonce\": \"" + nonce + "\", \"nonce\": \"" + nonce + "\", \"ciphertext\": \"" + sealed +
           "\"}",
       parse},
      {env("\"1\"", nonce, sealed), parse},
      {env("1.5", nonce, sealed), parse},
      {env("-1", nonce, sealed), parse},
      {env("256", nonce, sealed), parse},
      {"{\"version\": 1, \"nonce\": 5, \"ciphertext\": \"" + sealed + "\"}", parse},
      {env("1", nonce, sealed) + "{}", parse},
      {env("2", "!!", "!!"), version},  // the version is checked before the nonce
      {env("1", nonce16, sealed), bad_nonce},
      {env("1", "", sealed), bad_nonce},
      {env("1", nonce.substr(0, 8) + "\\n" + nonce.substr(8), sealed), bad_nonce},
      {env("1", nonce16, "abc"), bad_nonce},  // the nonce is checked before the contents
      {env("1", nonce, "abc"), contents},
      {env("1", nonce, sealed + "\\n"), contents},
      {env("1", nonce, base64_encode("short")), decrypt},
      {env("1", nonce, flipped), decrypt},
      {env("1", other_nonce, sealed), decrypt},
  };
  for (const Case& c : cases) {
    put_file(data, c.file);
    const Outcome r = read();
    EXPECT_FALSE(r.ok) << c.file;
    EXPECT_EQ(r.error(), c.error) << c.file;
    EXPECT_EQ(file_text(data), c.file) << "reading never changes the file";
  }
}

TEST_F(EncryptedFileTest, AcceptsOtherKeyOrdersExtraKeysAndTrailingSpace) {
  auto [nonce, sealed] = good_fields("hello");
  put_file(data, "  {\"ciphertext\": \"" + sealed + "\", \"comment\": {\"a\": [1]}, \"version\": 1, \"nonce\": \"" +
                     nonce + "\"}\n \n");
  EXPECT_EQ(read().value, "hello");
  // The array form carries no keys, so the order of the values alone gives their meaning.
  put_file(data, "[1, \"" + nonce + "\", \"" + sealed + "\"]");
  EXPECT_EQ(read().value, "hello");
  // An ignored key may come twice; only the three envelope keys must be single.
  put_file(data, "{\"comment\": 1, \"version\": 1, \"comment\": 2, \"nonce\": \"" + nonce + "\", \"ciphertext\": \"" +
                     sealed + "\"}");
  EXPECT_EQ(read().value, "hello");
}

TEST_F(EncryptedFileTest, TextChecksOnBothSidesOfTheCipher) {
  // Byte 0xFF cannot occur in UTF-8, so the file fails before any decryption.
  put_file(data, "{\"version\": 1, \"x\": \"\xFF\"}");
  EXPECT_FALSE(read().ok);
  // The writer refuses to replace a file it cannot read, so the broken one has to go before the
  // next write.
  std::filesystem::remove(data);
  // The writer takes the bytes as they are. Decryption then succeeds, and the reader's check on
  // the plain text is what reports them.
  ASSERT_TRUE(write("bad \xFF bytes").ok);
  EXPECT_EQ(read().error(), "The decrypted application data was not valid text.");
}

TEST_F(EncryptedFileTest, AnotherKeyCannotReadTheFileAndDoesNotReplaceIt) {
  ASSERT_TRUE(write("mine").ok);
  const std::string before = file_text(data);
  // Also 40 ASCII characters, so it makes a usable key, and the failure comes from the tag and not
  // from the key text.
  const std::string other_key = "0123456789012345678901234567890123456789";
  EXPECT_EQ(read_encrypted_app_file(paths, other_key, "data.dat").error(),
            "The encrypted application data file could not be decrypted.");
  const Outcome blank = write_encrypted_app_file(paths, other_key, "data.dat", "{}");
  EXPECT_FALSE(blank.ok);
  EXPECT_EQ(file_text(data), before);
  // Reading with the first key again proves that the refused write did no harm.
  EXPECT_EQ(read().value, "mine");
}

TEST_F(EncryptedFileTest, DamagedFileIsNeverOverwrittenByABlankState) {
  put_file(data, "{\"version\": 1, \"nonce\": \"tr");  // cut short
  const Outcome w = write("{}");
  EXPECT_FALSE(w.ok);
  // The writer puts its own "left unchanged" sentence in front of the reader's error, so the test
  // searches for the inner part.
  EXPECT_NE(w.error().find("could not be parsed"), std::string::npos) << w.error();
  EXPECT_EQ(file_text(data), "{\"version\": 1, \"nonce\": \"tr");
}

TEST_F(EncryptedFileTest, KeyTextMustBeFortyAsciiCharacters) {
  EXPECT_TRUE(init_app_file_cipher(key).has_value());
  EXPECT_EQ(init_app_file_cipher(key)->size(), 32u);
  EXPECT_FALSE(init_app_file_cipher("short").has_value());
  // No data.dat exists here, so the error comes from the writer's own key check and not from
  // reading a present file.
  EXPECT_EQ(write_encrypted_app_file(paths, "short", "data.dat", "x").error(),
            "Could not initialize application data encryption.");
}

// The environment belongs to the whole process, so the variable is cleared at the start and again
// at the end to keep it from other tests.
TEST_F(EncryptedFileTest, KeyTextComesFromTheEnvironmentWithTheDefaultOtherwise) {
  ::unsetenv(data_key_variable);
  EXPECT_EQ(data_key_text_from_environment(), default_data_key_text);
  ::setenv(data_key_variable, "0123456789012345678901234567890123456789", 1);
  EXPECT_EQ(data_key_text_from_environment(), "0123456789012345678901234567890123456789");
  ::unsetenv(data_key_variable);
}

// The envelope is a third larger than its content: one too large to read back is never written.
TEST_F(EncryptedFileTest, ContentWhoseFileCouldNotBeReadBackIsRefused) {
  ASSERT_TRUE(write("{}").ok);
  const std::string before = file_text(data);
  // Base64 adds a third, so four fifths of the read cap grows to 16/15 of it, too much to read
  // back.
  EXPECT_EQ(write(std::string(max_read_bytes * 4 / 5, 'a')).error(), "File is too large to write");
  EXPECT_EQ(write(std::string(max_write_bytes + 1, 'a')).error(), "File is too large to write");
  EXPECT_EQ(file_text(data), before);
  // Two thirds of the read cap grows to 8/9 of it, which leaves room for the rest of the envelope.
  const std::string largest(max_read_bytes * 2 / 3, 'b');
  ASSERT_TRUE(write(largest).ok);
  EXPECT_EQ(read().value, largest);
}

TEST_F(EncryptedFileTest, OnlyDataDatBesideTheMapper) {
  testing::TempFolder elsewhere;
  std::filesystem::create_directory(elsewhere.path() / "deeper");
  // The link leads to a folder elsewhere, so link/../data.dat looks like the mapper's own data.dat
  // as text, but the file system resolves it to a file in elsewhere.
  std::filesystem::create_directory_symlink(elsewhere.path() / "deeper", mapper_folder.path() / "link");
  const std::string full = data.string();
  // Even the full path of the right file is refused; the plain name is the accepted form.
  for (std::string_view path : {"other.dat", "../data.dat", "/tmp/data.dat", "sub/data.dat", "brv-map-room.txt",
                                "link/../data.dat", full.c_str()}) {
    const Outcome w = write_encrypted_app_file(paths, key, path, "x");
    EXPECT_FALSE(w.ok) << path;
    EXPECT_EQ(w.error(), "Access to this path is not allowed: " + std::string(path));
    EXPECT_FALSE(read_encrypted_app_file(paths, key, path).ok) << path;
  }
  // Both places are checked, since link/../data.dat could have ended up in either, depending on
  // how the path was resolved.
  EXPECT_FALSE(std::filesystem::exists(elsewhere.path() / "data.dat"));
  EXPECT_FALSE(std::filesystem::exists(data));
}

}  // namespace
}  // namespace mapper
