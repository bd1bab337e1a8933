// One message from the page: the id it is answered under and its answer.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "file_io.h"
#include "outcome.h"

namespace mapper {

// Room for the largest write with every character escaped (the page's JSON writes most escapes in two bytes).
inline constexpr std::size_t max_message_bytes = 2 * max_write_bytes + 65536;
// Containers inside one another, the message itself counted; the page's calls need three.
inline constexpr std::size_t max_message_depth = 32;

// Runs one call: its kind ("invoke" or "window"), the command's name and its arguments.
using CallRunner = std::function<Outcome(std::string_view kind, std::string_view command, const nlohmann::json& args)>;

struct BridgeReply {
  nlohmann::json id;
  Outcome outcome;
};

// Nothing for a message that carries no id: there is no call to answer.
std::optional<BridgeReply> answer_message(std::string_view text, const CallRunner& run);

}  // namespace mapper
