// The weather of the day and the sky line of the hour: drawing, storing, announcing and restoring after a load.
#pragma once

// The clock step's last act: draws a pending weather, then announces the hour's line outdoors at minute 0.
void update_sky();
// At every hour carry and after every move: draws a pending weather, then stores the hour's line outdoors.
void show_weather_of_day();
void break_weather_line();
// Rebuilds the sky text from the saved code; an unknown code leaves it.
void restore_sky_text();

// The per-weather operations, run through the weather of the day.
void announce_rain_sky();
void announce_clear_night_sky();
void announce_windy_sky();
void announce_fog_sky();
void announce_storm_sky();
void announce_drizzle_sky();
void announce_warm_dry_sky();
void set_rain_sky();
void set_clear_night_sky();
void set_windy_sky();
void set_fog_sky();
void set_storm_sky();
void set_drizzle_sky();
void set_warm_dry_sky();
