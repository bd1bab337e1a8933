// The emotes: an aimed gesture at whatever the player names, and the snog the elderly villager refuses.
#include "shell/shell_row_binding.h"
#include "text/coloured_text.h"
#include "world/people.h"

namespace {

// "wave at the moon": the verb of the prefix, then the rest as typed.
RowResult aimed_emote(const ChainMatch& m) {
  print("You ", m.row->words.front().text, "the ", m.rest, ".\n");
  return RowResult::done;
}

bool elderly_female_villager_here() {
  for (const TownsfolkRecord& t : townsfolk)
    if (t.townsfolk_kind == "elderly female villager") return t.townsfolk_room == world.location;
  return false;
}
RowResult snog(const ChainMatch&) {
  print(
      "You walk up to her and try to get in a snog, but she see's you \ncoming and backs off whilst raising an eyebrow in a 'you wish' stare.\n");
  return RowResult::done;
}

constexpr ShellRow rows[] = {
    {"wave_at_", aimed_emote},  {"growl_at_", aimed_emote},
    {"laugh_at_", aimed_emote}, {"smirk_at_", aimed_emote},
    {"stroke_", aimed_emote},   {"snog_elderly_female_villager", snog, elderly_female_villager_here},
};
const bool bound = bind_shell_rows(rows);

}  // namespace
