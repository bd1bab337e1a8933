// The sky line table's rules, the day's weather by the roll, storing, announcing and restoring the line.
#include "time/weather.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "locations/locations_state.h"
#include "tests/harness/game_test.h"
#include "time/sky_lines.h"
#include "time/time_state.h"
#include "world/calendar.h"
#include "world/clock.h"
#include "world/globals.h"
#include "world/listing_state.h"
#include "world/reset.h"

namespace {

// Indexed by hour. Hours 5 and 7 are empty because they allow several openings, which the table
// test checks in branches of their own.
constexpr std::string_view openings[24] = {"Midnight",
                                           "The night",
                                           "A ",
                                           "The darkest hour",
                                           "Pre-dawn",
                                           "",
                                           "Dawn",
                                           "",
                                           "The sky",
                                           "Late morning",
                                           "The sun",
                                           "Near noon,",
                                           "At noon,",
                                           "Early afternoon",
                                           "The afternoon",
                                           "Late afternoon",
                                           "The sun",
                                           "Dusk",
                                           "Twilight",
                                           "Early evening",
                                           "The night",
                                           "A ",
                                           "Late night",
                                           "The sky"};

// The substr call stops at the end of the text, so a text shorter than the prefix compares
// unequal. An empty prefix matches everything.
bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A whole-word or whole-phrase match in lower-cased text, as the mapper's profile panel matches.
bool has_phrase(const std::string& text, std::string_view phrase) {
  // The search goes on one character after each hit, so a hit inside a longer word does not hide a
  // whole word later in the line.
  for (std::size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1)) {
    // Either end of the text or a character that is neither letter nor digit counts as a border:
    // "storm" is found in "storm-dark" but not in "stormy". The cast matters because isalnum is
    // undefined for negative char values.
    const bool left = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
    const std::size_t end = at + phrase.size();
    const bool right = end >= text.size() || !std::isalnum(static_cast<unsigned char>(text[end]));
    if (left && right) return true;
  }
  return false;
}

// The name is the result that picture_of gives when one of the phrases occurs; the phrases must be
// in lower case, as the line is lowered before the search.
struct Picture {
  std::string_view name;
  std::vector<std::string_view> phrases;
};

// The order of the lists decides: the first with a matching phrase wins, so a line with both
// "thunder" and "steady rain" is stormy, not rainy. The lists are built once, and their views
// point at string literals, which stay valid for the whole run.
const std::vector<Picture>& pictures() {
  static const std::vector<Picture> lists{
      {"stormy",
       {"storm", "stormy", "thunder", "lightning", "torrential", "brewing storm", "storm clouds", "storm's fury",
        "fierce storm", "wild storm"}},
      {"foggy",
       {"fog", "foggy", "mist", "misty", "shrouded sky", "damp shroud", "hidden in dense fog", "hidden sky",
        "veiled in fog", "veiled in thick fog", "grey fog", "gray fog", "clammy haze"}},
      {"overcast",
       {"overcast", "grey clouds", "gray clouds", "grey sky", "gray sky", "clouded sky", "cool drizzle",
        "light drizzle", "gentle drizzle", "soft drizzle", "faint drizzle"}},
      {"rainy",
       {"soft rain", "steady rain", "gentle rain", "quiet rain", "persistent rain", "chilly rain", "cool rain",
        "light rain", "rain pattering", "rain falling", "soft rain falling", "steady drizzle", "rain soaking",
        "rain lingering"}},
      {"partly-cloudy",
       {"scattered clouds", "broken clouds", "patchy clouds", "wispy clouds", "shifting clouds", "fleeting clouds",
        "clouds racing", "gaps in the clouds", "stars peeking through", "brisk wind", "restless breeze", "gusty wind",
        "sharp gust", "strong wind", "lively wind"}},
      {"sunny",
       {"clear sky", "clear skies", "starry sky", "star-filled", "star filled", "canopy of stars", "stars shining",
        "cloudless", "stars twinkling", "twinkling stars", "starlight", "moonlit night", "moon casting a silver glow",
        "clear and bright", "brilliant blue", "unbroken blue", "first stars emerging"}},
      {"arid",
       {"arid", "dry heat", "parched", "scorching", "hot and dry", "heat haze", "bone-dry", "warm and dry", "arid air",
        "relentless blue", "clear and fiercely blue", "oppressively hot"}},
  };
  return lists;
}

// Returns the name of the first picture that fits, or an empty string when none does, which then
// fails the comparison in the table test.
std::string picture_of(std::string_view line) {
  std::string text(line);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Picture& picture : pictures()) {
    for (std::string_view phrase : picture.phrases)
      if (has_phrase(text, phrase)) return std::string(picture.name);
    // A second rule for rain, tried after the rainy phrases and before the later lists. "Heavy
    // clouds" with "rain" anywhere behind it is enough, so "heavy clouds bring cold rain" is rainy
    // although no listed phrase occurs in it.
    if (picture.name == "rainy") {
      const std::size_t heavy = text.find("heavy clouds");
      if (heavy != std::string::npos && text.find("rain", heavy) != std::string::npos) return "rainy";
    }
  }
  return "";
}

// Indexed by the weather number, so the order has to follow the weather operations, from 0 for
// rain to 6 for warm and dry.
constexpr std::string_view picture_by_weather[7] = {"rainy",  "sunny",    "partly-cloudy", "foggy",
                                                    "stormy", "overcast", "arid"};

TEST(SkyLines, EveryLineKeepsTheRulesOfItsHourAndWeather) {
  std::set<std::string_view> seen;
  for (const SkyLine& line : sky_line_table()) {
    SCOPED_TRACE(std::string(line.text));
    // This one is an ASSERT because the lines below read the last character and cut it off, which
    // needs a text that is long enough.
    ASSERT_GE(line.text.size(), 2u);
    EXPECT_EQ(line.text.back(), '\n');
    const std::string_view sentence = line.text.substr(0, line.text.size() - 1);
    // The limits of 58 and 88 characters apply to the sentence without its newline.
    EXPECT_GE(sentence.size(), 58u);
    EXPECT_LE(sentence.size(), 88u);
    EXPECT_EQ(sentence.back(), '.');
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(sentence.front())));
    // The insert reports false for a text already in the set, so a line used twice fails here
    // under the trace of its own text.
    EXPECT_TRUE(seen.insert(line.text).second) << "a line belongs to one weather and hour";
    const std::string_view opening = openings[line.hour];
    if (line.hour == 5) {
      EXPECT_TRUE(starts_with(sentence, "The first hint of dawn") || starts_with(sentence, "Dawn's first light") ||
                  starts_with(sentence, "Dawn's faint light"));
    } else if (line.hour == 7) {
      EXPECT_TRUE(starts_with(sentence, "The morning sun") || starts_with(sentence, "Morning"));
    } else if (line.hour == 23 && line.weather == 4) {
      // The general opening for hour 23 is "The sky", which "The stormy sky" does not begin with,
      // so weather 4 needs this branch.
      EXPECT_TRUE(starts_with(sentence, "The stormy sky"));
    } else {
      EXPECT_TRUE(starts_with(sentence, opening)) << "hour " << line.hour;
    }
    // The line for weather 6 at hour 0 is excused from the picture check only; its length, opening
    // and uniqueness are still tested.
    const bool quoted_warm_midnight = line.weather == 6 && line.hour == 0;
    if (!quoted_warm_midnight) {
      EXPECT_EQ(picture_of(line.text), picture_by_weather[line.weather]);
    }
  }
  // Seven weathers times 24 hours make 168 different lines, so a missing one shows up here even if
  // the rest keep the rules.
  EXPECT_EQ(seen.size(), 168u);
}

// The codes are not evenly spaced. Weather 4 goes from 194 at midnight to 240 at hour 23, two per
// hour, while weathers 5 and 6 go up by one, 242 to 265 and 269 to 292. That is why 3, 241 and 266
// to 268 find no line. Saved games hold these numbers, so they must stay as they are.
TEST(SkyLines, CodesAreTheSavedOnes) {
  EXPECT_EQ(sky_line_code(0, 0), 2);
  EXPECT_EQ(sky_line_code(4, 23), 240);
  EXPECT_EQ(sky_line_code(5, 0), 242);
  EXPECT_EQ(sky_line_code(5, 23), 265);
  EXPECT_EQ(sky_line_code(6, 0), 269);
  EXPECT_EQ(sky_line_code(6, 23), 292);
  for (int code : {0, 1, 3, 241, 266, 267, 268, 293}) EXPECT_EQ(sky_line_by_code(code), nullptr) << code;
  // Checked with ASSERT because the next lines follow the pointer.
  ASSERT_NE(sky_line_by_code(243), nullptr);
  EXPECT_EQ(sky_line_by_code(243)->weather, 5);
  EXPECT_EQ(sky_line_by_code(243)->hour, 1);
  EXPECT_EQ(sky_line_by_code(2)->text,
            "Midnight blankets the sky in heavy clouds, a soft rain pattering in the cool darkness.\n");
}

// A fresh world starts at hour 0 with a weather still to be drawn. Tests that want a fixed weather
// set daily_refresh to 2, which skips the draw, and put their own number in day_msg.
class WeatherTest : public harness::GameTest {};

TEST_F(WeatherTest, ThePendingWeatherIsRolledOnceAndHeldForTheDay) {
  rolls({4});
  show_weather_of_day();
  EXPECT_EQ(time_state.day_msg, 4);
  EXPECT_EQ(time_state.daily_refresh, 2);
  EXPECT_EQ(world.sky_text, "Midnight roars with a brewing storm, thunder rumbling under a dark, turbulent sky.\n");
  EXPECT_EQ(time_state.sky_text_code, 194);
  // Minute 60 makes each clock step carry one hour. The 23 steps go from hour 0 to hour 23 and
  // stop short of midnight, so the weather must still be 4 while the stored code follows the hour.
  for (int hour = 1; hour < 24; ++hour) {
    calendar.clock_minutes = 60;
    advance_clock();
  }
  EXPECT_EQ(time_state.day_msg, 4);
  EXPECT_EQ(time_state.sky_text_code, sky_line_code(4, 23));
}

TEST_F(WeatherTest, WeatherByTheRoll) {
  for (int roll = 0; roll < 7; ++roll) {
    SCOPED_TRACE(roll);
    // Without the reset the second pass would find the weather already drawn and would not use its
    // roll.
    reset_world();
    // Adding 21 leaves the remainder by 7 unchanged: a roll of 2 becomes 23, which still gives
    // weather 2. This shows that the remainder is used and not the raw roll.
    rolls({roll + 7 * 3});
    calendar.clock_hours = 12;
    show_weather_of_day();
    EXPECT_EQ(time_state.day_msg, roll);
    EXPECT_EQ(time_state.sky_text_code, sky_line_code(roll, 12));
    EXPECT_EQ(world.sky_text, sky_line_for(roll, 12)->text);
  }
}

TEST_F(WeatherTest, TheHourLineIsAnnouncedOnceAtMinuteZeroOutdoors) {
  time_state.daily_refresh = 2;
  time_state.day_msg = 1;
  calendar.clock_hours = 9;
  // 9:60 carries to 10:00, so the expected text is the line of hour 10 and not that of hour 9.
  calendar.clock_minutes = 60;
  advance_clock();
  EXPECT_EQ(console.text_in(8), std::string(sky_line_for(1, 10)->text));
  EXPECT_EQ(time_state.sky_announced, 2);
  // Taking the screen text here empties it, so the last check sees only what the second step
  // prints.
  screen();
  // The clock is still in minute 0 after this step, so only sky_announced keeps the line from
  // being printed again.
  calendar.clock_seconds = 30;
  advance_clock();
  EXPECT_EQ(screen(), "");
}

TEST_F(WeatherTest, AnOpenListingLineIsEndedBeforeTheSkyLine) {
  time_state.daily_refresh = 2;
  time_state.day_msg = 3;
  calendar.clock_hours = 9;
  calendar.clock_minutes = 60;
  listing_state.listing_line_open = 2;
  advance_clock();
  // There are two newlines because storing the line and announcing it each end the open listing
  // line, and neither resets the state that marks it as open.
  EXPECT_EQ(screen(), "\n\n" + std::string(sky_line_for(3, 10)->text));
  EXPECT_EQ(listing_state.weather_line_printed, 2);
}

TEST_F(WeatherTest, IndoorsNothingIsStoredOrAnnounced) {
  time_state.daily_refresh = 2;
  calendar.clock_minutes = 60;
  locations_state.inside_building = 2;
  advance_clock();
  EXPECT_EQ(screen(), "");
  // "nothing" is the text the world starts with, so set_sky has not written to it.
  EXPECT_EQ(world.sky_text, "nothing");
  // The hour stays unannounced, because announce_sky leaves before it marks the hour when the
  // player is inside.
  EXPECT_EQ(time_state.sky_announced, 1);
  locations_state.inside_building = 1;
  // Sixty seconds carry the clock to minute 1. Outdoors the hour is now marked as announced, but
  // its line is only printed at minute 0, so the screen stays empty.
  calendar.clock_seconds = 60;
  advance_clock();
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(time_state.sky_announced, 2);
}

TEST_F(WeatherTest, AnHourCarriedPastMinuteZeroPrintsNoLine) {
  time_state.daily_refresh = 2;
  time_state.day_msg = 1;
  calendar.clock_hours = 9;
  // 9:64 carries to 10:04. The hour carry stores the line of hour 10, but at minute 4 nothing is
  // announced.
  calendar.clock_minutes = 64;
  advance_clock();
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(time_state.sky_announced, 2);
  EXPECT_EQ(world.sky_text, sky_line_for(1, 10)->text);
}

TEST_F(WeatherTest, HoursAddedInOneStepStoreNoLine) {
  time_state.daily_refresh = 2;
  time_state.day_msg = 0;
  calendar.clock_hours = 10;
  calendar.clock_minutes = 20;
  show_weather_of_day();
  // Adding hours directly carries no minutes over, so the clock step does not store a new line and
  // the text of hour 10 remains at 15:20. At minute 20 nothing is printed either.
  calendar.clock_hours += 5;
  advance_clock();
  EXPECT_EQ(world.sky_text, sky_line_for(0, 10)->text);
  EXPECT_EQ(screen(), "");
}

// Codes that belong to no line leave the old text alone, while 242 and 243 bring back hours 0 and
// 1 of weather 5. The weather and hour of the moment play no part.
TEST_F(WeatherTest, RestoreRebuildsTheLineFromItsCodeOnly) {
  world.sky_text = "old";
  for (int code : {0, 1, 266, 267, 268, 293}) {
    time_state.sky_text_code = code;
    restore_sky_text();
    EXPECT_EQ(world.sky_text, "old") << code;
  }
  time_state.sky_text_code = 242;
  restore_sky_text();
  EXPECT_EQ(world.sky_text, sky_line_for(5, 0)->text);
  time_state.sky_text_code = 243;
  restore_sky_text();
  EXPECT_EQ(world.sky_text, sky_line_for(5, 1)->text);
}

TEST_F(WeatherTest, DebugLinesShowTheValuesBeforeTheDraw) {
  world.gm_mode = 1;
  rolls({2});
  show_weather_of_day();
  // The weather number shown is the 1 from the start of the world, not the 2 rolled just
  // afterwards. No sky line follows, since this routine only stores it.
  EXPECT_EQ(screen(), "daily refresh = 1\nday msg = 1\n");
  EXPECT_EQ(time_state.day_msg, 2);
}

}  // namespace
