// The places a search finds something once (or every time), in the order they are tested.
#include <array>

#include "crime/search.h"

namespace {

// Shared by the four trap rows that follow it with the yellow "disarm trap". The pieces are
// printed back to back, so the comma at the front and the space at the end are part of the
// sentence. Those rows test the disarmed flag but set the found flag, so finding a trap does not
// use up its row: it can be found again for as long as the disarmed flag is still 1.
constexpr std::string_view disarm_hint = ", you should probably try to ";

// clang-format off
constexpr auto place_rows = std::to_array<SearchPlace>({
    {"medical bay", "medipack_found", 6, 2,
     {{"You search the area and find a "},
      {"medipack", Tone::yellow},
      {", you can "},
      {"use medipack", Tone::yellow},
      {" to restore some health.\n"}},
     "medipack_found", find_medipack},
    {"western corridor", "station_footprints_found", 6, 1,
     {{"You search the area and find signs of what you suspect to be goblin, orc and troll footprints.\nThey all seem to "
       "be heading eastward, deeper into the station.\n"}},
     "station_footprints_found"},
    {"middle corridor", "human_footprints_found", 6, 1,
     {{"There are a mix of goblin, orc and troll footprints here. Though you discover that mixed in\nwith them appears "
       "to be a few human footprints also.\n"}},
     "human_footprints_found"},
    {"second hallway", "hallway_trap_disarmed", 6, 3,
     {{"You search the area and find a crudely made ork trap"}, {disarm_hint}, {"disarm trap", Tone::yellow}, {".\n"}},
     "hallway_trap_found"},
    {"paradox junction", "paradox_trap_disarmed", 6, 3,
     {{"You search the area and find a crudely made troll trap"}, {disarm_hint}, {"disarm trap", Tone::yellow},
      {".\n"}},
     "paradox_trap_found"},
    {"temporal control room entry", "temporal_trap_disarmed", 6, 4,
     {{"You search the area and find a crudely made troll trap"}, {disarm_hint}, {"disarm trap", Tone::yellow},
      {".\n"}},
     "temporal_trap_found"},
    {"security junction", "security_trap_disarmed", 6, 5,
     {{"You search the area and find a troll trap"}, {disarm_hint}, {"disarm trap", Tone::yellow}, {".\n"}},
     "security_trap_found"},
    {"chronal research labs", "research_note_found", 6, 1,
     {{"You search around the place, opening drawers and browsing papers and stashed away in a back of \na drawer you "
       "come across some interesting diagrams with a note accompanying it that says;\nIn the dimension research "
       "chamber, say these words and it shall hear you - sanctum imperium\n"},
      {"You can type ", Tone::grey},
      {"say", Tone::yellow},
      {" then hit enter, and then type the thing you want to say.\n", Tone::grey}},
     "research_note_found"},
    {"deephollow", "menhirs_found", 6, 3,
     {{"Whilst search around the area you move some of the low hanging branches away from the ancient menhirs \nand "
       "you notice carvings of people upon them.\n"},
      {"Try typing ", Tone::grey},
      {"look menhirs", Tone::yellow},
      {".\n", Tone::grey}},
     "menhirs_found"},
    {"mill cellar", "hammer_found", 6, 1,
     {{"You search the area and under some old crates and rubble find an old blacksmiths hammer.\n"},
      {"Use the command ", Tone::grey},
      {"look", Tone::yellow},
      {" to see it.\n", Tone::grey}},
     "hammer_found", find_hammer},
    {"rat boss lair", "rat_boss_lair_searched", 6, 3,
     {{"Searching the area you dig through what looks like old chicken bones and other unfamiliar larger bones.\n"
       "You manage to find;\n"}},
     "rat_boss_lair_searched", find_rat_boss_hoard},
    {"ruintower room1", "old_cellar_found", 6, 1,
     {{"Whilst searching the area you pull some old crates aside in the corner of the room \nand discover an "},
      {"old cellar", Tone::yellow},
      {" hatch.\n"}},
     "old_cellar_found"},
    {"old water mill", "mill_trap_disarmed", 6, 3,
     {{"You search the area and find cleverly made trap carved into some bricks in the wall. You can try to "},
      {"disarm trap", Tone::yellow},
      {".\n"}},
     "mill_trap_found"},
    {"rune circle", "", 6, 3,
     {{"Whilst searching the area you look around the gravestone and realize the bottom half is \nmuch cleaner than "
       "the rest of it, and is covered in runes, maybe you can "},
      {"read runes", Tone::yellow},
      {".\n"}},
     ""},
    {"ghostfen", "ghostfen_searched", 6, 3,
     {{"Whilst searching the area you find the earth around the ancient gravestone easy to move \nand you discover"}},
     "ghostfen_searched", find_ghostfen_chest},
    {"town of tenate - fear corner", "", 6, 1,
     {{"Whilst searching the area you come across some graffiti engraved into a wall, it reads "},
      {"Tobrin was here", Tone::yellow},
      {".\n"}},
     ""},
    {"town of tenate - sewer passage barrel area", "", 7, 3,
     {{"Whilst searching the area you find a secret passage behind some barrels. Maybe you can go "},
      {"barrels", Tone::yellow},
      {".\n"}},
     "barrel_passage_found"},
});
// clang-format on

}  // namespace

// A view of the table itself, not a copy. The rows are constant and last as long as the program,
// so the span and any pointer to a row stay valid.
std::span<const SearchPlace> search_places() { return place_rows; }

// Picks the row but changes nothing; search_place_row rolls and sets the flag. In the medical bay
// medipack_found starts at 1, so the row is returned. After a successful find the flag is 2, this
// gives null, and search_command moves on to the stray satoshi.
const SearchPlace* search_place(std::string_view room) {
  // Table order decides. Each room has one row at present; if a room is given two, the earlier one
  // hides the later until its flag is no longer 1.
  for (const SearchPlace& row : place_rows) {
    if (row.room != room) continue;
    // Comes before the lookup because these rows have no flag to look up. The rune circle, the
    // fear corner and the barrel passage are therefore offered on every search, even though the
    // barrels do set a flag when found.
    if (row.tested_flag.empty()) return &row;
    // Looked up by name at each search, since the constant table holds no pointers to flags and
    // the value can change between searches.
    const int* flag = search_flag(row.tested_flag);
    // A name that search_flag does not know gives null and counts as not available, so a misspelt
    // flag in the table makes its place impossible to find.
    if (flag && *flag == 1) return &row;
  }
  // Null covers both a room that is not in the table and one whose find is used up; the caller
  // treats them alike.
  return nullptr;
}
