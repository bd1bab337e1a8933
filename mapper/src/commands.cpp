// One row per command: its name and the routine that reads its arguments by key and runs its body.
#include "commands.h"

#include <array>
#include <cstdint>
#include <optional>

#include "encrypted_file.h"
#include "text_files.h"

namespace mapper {
using nlohmann::json;
namespace {

// Looks a command up by name in a fixed table and runs its row, which pulls typed arguments out of
// the JSON object and passes them to the body. A getter that meets a missing or unfit value throws
// ArgumentError with the key and the reason, and dispatch_command adds the command name to make
// the error text. Each row reads its arguments before it calls the body, so an argument error
// leaves the body unrun.
struct ArgumentError {
  std::string key;
  std::string reason;
};

// Reads keys of one call's argument object; anything but an object counts as no keys at all.
class Args {
 public:
  // Both branches are lvalues, so raw_ refers to the caller's object or to the static empty one
  // without a copy. The caller's JSON must therefore outlive this Args.
  explicit Args(const json& raw) : raw_(raw.is_object() ? raw : empty()) {}

  std::string text(std::string_view key) const {
    const json* v = find(key);
    if (!v) throw ArgumentError{std::string(key), "missing required key"};
    return as_text(key, *v);
  }
  // A missing key and an explicit null both mean "not given". The required getter text() differs:
  // a null there is refused as "expected a string".
  std::optional<std::string> optional_text(std::string_view key) const {
    const json* v = find(key);
    if (!v || v->is_null()) return std::nullopt;
    return as_text(key, *v);
  }
  std::uint16_t number(std::string_view key) const {
    const json* v = find(key);
    if (!v) throw ArgumentError{std::string(key), "missing required key"};
    return as_number(key, *v);
  }
  std::optional<std::uint16_t> optional_number(std::string_view key) const {
    const json* v = find(key);
    if (!v || v->is_null()) return std::nullopt;
    return as_number(key, *v);
  }

 private:
  // A static object, because raw_ keeps a reference to it after the constructor returns.
  static const json& empty() {
    static const json e = json::object();
    return e;
  }
  const json* find(std::string_view key) const {
    const auto it = raw_.find(key);
    return it == raw_.end() ? nullptr : &*it;
  }
  static std::string as_text(std::string_view key, const json& v) {
    if (!v.is_string()) throw ArgumentError{std::string(key), "expected a string"};
    return v.get<std::string>();
  }
  // A JSON integer may be held as signed or unsigned, so each form gets its own range check: 70000
  // and -1 fail on range, while 1.5 fails because it is not an integer at all. Without the check
  // the final cast would wrap, turning 70000 into 4464.
  static std::uint16_t as_number(std::string_view key, const json& v) {
    const bool fits = v.is_number_unsigned()
                          ? v.get<std::uint64_t>() <= 65535
                          : v.is_number_integer() && v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() <= 65535;
    if (!fits) throw ArgumentError{std::string(key), "expected a whole number from 0 to 65535"};
    return static_cast<std::uint16_t>(v.get<std::uint64_t>());
  }

  const json& raw_;
};

using Body = Outcome (*)(CommandContext&, const Args&);

struct CommandRow {
  std::string_view name;
  Body run;
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. The array size must be changed along with the rows.
constexpr std::array<CommandRow, 13> commands = {{
    {"read_text_file", [](CommandContext& c, const Args& a) { return read_text_file(c.paths, a.text("path")); }},
    {"read_text_file_tail",
     [](CommandContext& c, const Args& a) { return read_text_file_tail(c.paths, a.text("path")); }},
    {"write_text_file",
     [](CommandContext& c, const Args& a) {
       // C++ leaves the order of evaluating function arguments open. Reading path into a local
       // first fixes which key is reported when both are missing; the other two-argument rows do
       // the same.
       const std::string path = a.text("path");
       return write_text_file(c.paths, path, a.text("content"));
     }},
    {"write_app_file",
     [](CommandContext& c, const Args& a) {
       const std::string path = a.text("path");
       return write_app_file(c.paths, path, a.text("content"));
     }},
    {"read_app_file", [](CommandContext& c, const Args& a) { return read_app_file(c.paths, a.text("path")); }},
    {"write_encrypted_app_file",
     [](CommandContext& c, const Args& a) {
       const std::string path = a.text("path");
       return write_encrypted_app_file(c.paths, c.data_key_text, path, a.text("content"));
     }},
    {"read_encrypted_app_file",
     [](CommandContext& c, const Args& a) {
       return read_encrypted_app_file(c.paths, c.data_key_text, a.text("path"));
     }},
    {"file_signature", [](CommandContext& c, const Args& a) { return file_signature(c.paths, a.text("path")); }},
    {"status_file_signatures", [](CommandContext& c, const Args&) { return status_file_signatures(c.paths); }},
    {"start_game",
     [](CommandContext& c, const Args& a) {
       // All three settings are optional here; start_game receives the gaps as empty optionals.
       StartRequest request;
       request.cols = a.optional_number("cols");
       request.rows = a.optional_number("rows");
       request.path = a.optional_text("path");
       return start_game(c.paths, c.session, c.emit, request);
     }},
    {"write_game_input", [](CommandContext& c, const Args& a) { return write_game_input(c.session, a.text("input")); }},
    {"resize_game_terminal",
     [](CommandContext& c, const Args& a) {
       const std::uint16_t cols = a.number("cols");
       return resize_game_terminal(c.session, cols, a.number("rows"));
     }},
    {"stop_game", [](CommandContext& c, const Args&) { return stop_game(c.session, c.emit); }},
}};

}  // namespace

Outcome dispatch_command(CommandContext& context, std::string_view name, const json& args) {
  for (const CommandRow& row : commands) {
    if (row.name != name) continue;
    try {
      // The temporary Args lives until the call has finished, so the reference it hands to the row
      // stays valid throughout.
      return row.run(context, Args(args));
    } catch (const ArgumentError& e) {
      // ArgumentError does not derive from std::exception, so the handler below would not catch
      // it.
      return Outcome::failure("invalid args `" + e.key + "` for command `" + std::string(name) + "`: " + e.reason);
    } catch (const std::exception& e) {
      return Outcome::failure(e.what());  // a fault in a body answers the call; it never reaches the window
    }
  }
  return Outcome::failure("command " + std::string(name) + " not found");
}

}  // namespace mapper
