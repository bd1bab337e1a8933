// The guilds' rows of the command chain: joining, "ask about rank", the soul powers, the roars, the clerk and the hiding book.
#include <array>

#include "character/guild_table.h"
#include "character/guild_talks.h"
#include "character/roars.h"
#include "character/soul_powers.h"
#include "commands/command_registry.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

using R = RowResult;

// Binds guild commands to the routines that carry them out, and settles which guild answers "ask
// about rank". Routines without a result are wrapped by run, which reports the command as done
// whatever happened inside; handlers that may decline return their own RowResult. Some bindings
// also carry a condition on the player's location or on a guild's seat. The bindings are
// namespace-scope objects, so they are built during static initialisation and their conditions
// must read the world only when called.
template <auto Routine>
RowResult run(const ChainMatch&) {
  Routine();
  return R::done;
}

// Compares the room of the guild's seat character with the player's location, so the condition
// follows that character and not a fixed room name.
bool seat_of(Guild g) { return seat_is_here(guild_row(g)); }

// At the command loop's prompt a roar is always refused: only the fight loop offers it.
RowResult roar_outside_fight(const ChainMatch&) {
  print("You can only use this ability in combat.\n");
  return R::done;
}

// When no guild takes the question the row answers pass_on instead of done, so the command is not
// claimed by a row that printed nothing.
RowResult ask_about_rank_row(const ChainMatch&) { return ask_about_rank_command() ? R::done : R::pass_on; }

const CommandBinding bind_join_fighters("join_fighters_guild", run<join_fighters_guild>);
// Leads to the same routine as join_mages_guild, but under a condition that holds only inside the
// Thornwick general store.
const CommandBinding bind_ask_drogan("ask_drogan_about_mages", run<join_mages_guild>,
                                     [] { return world.location == "inside general store thornwick"; });
const CommandBinding bind_join_mages("join_mages_guild", run<join_mages_guild>);
const CommandBinding bind_join_rogues("join_rogues_guild", run<join_rogues_guild>,
                                      [] { return seat_of(Guild::rogues); });
const CommandBinding bind_join_clerics("join_clerics_guild", run<join_clerics_guild>,
                                       [] { return seat_of(Guild::clerics); });
const CommandBinding bind_join_traders("join_traders_guild", run<join_traders_guild>,
                                       [] { return seat_of(Guild::traders); });
const CommandBinding bind_ask_about_rank("ask_about_rank", ask_about_rank_row);
const CommandBinding bind_read_book("read_book_122", run<read_hiding_book>,
                                    [] { return world.location == "general store upstairs thornwick"; });
const CommandBinding bind_defence_roar("defence_roar", roar_outside_fight);
const CommandBinding bind_balance_roar("balance_roar", roar_outside_fight);
const CommandBinding bind_list_power_words("list_power_words", run<mage_consult>);
const CommandBinding bind_soul_silence("soul_silence", run<use_soul_silence>);
const CommandBinding bind_soul_tinkerer("soul_tinkerer", run<use_soul_tinkerer>);
const CommandBinding bind_soul_thief("soul_thief", run<use_soul_thief>);
const CommandBinding bind_soul_alchemy("soul_alchemy", run<use_soul_alchemy>);
const CommandBinding bind_soul_stabber("soul_stabber", run<use_soul_stabber>);
const CommandBinding bind_soul_combat("soul_combat", run<use_soul_combat>);
const CommandBinding bind_soul_eyes("soul_eyes", run<use_soul_eyes>);
const CommandBinding bind_soul_shadow("soul_shadow", run<use_soul_shadow>);
const CommandBinding bind_soul_disguise("soul_disguise", run<use_soul_disguise>);
const CommandBinding bind_soul_resist("soul_resist", run<use_soul_resist>);
const CommandBinding bind_q_soul("q_soul", run<check_soul_powers>);
const CommandBinding bind_q_wanted("q_wanted", run<rogue_guildmaster_wanted_check>);
const CommandBinding bind_talk_to_clerk("talk_to_clerk", run<trader_clerk_command>);
const CommandBinding bind_available_contracts("available_contracts", run<available_contracts_command>);
const CommandBinding bind_rep("rep", run<show_reputations>);

}  // namespace

// Finds the one guild whose seat is in the player's room and whose class the player has, and
// starts its talk. Returns false, with nothing printed, when there is none, which
// ask_about_rank_row turns into pass_on.
bool ask_about_rank_command() {
  struct Asked {
    Guild guild;
    void (*talk)();
  };
  // The order the talks are tried in.
  const std::array<Asked, 5> order{{{Guild::rogues, [] { rogue_train_command(); }},
                                    {Guild::clerics, cleric_train_command},
                                    {Guild::fighters, fighter_train_command},
                                    {Guild::mages, mage_train_command},
                                    {Guild::traders, trader_train_command}}};
  for (const Asked& a : order) {
    const GuildRow& row = guild_row(a.guild);
    // Both tests are needed: a mage standing at the fighters' seat matches neither the fighters'
    // class nor the mages' room, so the loop runs out. The order could matter only if two rows
    // shared a class name.
    if (!seat_is_here(row) || player.class_name != row.class_name) continue;
    a.talk();
    return true;
  }
  return false;
}
