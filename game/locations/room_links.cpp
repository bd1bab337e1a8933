// The one instance of the links higher folders fill in for the rooms.
#include "locations/room_links.h"

RoomLinks& room_links() {
  static RoomLinks links;
  return links;
}

// Every field is a routine: a new one that is not listed here fails to build.
static_assert(sizeof(RoomLinks) == 4 * sizeof(void (*)()));

void note_unset_room_links(UnsetLinks& unset) {
  const RoomLinks& links = room_links();
  note_unset("room_links",
             {
                 BRV_LINK(links, show_weather_of_day),
                 BRV_LINK(links, character_created),
                 BRV_LINK(links, record_room_without_move),
                 BRV_LINK(links, update_mapper_room),
             },
             unset);
}
