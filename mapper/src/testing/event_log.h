// Collects the events a session sends, from any thread, and waits for one to arrive.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game_session.h"

namespace mapper::testing {

struct Event {
  std::string name;
  Json payload;
};

class EventLog {
 public:
  // The sink shares the log, so a reader thread that outlives a test still writes somewhere alive.
  EventSink sink() {
    return [shared = shared_](const std::string& name, const Json& payload) {
      std::lock_guard guard(shared->mutex);
      shared->events.push_back({name, payload});
      shared->changed.notify_all();
      return true;
    };
  }

  std::vector<Event> events() {
    std::lock_guard guard(shared_->mutex);
    return shared_->events;
  }

  // Every "game-output" payload joined.
  std::string output() {
    std::lock_guard guard(shared_->mutex);
    return shared_->output();
  }

  bool wait_for_output(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_for(lock, limit, [&] { return shared_->output().find(text) != std::string::npos; });
  }

  bool wait_for_status(const std::string& message, int count = 1,
                       std::chrono::seconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_for(lock, limit, [&] { return shared_->statuses(message) >= count; });
  }

  // Waits until every started session's reader has reported its end.
  bool wait_for_every_end(std::chrono::seconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_for(lock, limit, [&] {
      int started = 0;
      int ended = 0;
      for (const Event& e : shared_->events) {
        if (e.name != "game-status" || e.payload["path"].is_null()) continue;
        (e.payload["running"] == true ? started : ended) += 1;
      }
      return started == ended;
    });
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Event> events;

    std::string output() const {
      std::string all;
      for (const Event& e : events) {
        if (e.name == "game-output") all += e.payload.get<std::string>();
      }
      return all;
    }
    int statuses(const std::string& message) const {
      int n = 0;
      for (const Event& e : events) {
        if (e.name == "game-status" && e.payload["message"] == message) ++n;
      }
      return n;
    }
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace mapper::testing
