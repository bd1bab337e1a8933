// Reading a message from the page into one call and its answer, with caps on its size and nesting.
#include "bridge_message.h"

#include <string>

namespace mapper {
using nlohmann::json;
namespace {

constexpr std::string_view too_large = "invalid message: too large";
constexpr std::string_view too_deep = "invalid message: nested too deeply";
constexpr std::string_view not_json = "invalid message: not valid JSON";
constexpr std::string_view id_not_a_number = "invalid message: the id must be a number";

// Safe integers of the page's numbers: at most 15 digits.
constexpr std::size_t max_id_digits = 15;

bool is_json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The id of a message that cannot be read whole, only when it opens as the page writes it, {"id":<digits>,
// and the digits are surely complete: a cut number could answer another call.
std::optional<json> leading_id(std::string_view text) {
  std::size_t at = 0;
  auto skip_space = [&] {
    while (at < text.size() && is_json_space(text[at])) ++at;
  };
  auto take = [&](std::string_view token) {
    skip_space();
    if (text.substr(at, token.size()) != token) return false;
    at += token.size();
    return true;
  };
  if (!take("{") || !take("\"id\"") || !take(":")) return std::nullopt;
  skip_space();
  const std::size_t start = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  const std::size_t digits = at - start;
  if (digits == 0 || digits > max_id_digits || (digits > 1 && text[start] == '0')) return std::nullopt;
  if (at == text.size() || !(text[at] == ',' || text[at] == '}' || is_json_space(text[at]))) return std::nullopt;
  return json(std::stoull(std::string(text.substr(start, digits))));
}

// The id of a message read whole: a number, or a string that the caller will be told is wrong.
std::optional<json> id_of(const json& message) {
  if (!message.is_object()) return std::nullopt;
  const auto it = message.find("id");
  if (it == message.end() || !(it->is_number() || it->is_string())) return std::nullopt;
  return *it;
}

std::optional<BridgeReply> refuse(std::optional<json> id, std::string_view error) {
  if (!id) return std::nullopt;
  return BridgeReply{std::move(*id), Outcome::failure(std::string(error))};
}

std::string_view text_field(const json& message, const char* key) {
  const auto it = message.find(key);
  return it != message.end() && it->is_string() ? std::string_view(it->get_ref<const std::string&>())
                                                : std::string_view();
}

const json& no_arguments() {
  static const json none = json::object();
  return none;
}

}  // namespace

std::optional<BridgeReply> answer_message(std::string_view text, const CallRunner& run) {
  if (text.size() > max_message_bytes) return refuse(leading_id(text), too_large);
  // Containers past the cap are dropped while parsing, so no deep value is ever built, copied or destroyed.
  bool deep = false;
  const json::parser_callback_t cap_depth = [&deep](int depth, json::parse_event_t event, json&) {
    const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    const bool past_cap = opens && static_cast<std::size_t>(depth) >= max_message_depth;
    deep = deep || past_cap;
    return !past_cap;
  };
  const json message = json::parse(text, cap_depth, false);
  const auto id = id_of(message);
  if (deep || message.is_discarded()) return refuse(id ? id : leading_id(text), deep ? too_deep : not_json);
  if (!id) return std::nullopt;
  if (!id->is_number()) return refuse(id, id_not_a_number);
  const auto args = message.find("args");
  return BridgeReply{*id, run(text_field(message, "kind"), text_field(message, "command"),
                              args != message.end() ? *args : no_arguments())};
}

}  // namespace mapper
