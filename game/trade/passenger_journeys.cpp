// The six passenger caravan journeys: the three interiors, the paragraphs told on the way and the ride's refreshment.
#include "trade/passenger_journeys.h"

#include <algorithm>
#include <array>
#include <string>

#include "character/stat_points.h"
#include "locations/room_model.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/skill_table.h"

namespace {

// ride_caravan_thornwick_to_esu
// clang-format off
constexpr Paragraph thornwick_to_esu[] = {
    {"Wheels crunch gravel, then thud over roots as the caravan plunges into cool forest shade.\nHooves clop steadily; overhead branches creak and drip as you pass by.\n", 25},
    {"Dappled light dances across the seats. A raven croaks, wings rustle, and wet leaves\nwhisper while pine scent floods the air inside the caravan.\n", 30},
    {"The trees fall away as the caravan moves along. Iron rims rattle on hard-packed road,\ndust drumming softly against the sides, soon the trees of thornwick are far behind.\n", 45},
    {"The caravan continues across the thornwick trade route, wheels riding over laid stone.\nyou here skylarks singing high above the endless plains; and the caravan harness chains \njingle in steady rhythm.\n", 40},
    {"Heather brushes the undercarriage with dry whispers. The grasslands are quiet, vast,\nand impressive, the southern hills, dotted with copses of trees, roll pass your view,.\n", 40},
    {"To the north you can make out a large lake in the distance. Birds, maybe gulls, drift\nover it. The hills to the south have almost past, and the land continues on as the \ncaravan continues eastward.\n", 30},
    {"Esu's tower rises ahead to the east, the kingoms banners snapping sharp in the wind.\nfrom its top. You hear the driver whistling to his team and the horses quicken their pace.\n", 22},
    {"Brakes squeal, traces jangle. Dust swirls as the driver calls 'All out for Esu!'\nand throws open the door.\n", 3},
};
// ride_caravan_esu_to_thornwick
constexpr Paragraph esu_to_thornwick[] = {
    {"The driver cracks his whip and the caravan wheels iron rims clatter over Esu's cobbles,\nthen settle into a steady drum on the trade route as the noise of Esu fades away.\nThe Esu towers banners wave in the air as if waving goodbye to you.\n", 25},
    {"The hills to the south drift into view as your caravan rides along and a large lake to\nthe distant north can be seen, gulls fly over the lake, their cries faintly heard from.\nthis far away.\n", 30},
    {"The caravan clatters along the routes paved road, an occasional bump can be felt, yet the\nride is mostly smooth. Grasslands stretch out to the north and south, before the lake\nto the north and hills to the south. And the birds over the grasses can be heard to sing,\nor talk to each other as you journey on.\n", 45},
    {"The southern hills start to fall behind to the southeast, their occasional copse\nof trees becomming fainter in the distance. The journey continues as you sit back in comfort\nand rest your eyes.\n", 40},
    {"A bump along the route wakens you from your mild dozing. The grasslands still stretch\nto the north and south, but now to the west you can see the trees of thornwick woods\nreaching up to the sky and spreading across the horizing.\n", 40},
    {"Shadows deepen. Needles crunch under wheels, the birds of the woods can be heard, and\ncool resin-scented air replaces the dry air of the open plains, thornwick woods\nembraces you and the caravan\n", 30},
    {"Shadows deepen. Needles crunch under wheels, the birds of the woods can be heard, and\ncool resin-scented air replaces the dry air of the open plains. Branches scrape the roof\nwith dry fingers. The caravan slows from time to time as the driver navigates the paths\nwithin the woods.\n", 22},
    {"Brakes groan, horses snort. The driver calls out; the door swings open onto the\nfamiliar torch-lit areas of Thornwick.\n", 3},
};
// ride_caravan_esu_to_tenate
constexpr Paragraph esu_to_tenate[] = {
    {"Wheels rattle over Esu's cobbles, then roll smoothly onto the caravan routes paving stones.\nYou hear the caravan drivers voice bid goodbye to Esu, and its towers start to fade away\nas fresh morning air rushes in through the windows.\n", 25},
    {"Low hills rise gently to the right, golden with fields full of wheat and dotted with\nslow moving grazing cattle. Larks sing overhead, to you, or each other, you know not.\n", 35},
    {"The plains whirl past on the left with a large lake in the distances. The scent of\ncut hay and warm earth drifts through the windows from the fields in the east.\n", 35},
    {"A final rise reveals Tenate's neat stone walls and red-tiled roofs. The driver gives\na cheerful shout; brakes creak softly.\n", 5},
};
// ride_caravan_tenate_to_esu
constexpr Paragraph tenate_to_esu[] = {
    {"The caravan rolls out from Tenate's gate, wheels humming on the well-kept lane.\nMorning bells fade behind along with the towns murmer of people talking while\nthe horses settle into an easy trot.\n", 25},
    {"Golden wheat fields sway to the east, shimmering in the sun amidst low hills.\nVarious birds fly occasionally through the air, yet the crows cawing can be easily heard.\nThe caravan trundles on as your journey continues.\n", 35},
    {"The large lake to the west flashes in the sunlight as your caravan bounces on\na stone in the road. You stretch and gaze out at the window, enjoying the relaxing\nride as you journey along.\n", 35},
    {"Esu's tall tower appears ahead, banners bright against the lake. The driver whistles;\nwheels clatter onto cobbles as the caravan slows.\n", 5},
};
// ride_caravan_esu_to_orlan
constexpr Paragraph esu_to_orlan[] = {
    {"The caravan swings south from Esu's gate, wheels singing on smooth stone. The noise\nof the trading post fades quickly behind.\n", 25},
    {"Far to the southwest, jagged snow capped mountains claw the sky. Whilst to the east there\nare rolling fields barley that shimmer gold in the sun, dotted with the occasional groups\nof cows or sheep.\n", 35},
    {"The fields stretch out to the east, with hills rising to the west and mountains beyond\nthose. A sudden salty gust sweeps in; gulls cry in the distant south with the sea flashing\nback the sunlight and bright turquoise from where the birds call..\n", 35},
    {"Orlan's grey walls and flags atop those appear ahead. Brakes sigh and the driver calls\ncheerily as the door swings open to the sea wind.\n", 5},
};
// ride_caravan_orlan_to_esu
constexpr Paragraph orlan_to_esu[] = {
    {"Salt wind and seagull cries follow you as the caravan rolls northwards from Orlan's\ngate with the guards waving as you pass. The noise of the busy town soon fades into\nthe distance to the south.\n", 25},
    {"The glittering sea disappears to the south. Soon only hills with occasional copses of trees\nbe seen westward, with distant snow capped mountains beyond to the southwest. The east\nis dominated by fields and groups of cows or sheeps.\n", 35},
    {"A cool wild flower scented breeze replaces the salt air. The caravan passes an\noccasional tree as the calm countryside drifts on by. Eventually Esu's tower comes into view\nahead to the north.\n", 35},
    {"Wheels clatter onto familiar cobbles. The driver reins in smoothly; the door opens\nto the scent of fresh water and warm stone.\n", 5},
};
// clang-format on

constexpr std::string_view thornwick_interior = "inside the thornwick caravan";
// A room name handed to run_room, so it has to match a room that can be run. Both directions of a
// route share one interior.
constexpr std::string_view tenate_interior = "inside the tenate caravan";
constexpr std::string_view orlan_interior = "inside the orlan caravan";

// The ride's refreshment: the long rides between Thornwick and Esu, the short ones from Esu to Tenate and Orlan.
constexpr RideGains long_ride{7, 45, 30, 3, 40};
// In order: hours added to the clock, health, mana, the amount taken off awake_for, and the
// cooldown step before the wisdom bonus. A short ride boarded at 7 therefore ends at 10 with up to
// 30 health and 20 mana regained.
constexpr RideGains short_ride{3, 30, 20, 1, 20};

// One row for each boarding room, so a room can offer a single journey; Esu has three rows because
// its three routes leave from different rooms. The hours and the real time in a row are text for
// the driver's answer, while the actual wait is the sum of the paragraph pauses: 235 seconds for
// the long rides and 100 for the short ones, matching "3 minutes and 55 seconds" and "1 minute and
// 40 seconds". Changing a pause means changing that text too. The last field is the arrival room,
// which need not be a boarding room: the two Esu walls have no row of their own.
const std::array<PassengerStop, 6> stops{{
    {"eastern woods edge", "This caravans destination is outside the west gate of the Esu Trading Post", 9,
     "(3 minutes and 55 seconds)", thornwick_interior, thornwick_to_esu, long_ride,
     "thornwick caravan route - esu west gate"},
    {"thornwick caravan route - esu west gate", "This caravans destination is to the eastern edge of Thornwick village",
     9, "(3 minutes and 55 seconds)", thornwick_interior, esu_to_thornwick, long_ride, "eastern woods edge"},
    {"tenate caravan route - esu north gate", "This caravans destination is to the south gate of the Town of Tenate", 4,
     "(1 minute and 40 seconds)", tenate_interior, esu_to_tenate, short_ride, "town of tenate - south gate"},
    {"town of tenate - south gate", "This caravans destination is to Esu Trading Post", 4, "(1 minute and 40 seconds)",
     tenate_interior, tenate_to_esu, short_ride, "esu trading post - northern wall"},
    {"orlan caravan route - esu south gate", "This caravans destination is to the north gate of the Town of Orlan", 4,
     "(1 minute and 40 seconds)", orlan_interior, esu_to_orlan, short_ride, "town of orlan - north gate"},
    {"town of orlan - north gate", "This caravans destination is to Esu Trading Post", 4, "(1 minute and 40 seconds)",
     orlan_interior, orlan_to_esu, short_ride, "esu trading post - southern wall"},
}};

// Applies the gains in one go at the end of the ride, so none of them is felt while the paragraphs
// are still being told.
void refresh_after(const RideGains& gains) {
  // Stamina is filled whatever the ride's length, which is why the gains hold no figure for it.
  player.stamina = player.stamina_max;
  // Health and mana are capped at their maximum: on a long ride 40 health of 60 would become 85
  // and stops at 60.
  player.health = std::min(player.health + gains.health, player.health_max);
  player.mana = std::min(player.mana + gains.mana, player.mana_max);
  // The hours are simply added, with no wrap to a new day here. Boarding is refused after hour 15,
  // so the longest ride, 7 hours, brings the clock to 22 at the latest.
  calendar.clock_hours += gains.hours;
  // This may go below zero: a player with a value of 1 has -2 after a long ride.
  calendar.awake_for -= gains.awake;
  // The wisdom bonus shifts the step and can be negative: a bonus of -2 turns the short ride's 20
  // into 18.
  tick_cooldowns(player.wis_bonus + gains.cooldown);
}

}  // namespace

// Finds the journey that starts in this room by comparing the whole name. The pointer leads into
// the constant table, so it stays valid after the player has moved on and the caller has nothing
// to release.
const PassengerStop* passenger_stop(std::string_view room) {
  for (const PassengerStop& s : stops)
    if (s.stop == room) return &s;
  // No journey starts here. Callers have to test for this before using the result; the driver's
  // answers then print nothing, and boarding stops with an error line.
  return nullptr;
}

// Plays the journey from the interior to the closing line and then applies the gains. It does not
// check the hour, the mount or hiding, and it does not bring the player to the arrival room:
// board_passenger_caravan does the first before the call and the second after it.
void ride_passenger_caravan(const PassengerStop& stop) {
  // The interior is run first so that its description and exits stand above the first paragraph.
  run_room(stop.interior);
  for (const Paragraph& p : stop.paragraphs) {
    print(dye_grey(p.text));
    // The pause follows its paragraph, giving time to read it, and the last one also delays the
    // closing line. These are real seconds; the game clock's hours are added separately in
    // refresh_after.
    timed_pause(p.pause_seconds);
  }
  print(dye_light_blue("Your caravan ride has ended."), "\n");
  // Done before the caller runs the arrival room, so the player steps out with the new hour and
  // the restored values already in place.
  refresh_after(stop.gains);
}
