// The bridge's dispatcher: the thirteen commands, their argument keys and their answers.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app_paths.h"
#include "game_session.h"
#include "outcome.h"

namespace mapper {

struct CommandContext {
  AppPaths paths;
  std::string data_key_text;
  GameSessionState& session;
  EventSink emit;
};

// Unknown names (letter case counts) and argument errors answer an error text; the body never runs then.
Outcome dispatch_command(CommandContext& context, std::string_view name, const nlohmann::json& args);

}  // namespace mapper
