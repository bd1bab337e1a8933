// Collects the events a session sends, from any thread, and waits for one to arrive.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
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
  EventSink sink() {
    return [this](const std::string& name, const Json& payload) {
      std::lock_guard guard(mutex_);
      events_.push_back({name, payload});
      changed_.notify_all();
      return true;
    };
  }

  std::vector<Event> events() {
    std::lock_guard guard(mutex_);
    return events_;
  }

  // Every "game-output" payload joined.
  std::string output() {
    std::lock_guard guard(mutex_);
    return output_locked();
  }

  bool wait_for_output(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return output_locked().find(text) != std::string::npos; });
  }

  bool wait_for_status(const std::string& message, std::chrono::seconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] {
      for (const Event& e : events_) {
        if (e.name == "game-status" && e.payload["message"] == message) return true;
      }
      return false;
    });
  }

 private:
  std::string output_locked() const {
    std::string all;
    for (const Event& e : events_) {
      if (e.name == "game-output") all += e.payload.get<std::string>();
    }
    return all;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Event> events_;
};

}  // namespace mapper::testing
