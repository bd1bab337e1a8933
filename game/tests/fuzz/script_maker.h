// Makes a seed's lines: a whole character creation, then random lines, each made after seeing what the game printed.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Whether a developer console word is one of the words the maker types to reach progress: each keeps the state
// within what a save holds, so saves are still judged after it.
bool keeps_saves_judged(std::string_view console_word);

class ScriptMaker {
 public:
  explicit ScriptMaker(unsigned seed);

  // The title choice and every creation answer, typed before the random lines.
  const std::vector<std::string>& opening() const { return opening_; }
  // The next random line, given what the game printed since the last one and the pieces of it it printed in
  // yellow (what it tells the player to type); nothing once the seed's count is typed.
  std::optional<std::string> next(std::string_view printed, const std::vector<std::string>& hints);

 private:
  void creation();
  void reach(unsigned seed);
  std::string random_line();
  std::optional<std::string> reply(std::string_view printed, const std::vector<std::string>& hints);
  void notice(std::string_view printed);

  std::mt19937 random_;
  std::vector<std::string> opening_;
  std::string first_name_ = "Ada";
  int left_ = 0;                       // random lines still to come
  std::vector<std::string> exits_;     // of the room last shown
  std::vector<std::string> others_;    // the creatures and people last seen beside the player
  std::optional<std::string> queued_;  // the load word that follows a save word
  std::vector<std::string> reach_;     // developer lines typed before the random ones
  size_t reach_at_ = 0;
};

}  // namespace fuzz
