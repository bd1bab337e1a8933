// The fight's character words: the skills and statistics screens, looking at oneself, soul powers and roars.
#include <array>

#include "character/roars.h"
#include "character/screens.h"
#include "character/soul_powers.h"
#include "combat/fight_chain.h"
#include "world/player.h"

namespace {

struct SoulWord {
  std::string_view word;
  void (*use)();
};
constexpr std::array<SoulWord, 7> soul_words{{{"soul silence", use_soul_silence},
                                              {"soul stabber", use_soul_stabber},
                                              {"soul combat", use_soul_combat},
                                              {"soul eyes", use_soul_eyes},
                                              {"soul shadow", use_soul_shadow},
                                              {"soul resist", use_soul_resist},
                                              {"?soul", check_soul_powers}}};

FightEnd soul_row(std::string_view line) {
  for (const SoulWord& s : soul_words)
    if (s.word == line) s.use();
  return FightEnd::prompt;
}

template <auto Routine>
FightEnd prompt_after(std::string_view) {
  Routine();
  return FightEnd::prompt;
}

// "look " and the first name as it is stored; the fight line is lower-cased first, so a capital never matches.
FightEnd look_self_by_name(std::string_view name) {
  if (name.empty() || name != player.first_name) return FightEnd::pass_on;
  look_self();
  return FightEnd::prompt;
}

const FightBinding rows[] = {
    {"skills", prompt_after<skills_command>},
    {"stats", prompt_after<show_stats>},
    {"look_self", prompt_after<look_self>},
    {"look_self_by_name", look_self_by_name},
    {"soul_powers", soul_row},
    {"defence_roar", prompt_after<defence_roar>},
    {"balance_roar", prompt_after<balance_roar>},
};

}  // namespace
