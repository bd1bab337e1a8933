// Reading a message from the page into one call and its answer.
#include "bridge_message.h"

#include <string>

namespace mapper {
using nlohmann::json;
namespace {

std::string text_field(const json& message, const char* key) {
  const auto it = message.find(key);
  return it != message.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<BridgeReply> answer_message(std::string_view text, const CallRunner& run) {
  const json message = json::parse(text, nullptr, false);
  if (!message.is_object() || !message.contains("id") || !message["id"].is_number()) return std::nullopt;
  const json& id = message["id"];
  const std::string kind = text_field(message, "kind");
  const std::string name = text_field(message, "command");
  const auto found = message.find("args");
  const json args = found != message.end() ? *found : json::object();
  return BridgeReply{id, run(kind, name, args)};
}

}  // namespace mapper
