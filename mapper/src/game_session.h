// The game run in a pseudo-terminal: start, input, resize, stop, and the reader that streams its output.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app_paths.h"
#include "outcome.h"

namespace mapper {

// Sends a named event to the page; safe to call from any thread; false when it could not be sent.
using EventSink = std::function<bool(const std::string& name, const Json& payload)>;

class GameProcess;

struct GameSession {
  std::shared_ptr<GameProcess> child;
  int master = -1;  // the pseudo-terminal; also the writer of the game's input
};

// The one shared session, guarded by one lock.
struct GameSessionState {
  std::mutex lock;
  bool poisoned = false;
  std::optional<GameSession> session;

  GameSessionState() = default;
  GameSessionState(const GameSessionState&) = delete;
  GameSessionState& operator=(const GameSessionState&) = delete;
  ~GameSessionState();
};

inline constexpr std::uint16_t default_cols = 120;
inline constexpr std::uint16_t default_rows = 18;

struct StartRequest {
  std::optional<std::uint16_t> cols;
  std::optional<std::uint16_t> rows;
  std::optional<std::string> path;
};

// The program to run: the given path when it names the game in one of its two places and something is there,
// else the search.
std::optional<std::filesystem::path> find_game_program(const AppPaths& paths, const std::optional<std::string>& path);

Outcome start_game(const AppPaths& paths, GameSessionState& state, const EventSink& emit, const StartRequest& request);
Outcome write_game_input(GameSessionState& state, std::string_view input);
Outcome resize_game_terminal(GameSessionState& state, std::uint16_t cols, std::uint16_t rows);
Outcome stop_game(GameSessionState& state, const EventSink& emit);
bool stop_session(GameSessionState& state);

Json serialize_game_status(bool running, std::string_view message, const std::optional<std::string>& path);
Json serialize_start_game_result(std::string_view path);

}  // namespace mapper
