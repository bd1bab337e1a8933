// One message from the page: the id it is answered under and its answer.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "outcome.h"

namespace mapper {

// Runs one call: its kind ("invoke" or "window"), the command's name and its arguments.
using CallRunner = std::function<Outcome(std::string_view kind, std::string_view command, const nlohmann::json& args)>;

struct BridgeReply {
  nlohmann::json id;
  Outcome outcome;
};

// Nothing for a message that carries no id: there is no call to answer.
std::optional<BridgeReply> answer_message(std::string_view text, const CallRunner& run);

}  // namespace mapper
