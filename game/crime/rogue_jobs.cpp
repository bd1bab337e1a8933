// The rogue guildmasters' house contracts: the offers, accepting, completing, the days and the notes.
#include <array>
#include <string>

#include "commands/command_registry.h"
#include "crime/burglary.h"
#include "crime/crime.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// The offers of the moment; the jobs themselves and the house-contract lock are the trade book's.
struct RogueJobOffers {
  // Slots 0 to 4 are Galak's and 5 to 9 Tayla's, in the same order as rogue_job_book.jobs. A slot
  // is 2 while its contract is on offer and 1 otherwise.
  std::array<int, 10> offered{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // The offer texts are kept between visits, so asking again while the cooldown runs shows the
  // same line and not a new roll.
  std::string galak_offer;
  std::string tayla_offer;
  int jobs_available = 2;
  // Counts the day changes towards the next refill in advance_rogue_jobs_daily, which adds a job
  // when it finds this at 2.
  int jobs_day_count = 2;
};

}  // namespace

BRV_STATE(RogueJobOffers, rogue_job_offers)

namespace {

// One row for each guildmaster, so the same functions serve both. A roll r from 0 to 4 picks the
// name and article in the row and the job at first_job + r: Tayla with r = 2 gives job 7, Coal.
struct GuildmasterJobs {
  // A function, so the table can be built without touching the person's record; the room is read
  // at each call.
  NpcRecord& (*npc)();
  std::string_view name;
  std::size_t first_job;
  std::string RogueJobOffers::*offer_line;
  // The order is tied to the job indexes. Milk stands in both rows, as job 3 for Galak and job 5
  // for Tayla, so the name alone does not identify a job.
  std::array<std::string_view, 5> contract_names;  // as the texts name them
  std::array<std::string_view, 5> articles;
};

NpcRecord& galak_npc() { return galak; }
NpcRecord& tayla_npc() { return tayla; }

// clang-format off
const std::array<GuildmasterJobs, 2> masters{{
    {galak_npc, "Galak", 0, &RogueJobOffers::galak_offer, {"Salted Meat", "Ale", "Birch Logs", "Milk", "Iron Ore"},
     {"a", "an", "a", "a", "a"}},
    {tayla_npc, "Tayla", 5, &RogueJobOffers::tayla_offer, {"Milk", "Steal Ingots", "Coal", "Wheat", "Flour"},
     {"a", "a", "a", "a", "a"}},
}};
// clang-format on
const GuildmasterJobs& galak_jobs = masters[0];
const GuildmasterJobs& tayla_jobs = masters[1];

// Compares the rooms at the moment of the call, so a guildmaster who has moved is followed.
bool here(const GuildmasterJobs& m) { return m.npc().npc_room == world.location; }
bool ernie_here() { return ernie.npc_room == world.location; }

std::string read_answer() {
  show_prompt();
  return platform::console().read_line();
}

// r must be 0 to 4, since the arrays are indexed unchecked. For Galak, r = 3 stores "Steal a Milk
// contract." in his line and marks slot 3 for take_from to pick up.
void roll_offer(const GuildmasterJobs& m, int r) {
  rogue_job_offers.*m.offer_line = std::string(m.name) + " the Guildmaster has a job available: Steal " +
                                   std::string(m.articles[r]) + " " + std::string(m.contract_names[r]) + " contract.\n";
  rogue_job_offers.offered[m.first_job + r] = 2;
}

// Turns the first slot marked 2 among this guildmaster's five into a held job. With none marked it
// changes nothing and returns false.
bool take_from(const GuildmasterJobs& m) {
  for (std::size_t i = m.first_job; i < m.first_job + 5; ++i) {
    if (rogue_job_offers.offered[i] != 2) continue;
    RogueJob& job = rogue_job_book.jobs[i];
    rogue_job_offers.offered[i] = 1;
    job.accepted = 2;
    // expire_house_jobs_daily takes one off at each day change, so the job lapses at the fourth.
    job.days_left = 4;
    // Closes the menu to further offers until the job is completed or expires.
    rogue_job_book.house_job_accepted = 2;
    rogue_job_book.rogue_jobs_held += 1;
    return true;
  }
  return false;
}

// One acceptance takes at most one contract: success with Galak returns before Tayla's slots are
// looked at.
void take_offered_contract() {
  if (here(galak_jobs) && take_from(galak_jobs)) return;
  take_from(tayla_jobs);
}

void rogue_job_offers_menu() {
  // Must come first, or a second contract could be rolled and taken while one is held.
  if (rogue_job_book.house_job_accepted == 2) {
    print("You already accepted a house contract, you should focus on completing it before taking on another one.\n");
    return;
  }
  // A new offer is rolled only once the cooldown has run out; until then the stored text is shown
  // again.
  if (rogue_job_book.house_job_cooldown == 0) {
    // Drawn before Ernie is checked, so his refusal uses up a random number too.
    const int r = platform::rand() % 5;
    if (ernie_here()) {
      print("No jobs from me friend, you'll 'ave to travel to one of the town guildmasters.\n");
      // Leaves before the cooldown is set, so asking Ernie does not delay the next offer.
      return;
    }
    for (const GuildmasterJobs& m : masters)
      if (here(m)) roll_offer(m, r);
    // Three day changes must pass before the next roll, whatever the player answers below.
    rogue_job_book.house_job_cooldown = 3;
  }
  print("Current available job: \n");
  for (const GuildmasterJobs& m : masters)
    if (here(m)) print(dye_light_yellow(rogue_job_offers.*m.offer_line), "\n");
  print(dye_light_purple("1. "), "Accept the job.\n", dye_light_purple("2. "), "Decline the job.\n");
  const std::string answer = read_answer();
  if (answer == "1" || answer == "accept the job") {
    print("You accept the job.\n");
    take_offered_contract();
    print(dye_grey("You will be able to view your current job by using the "), dye_yellow("?quests"),
          dye_grey(" command.\n"));
  } else if (answer == "2" || answer == "decline the job") {
    rogue_job_book.house_job_accepted = 1;
    print("You decline the job.\n");
  } else {
    print("Invalid response.\n");
  }
}

// Handles one contract at a time, the lowest slot that is both held and found. True means such a
// job was there, even if the contract event returned false, so the caller does not go on to say
// that nothing was completed.
bool complete_at(const GuildmasterJobs& m) {
  for (std::size_t i = m.first_job; i < m.first_job + 5; ++i) {
    const RogueJob& job = rogue_job_book.jobs[i];
    if (job.accepted != 2 || job.found != 2) continue;
    print(m.name, " says: Ah, you got the ", m.contract_names[i - m.first_job],
          " contract! Good work, sign the contract to complete this job.\n");
    // The lock opens only when the event reports success; otherwise the menu goes on refusing new
    // offers.
    if (rogue_contract_event(i)) rogue_job_book.house_job_accepted = 1;
    return true;
  }
  return false;
}

// Exact, case-sensitive match on the class name.
bool rogue_type() {
  for (std::string_view c : {"Rogue", "Master Thief", "Assassin"})
    if (player.class_name == c) return true;
  return false;
}

}  // namespace

void any_jobs_command() {
  if (!here(galak_jobs) && !here(tayla_jobs)) {
    print("There is no one here to give you a rogue job.\n");
    return;
  }
  // One job left already counts as none; the menu opens from 2 upwards.
  if (rogue_job_offers.jobs_available <= 1) {
    print("There are no jobs available at the moment.\n");
    return;
  }
  print("There are ", rogue_job_offers.jobs_available, " jobs available:\n", dye_light_purple("1. "),
        "Pickpocket a passerby.\n", dye_light_purple("2. "), "Steal from a house.\n");
  const std::string answer = read_answer();
  if (answer == "1" || answer == "pickpocket a passerby") return;
  if (answer == "2" || answer == "steal from a house") {
    rogue_job_offers_menu();
    return;
  }
  print("Invalid response.\n");
}

void complete_job_command() {
  if (!here(galak_jobs) && !here(tayla_jobs)) {
    print("There is no one here to give you the job reward.\n");
    return;
  }
  // Rank 5 is refused and rank 6 passes. Room, rank and class are tested in that order, and the
  // first failure decides the message.
  if (guilds.rogue_rank <= 5) {
    print("You need to be at least Rogue Rank 6 to complete rogue jobs.\n");
    return;
  }
  if (!rogue_type()) {
    print("Only Rogue types can complete rogue jobs.\n");
    return;
  }
  if (here(galak_jobs) && complete_at(galak_jobs)) return;
  if (here(tayla_jobs) && complete_at(tayla_jobs)) return;
  print("You have not completed any jobs yet.\n");
}

void house_jobs_command() {
  for (std::string_view note : {"You can only have one house contract at a time, so choose wisely.\n",
                                "House contracts are more difficult than regular rogue jobs, but they also offer "
                                "greater rewards.\n",
                                "House contract jobs refresh every four days, you need to complete yours within "
                                "that time.\n",
                                "The job you take will be added to your current quests, use ?quest to see it.\n"})
    print(dye_light_purple("Note: "), dye_grey(note));
}

void ask_galak_crossing() {
  print("Galak looks startled. ", dye_light_aqua("What? Never heard of it, don't know what you are talking about!\n"));
}

// Runs two separate counters: the cooldown of the house offers, which stops at 0, and the refill
// of the job count. Below 2 jobs, a day count of 0 goes to 1, then 2, and the third day change
// adds a job and starts again.
void advance_rogue_jobs_daily() {
  if (rogue_job_book.house_job_cooldown > 0) --rogue_job_book.house_job_cooldown;
  if (rogue_job_offers.jobs_available >= 2) return;
  if (rogue_job_offers.jobs_day_count < 2) {
    ++rogue_job_offers.jobs_day_count;
  } else {
    rogue_job_offers.jobs_day_count = 0;
    ++rogue_job_offers.jobs_available;
  }
}

// Ages each held job by one day. Starting from 4, three calls leave 3, 2 and 1 in silence, and the
// fourth reaches 0 and ends the job.
void expire_house_jobs_daily() {
  for (RogueJob& job : rogue_job_book.jobs) {
    if (job.accepted != 2) continue;
    job.days_left -= 1;
    if (job.days_left > 0) continue;
    print(dye_light_red("You have failed to complete your current rogue house contract, and it has expired."), "\n");
    job.accepted = 1;
    // Cleared along with the acceptance, so a paper found for the lapsed job does not count if the
    // same contract is taken again.
    job.found = 1;
    job.days_left = 0;
    rogue_job_book.house_job_accepted = 1;
    rogue_job_book.rogue_jobs_held -= 1;
  }
}

namespace {

bool galak_here() { return here(galak_jobs); }
bool guildmaster_here() { return here(galak_jobs) || here(tayla_jobs); }

// Wraps a plain void command in the signature the command table takes. The action is a template
// argument, so each command gets its own ordinary function to point at.
template <void (*Action)()>
RowResult run(const ChainMatch&) {
  Action();
  return RowResult::done;
}

const CommandBinding bind_crossing("ask_galak_about_crossing", run<ask_galak_crossing>, galak_here);
const CommandBinding bind_house_jobs("q_house_jobs", run<house_jobs_command>, guildmaster_here);
// Bound without a room condition, as is complete_job, because these commands test the room
// themselves and print their own refusal.
const CommandBinding bind_any_jobs("any_jobs", run<any_jobs_command>);
const CommandBinding bind_complete_job("complete_job", run<complete_job_command>);

}  // namespace
