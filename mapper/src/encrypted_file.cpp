// AES-256-GCM over the app-path rule; reading checks the envelope step by step and never writes.
#include "encrypted_file.h"

#include <cstdlib>
#include <memory>
#include <set>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "base64.h"
#include "file_io.h"
#include "text_files.h"
#include "utf8.h"

namespace mapper {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {

// Stores text as a JSON envelope holding a version, a random nonce and AES-256-GCM ciphertext with
// its tag, the last two in base64. Writing derives the key, makes sure any present file can be
// read with it, then seals the content and replaces the file. Reading goes the other way and stops
// at the first check that fails, each stage having its own error text. Both take the path through
// app_file first, and the writer relies on the reader to decide whether a file may be replaced.
constexpr std::size_t key_text_length = 40;
// Twelve bytes is the standard nonce size for GCM; the reader refuses other lengths.
constexpr std::size_t nonce_length = 12;
// The full GCM tag, kept at the end of the ciphertext.
constexpr std::size_t tag_length = 16;

constexpr std::string_view cannot_init = "Could not initialize application data encryption.";
constexpr std::string_view cannot_encrypt = "Could not encrypt application data.";
constexpr std::string_view cannot_parse = "The encrypted application data file could not be parsed.";
constexpr std::string_view bad_version = "The encrypted application data file uses an unsupported version.";
constexpr std::string_view bad_nonce = "The encrypted application data file has an invalid nonce.";
constexpr std::string_view bad_contents = "The encrypted application data file has invalid contents.";
constexpr std::string_view cannot_decrypt = "The encrypted application data file could not be decrypted.";
constexpr std::string_view not_text = "The decrypted application data was not valid text.";

// Lets seal and open_sealed return early at any failed step without leaking the context.
struct CipherFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

const unsigned char* bytes_of(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* bytes_of(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

// Returns the ciphertext followed by the tag, so 5 bytes of text give 21 bytes. Lengths go to
// OpenSSL as int, so the caller must keep the content within that range.
std::optional<std::string> seal(std::string_view key, std::string_view nonce, std::string_view plain) {
  Cipher c(EVP_CIPHER_CTX_new());
  if (!c) return std::nullopt;
  std::string out(plain.size() + tag_length, '\0');
  int len = 0;
  int total = 0;
  // The cipher is chosen first without key or nonce, because the nonce length has to be set before
  // the nonce itself is given in the second init call.
  if (EVP_EncryptInit_ex(c.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1) return std::nullopt;
  if (EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) != 1)
    return std::nullopt;
  if (EVP_EncryptInit_ex(c.get(), nullptr, nullptr, bytes_of(key), bytes_of(nonce)) != 1) return std::nullopt;
  // Empty content skips the update call, leaving the tag as the whole result.
  if (!plain.empty()) {
    if (EVP_EncryptUpdate(c.get(), bytes_of(out), &len, bytes_of(plain), static_cast<int>(plain.size())) != 1)
      return std::nullopt;
    total = len;
  }
  // GCM has no padding, so this step adds no bytes, but it must run before the tag can be fetched.
  if (EVP_EncryptFinal_ex(c.get(), bytes_of(out) + total, &len) != 1) return std::nullopt;
  total += len;
  if (EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tag_length), bytes_of(out) + total) != 1)
    return std::nullopt;
  out.resize(static_cast<std::size_t>(total) + tag_length);
  return out;
}

// Splits off the last 16 bytes as the tag and decrypts the rest. Exactly 16 bytes is valid and
// gives empty text; fewer cannot hold a tag.
std::optional<std::string> open_sealed(std::string_view key, std::string_view nonce, std::string_view sealed) {
  if (sealed.size() < tag_length) return std::nullopt;
  const std::string_view body = sealed.substr(0, sealed.size() - tag_length);
  // A copy, because the control call below takes a pointer to writable memory.
  std::string tag(sealed.substr(sealed.size() - tag_length));
  Cipher c(EVP_CIPHER_CTX_new());
  if (!c) return std::nullopt;
  std::string out(body.size(), '\0');
  int len = 0;
  int total = 0;
  if (EVP_DecryptInit_ex(c.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1) return std::nullopt;
  if (EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) != 1)
    return std::nullopt;
  if (EVP_DecryptInit_ex(c.get(), nullptr, nullptr, bytes_of(key), bytes_of(nonce)) != 1) return std::nullopt;
  if (!body.empty()) {
    if (EVP_DecryptUpdate(c.get(), bytes_of(out), &len, bytes_of(body), static_cast<int>(body.size())) != 1)
      return std::nullopt;
    total = len;
  }
  // The expected tag has to be in place before the final call, which compares it.
  if (EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tag_length), tag.data()) != 1)
    return std::nullopt;
  // Until this succeeds the decrypted bytes are unproven. With a wrong key, nonce or tag it fails,
  // and out is dropped without reaching the caller.
  if (EVP_DecryptFinal_ex(c.get(), bytes_of(out) + total, &len) != 1) return std::nullopt;
  out.resize(static_cast<std::size_t>(total + len));
  return out;
}

// Holds the values as raw JSON, so that wrong types are judged in envelope_types_fit and not while
// picking the fields out.
struct Envelope {
  json version;
  json nonce;
  json ciphertext;
};

bool envelope_key(const std::string& key) { return key == "version" || key == "nonce" || key == "ciphertext"; }

// The three keys in any order and none of them twice; other keys are ignored, repeated or not.
// The three values may also come as an array.
std::optional<Envelope> parse_envelope(const std::string& text) {
  // The parsed object keeps one value per key, so a repeat can only be noticed while parsing.
  std::set<std::string> seen;
  bool repeated = false;
  json::parser_callback_t watch = [&](int depth, json::parse_event_t event, json& parsed) {
    // Depth 1 means a key of the outermost object. A "version" inside some ignored nested value is
    // deeper and does not count as a repeat.
    if (event != json::parse_event_t::key || depth != 1) return true;
    const std::string key = parsed.get<std::string>();
    if (envelope_key(key) && !seen.insert(key).second) repeated = true;
    return true;
  };
  json doc;
  try {
    // The whole text must be one JSON document: trailing spaces pass, but a second {} after it
    // throws.
    doc = json::parse(text, watch);
  } catch (const json::exception&) {
    return std::nullopt;
  }
  if (repeated) return std::nullopt;
  // In array form the order is fixed: version, nonce, ciphertext.
  if (doc.is_array() && doc.size() == 3) return Envelope{doc[0], doc[1], doc[2]};
  if (!doc.is_object() || !doc.contains("version") || !doc.contains("nonce") || !doc.contains("ciphertext")) {
    return std::nullopt;
  }
  return Envelope{doc["version"], doc["nonce"], doc["ciphertext"]};
}

// The version must be a whole number that fits one byte. So 256 or 1.5 is a parse error, while 2
// passes here and is refused later as an unsupported version.
bool envelope_types_fit(const Envelope& e) {
  if (!e.nonce.is_string() || !e.ciphertext.is_string() || !e.version.is_number_integer()) return false;
  // Compared as unsigned, since a value beyond the signed 64-bit range could turn negative in the
  // conversion below.
  if (e.version.is_number_unsigned()) return e.version.get<std::uint64_t>() <= 255;
  const auto v = e.version.get<std::int64_t>();
  return v >= 0 && v <= 255;
}

}  // namespace

std::string data_key_text_from_environment() {
  const char* set = std::getenv(data_key_variable);
  // A variable that is set but empty counts as not set.
  return set && *set ? std::string(set) : std::string(default_data_key_text);
}

std::optional<std::string> init_app_file_cipher(std::string_view key_text) {
  if (key_text.size() != key_text_length) return std::nullopt;
  for (char ch : key_text) {
    // Without this, 40 bytes could be fewer than 40 characters, because UTF-8 uses several bytes
    // for anything beyond ASCII.
    if (static_cast<unsigned char>(ch) >= 0x80) return std::nullopt;
  }
  // Hashing turns the 40 characters into the 32 bytes that AES-256 takes as its key.
  std::string key(SHA256_DIGEST_LENGTH, '\0');
  if (!SHA256(bytes_of(key_text), key_text.size(), bytes_of(key))) return std::nullopt;
  return key;
}

// Base64 has no characters that need escaping in JSON, so plain joining is enough. A 12-byte nonce
// becomes 16 characters.
std::string envelope_text(std::string_view nonce, std::string_view sealed) {
  return "{\n  \"version\": 1,\n  \"nonce\": \"" + base64_encode(nonce) + "\",\n  \"ciphertext\": \"" +
         base64_encode(sealed) + "\"\n}";
}

Outcome write_encrypted_app_file(const AppPaths& paths, std::string_view key_text, std::string_view path,
                                 std::string_view content) {
  const auto found = app_file(paths, path, FileKind::encrypted_data);
  if (!found) return refused_path(path);
  const fs::path& resolved = *found;
  if (content.size() > max_write_bytes) return Outcome::failure(std::string(too_large_to_write));
  if (auto e = create_parent_folders(resolved)) return Outcome::failure(e->text);
  // Checked before the present file is read, so an unusable key text gets its own error even when
  // no file exists.
  const auto key = init_app_file_cipher(key_text);
  if (!key) return Outcome::failure(std::string(cannot_init));
  // A file that does not read back (another key, damage) is kept for the user, not replaced.
  const Outcome existing = read_encrypted_app_file(paths, key_text, path);
  // A missing file reads as success with a null value, so a first write passes this check.
  if (!existing.ok) {
    return Outcome::failure("The existing encrypted application data file was left unchanged: " + existing.error());
  }
  // Each write needs a new nonce: using one twice under the same key breaks GCM's protection.
  std::string nonce(nonce_length, '\0');
  if (RAND_bytes(bytes_of(nonce), static_cast<int>(nonce.size())) != 1)
    return Outcome::failure(std::string(cannot_encrypt));
  const auto sealed = seal(*key, nonce, content);
  if (!sealed) return Outcome::failure(std::string(cannot_encrypt));
  // The envelope is a third larger than the content: one the reader would refuse is never written.
  const std::string envelope = envelope_text(nonce, *sealed);
  if (envelope.size() > max_read_bytes) return Outcome::failure(std::string(too_large_to_write));
  // Mode 0600 lets only the owner read and write the file.
  if (auto e = replace_file(resolved, envelope, 0600)) return Outcome::failure(e->text);
  return Outcome::success(Json{{"path", resolved.string()}});
}

// Checks in order: path, file, envelope shape, version, nonce, ciphertext encoding, key, tag,
// text. The first failure decides the error, so a change of order changes what users see for files
// with several faults.
Outcome read_encrypted_app_file(const AppPaths& paths, std::string_view key_text, std::string_view path) {
  const auto found = app_file(paths, path, FileKind::encrypted_data);
  if (!found) return refused_path(path);
  const fs::path& resolved = *found;
  Outcome whole = read_whole_text(resolved);
  // Passes on a read error, or the null that stands for a missing file. Neither depends on the key
  // text, which is looked at further down.
  if (!whole.ok || whole.value.is_null()) return whole;
  const auto envelope = parse_envelope(whole.value.get<std::string>());
  if (!envelope || !envelope_types_fit(*envelope)) return Outcome::failure(std::string(cannot_parse));
  if (envelope->version.get<std::int64_t>() != 1) return Outcome::failure(std::string(bad_version));
  const auto nonce = base64_decode(envelope->nonce.get<std::string>());
  if (!nonce || nonce->size() != nonce_length) return Outcome::failure(std::string(bad_nonce));
  const auto sealed = base64_decode(envelope->ciphertext.get<std::string>());
  if (!sealed) return Outcome::failure(std::string(bad_contents));
  const auto key = init_app_file_cipher(key_text);
  if (!key) return Outcome::failure(std::string(cannot_init));
  auto plain = open_sealed(*key, *nonce, *sealed);
  // A wrong key, altered bytes and data too short for a tag all end in this one error.
  if (!plain) return Outcome::failure(std::string(cannot_decrypt));
  // A matching tag proves that the bytes are unchanged, not that they are text.
  if (!is_valid_utf8(*plain)) return Outcome::failure(std::string(not_text));
  return Outcome::success(std::move(*plain));
}

}  // namespace mapper
