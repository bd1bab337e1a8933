// "wait": the question, the hour blocks with their real-time pauses, and one clock step at the end.
#include "time/waiting.h"

#include <array>
#include <string_view>

#include "text/coloured_text.h"
#include "text/prompts.h"
#include "time/upkeep.h"
#include "world/answer_line.h"
#include "world/calendar.h"
#include "world/clock.h"
#include "world/globals.h"

namespace {

// One row of the wait: the threshold decides whether the row takes part, the line is what the
// player reads, and the flag adds a step of the mausoleum door before that line.
struct HourBlock {
  int runs_above;  // the block runs when the hours waited exceed this
  std::string_view line;
  bool mausoleum_step;
};

// The thresholds run from 7 down to 0, one of each, so a wait of n hours passes exactly the last n
// rows: 3 hours skips the first five and runs those above 2, 1 and 0. Keep one row per hour, or
// the pauses no longer add up to the time promised.
constexpr std::array<HourBlock, 8> hour_blocks{{
    {7, "The hours pass slowly, the world around you quiet and still.", false},
    {6, "Time seems to stretch as you wait, the world around you quiet and still.", false},
    {5, "The hours pass by in a slow, steady rhythm as you wait, the world around you quiet and still.", false},
    {4, "As you wait, the world around you quiets down, the hours passing by in a slow, steady rhythm.", false},
    {3, "The hours pass by in a slow, steady rhythm as you wait, the world around you quiet and still.", false},
    {2, "Time seems to stretch as you wait, the world around you quiet and still.", true},
    {1, "The hours pass slowly, the world around you quiet and still.", true},
    {0, "The hours pass by in a slow, steady rhythm as you wait, the world around you quiet and still.", true},
}};

// 1 to 8 for a single digit in that range, else 0.
int hours_answered(const std::string& answer) {
  // The length is tested first, so an empty answer never reaches answer[0], and "08" or "1 2"
  // fails before its digits are looked at.
  if (answer.size() != 1 || answer[0] < '1' || answer[0] > '8') return 0;
  return answer[0] - '0';
}

// The pauses of 7 and 8 seconds make up the 15 seconds the question promises for each hour.
void wait_one_block(const HourBlock& block) {
  if (block.mausoleum_step) close_mausoleum_door();
  print(dye_grey(block.line));
  timed_pause(7);
  print(dye_grey("."));
  timed_pause(8);
  print(dye_grey(".\n"));
}

}  // namespace

void wait_command() {
  // The scale runs downwards: 6 or less is refused before any question is asked, 7 or more may
  // wait.
  if (world.bleeding_level < 7) {
    print("You can't wait whilst bleeding this much, tend to your wounds first.\n");
    return;
  }
  print("For how long?\n", dye_grey("Enter 1-8, wait time is measured in ingame hours.\n"),
        dye_grey("You can wait for up to 8 hours at a time, each hour takes 15 seconds real time.\n"));
  print(dye_light_purple(">"));
  const int hours = hours_answered(read_command_answer());
  if (hours == 0) {
    print("You decided not to wait.\n");
    return;
  }
  // The hours are added raw, so 20 plus 8 stands at 28 while the blocks run; the day is carried
  // only by the clock step at the end.
  calendar.clock_hours += hours;
  calendar.awake_for += hours;
  print("You make yourself comfortable and wait.\n");
  for (const HourBlock& block : hour_blocks)
    if (hours > block.runs_above) wait_one_block(block);
  print(dye_grey("After waiting for "), dye_grey_int(hours),
        dye_grey(" hours, you feel ready to continue your adventure.\n"));
  // A single step settles the whole wait, turning hour 28 into hour 4 of the next day.
  advance_clock();
}
