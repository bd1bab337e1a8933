// The calendar and birthday records, and the birthday test by month number.
#include "world/calendar.h"

#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/player.h"

BRV_STATE(CalendarRecord, calendar)
BRV_STATE(BirthdayRecord, birthday)

int birth_month_number(const std::string& month) {
  // Character creation names the fifth month "Inferni"; the calendar calls it "Leonis".
  if (month == "Inferni") return 5;
  for (std::size_t i = 0; i < calendar.month_names.size(); ++i) {
    if (calendar.month_names[i] == month) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool is_players_birthday() {
  return calendar.day_of_month == player.birth_day && birth_month_number(birthday.birth_month) == calendar.month_number;
}

namespace {

void print_two_digits(int value) {
  if (value < 10) print("0");
  print(value);
}

}  // namespace

void print_time() {
  print(dye_light_yellow("Time = "), calendar.clock_hours, ":");
  print_two_digits(calendar.clock_minutes);
  print(":");
  print_two_digits(calendar.clock_seconds);
  print("\n");
}
