// Build tool: turns every file of the front end's build folder into the program's asset table source.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Walks a folder, writes each file's bytes out as a C++ array and follows them with a table of URL
// path, MIME type, data pointer and size. table_source builds the whole text in memory, using
// mime_of and quoted for the table's strings. main then compares it with the present output and
// writes only when they differ. The text must therefore come out the same for the same input,
// which is why the files are sorted.
struct MimeRow {
  std::string_view extension;
  std::string_view mime;
};

// Extensions are lower case with their dot, the form mime_of compares against.
constexpr MimeRow mime_rows[] = {
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".json", "application/json"},
    {".map", "application/json"},
    {".txt", "text/plain; charset=utf-8"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".gif", "image/gif"},
    {".webp", "image/webp"},
    {".ico", "image/x-icon"},
    {".woff", "font/woff"},
    {".woff2", "font/woff2"},
    {".ttf", "font/ttf"},
    {".otf", "font/otf"},
    {".webm", "video/webm"},
    {".weba", "audio/webm"},
    {".mp3", "audio/mpeg"},
    {".ogg", "audio/ogg"},
    {".wav", "audio/wav"},
    {".wasm", "application/wasm"},
};

std::string_view mime_of(const fs::path& p) {
  std::string ext = p.extension().string();
  // tolower is undefined for negative values, which a plain char above 0x7F can be; hence the
  // unsigned char parameter. LOGO.PNG is thus looked up as .png.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const MimeRow& row : mime_rows) {
    if (row.extension == ext) return row.mime;
  }
  return "application/octet-stream";
}

std::string quoted(std::string_view s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char buf[8];
      // An octal escape ends after three digits, so a digit that follows in the text is not
      // swallowed: byte 0xC3 and then "1" becomes \3031 and reads back as two characters. A hex
      // escape would run on.
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string table_source(const fs::path& root) {
  std::vector<std::pair<std::string, fs::path>> files;
  // A folder that does not exist gives an empty table, not an error.
  if (fs::is_directory(root)) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file()) continue;
      // For root dist, the file dist/js/app.js is listed as /js/app.js; generic_string gives
      // forward slashes on every platform.
      files.emplace_back("/" + fs::relative(entry.path(), root).generic_string(), entry.path());
    }
  }
  // Directory iteration has no fixed order. The index after sorting also names the arrays, so
  // asset_3 belongs to files[3].
  std::sort(files.begin(), files.end());
  std::ostringstream out;
  out << "// Generated at build time from the front end's build folder.\n#include \"assets.h\"\n\nnamespace mapper {\nnamespace {\n";
  std::vector<std::size_t> sizes;
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::ifstream in(files[i].second, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    sizes.push_back(bytes.size());
    // An array of unknown bound cannot have an empty initializer, so an empty file gets no array;
    // its table row holds nullptr and size 0.
    if (bytes.empty()) continue;
    out << "const unsigned char asset_" << i << "[] = {";
    for (std::size_t k = 0; k < bytes.size(); ++k) {
      if (k % 24 == 0) out << "\n";
      // Going through unsigned char keeps byte 0xFF as 255, and unsigned makes the stream print a
      // number, not a character.
      out << static_cast<unsigned>(static_cast<unsigned char>(bytes[k])) << ",";
    }
    out << "\n};\n";
  }
  out << "const EmbeddedAsset entries[] = {\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    out << "    {" << quoted(files[i].first) << ", " << quoted(mime_of(files[i].second)) << ", "
        << (sizes[i] ? "asset_" + std::to_string(i) : std::string("nullptr")) << ", " << sizes[i] << "},\n";
  }
  // Keeps the entries array valid when there are no files. The count written below is still 0, so
  // this row is not part of the table.
  if (files.empty()) out << "    {\"\", \"\", nullptr, 0},\n";
  out << "};\n}  // namespace\n\nAssetTable embedded_asset_table() { return {entries, " << files.size()
      << "}; }\n\n}  // namespace mapper\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: embed_assets DIST_FOLDER OUTPUT.cpp\n";
    return 2;
  }
  const std::string source = table_source(argv[1]);
  std::ifstream old(argv[2], std::ios::binary);
  // An output file that does not exist reads as empty. The generated source has at least its
  // header, so the two differ and the file gets written.
  const std::string before((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
  if (before == source) return 0;  // unchanged: keep the timestamp, skip the recompile
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << source;
  return out ? 0 : 1;
}
