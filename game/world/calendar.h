// The game calendar and clock, and the player's date of birth.
#pragma once

#include <array>
#include <string>

// Every turn the clock carries a day past the month into the next month, and a month past the year into the next
// year; days only count up, so the day is never below 1.
inline constexpr int days_in_month = 28;
inline constexpr int months_in_year = 10;

struct CalendarRecord {
  std::string weekday_name = "1";
  int day_of_month = 1;
  std::array<std::string, 7> weekday_names{"Solarday", "Kyday", "Opulday", "Fenday", "Larday", "Eliday", "Naejday"};
  std::string month_name;
  int month_number = 1;
  std::array<std::string, months_in_year> month_names{"Lux",   "Mystrel", "Rose",   "Troy",  "Leonis",
                                                      "Poppy", "Mauri",   "Sailad", "Orion", "Tenebris"};
  std::string season_name = ";";
  int season_number = 1;
  std::array<std::string, 4> season_names{"growth", "life", "rest", "sleep"};
  std::string season_note;
  int year_number = 3500;
  int year_copy = 3500;
  int clock_seconds = 0;
  int clock_minutes = 0;
  int clock_hours = 0;
  int awake_for = 0;
};
extern CalendarRecord calendar;

// "Time = " in light yellow and the clock as h:mm:ss.
void print_time();

struct BirthdayRecord {
  std::string birth_weekday;
  std::string birth_month;
  std::string birth_note;
  int birth_year = 0;
};
extern BirthdayRecord birthday;

// The birth month's number, 1 to 10, from either month list ("Inferni" and "Leonis" are both the fifth); 0 when unknown.
int birth_month_number(const std::string& month);

// True on the player's birthday: same day of the month and same month number.
bool is_players_birthday();
