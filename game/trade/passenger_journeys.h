// The passenger caravans' stops and their journeys: what the driver says, the ride told on the way and where it ends.
#pragma once

#include <span>
#include <string_view>

struct Paragraph {
  std::string_view text;
  int pause_seconds;
};

struct RideGains {
  int hours;
  int health;
  int mana;
  int awake;     // hours awake taken off
  int cooldown;  // the cooldown step beside the wisdom bonus
};

struct PassengerStop {
  std::string_view stop;
  std::string_view destination_answer;
  int announced_hours;
  std::string_view real_time;
  std::string_view interior;  // the room key of the caravan ridden
  std::span<const Paragraph> paragraphs;
  RideGains gains;
  std::string_view arrival;
};

// The stop of that room key, or null.
const PassengerStop* passenger_stop(std::string_view room);
// The journey from a stop: the interior, the paragraphs with their pauses, and the refreshment; the arrival is the caller's.
void ride_passenger_caravan(const PassengerStop& stop);
