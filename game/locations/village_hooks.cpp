// The hooks of the Esu, village and wilds rooms: the exits that searches open and the texts that go with them.
#include "locations/village_hooks.h"

#include "crime/crime.h"
#include "text/coloured_text.h"

void sarcophagus_line() {
  if (crime_finds.mausoleum_lever_found == 2)
    print("The sarcophagus is open, revealing a hidden staircase leading down into darkness.\n");
}

std::string_view mausoleum_exits() {
  return crime_finds.mausoleum_lever_found == 2 ? "outside, stairs down" : "outside";
}

std::string_view collapsed_chamber_exits() {
  return crime_finds.rubble_gap_found == 2 ? "northwest, south" : "northwest";
}
