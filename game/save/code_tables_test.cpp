// The value code tables: every entry round-trips, codes are distinct, and the zero, unlisted and race-text rules hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "character/character_state.h"
#include "items/item_kinds.h"
#include "items/item_view.h"
#include "locations/room_model.h"
#include "save/code_tables.h"
#include "save/loader.h"
#include "save/location_codes.h"
#include "save/save_schema.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"
#include "world/worn_slot_members.h"

namespace {

// Checks the code tables by sending texts through encode and decode and comparing what comes back.
// Two helpers carry the shared save_codes values between the steps, and most tests seed a field
// with a marker text so that a decode which leaves it alone can be told from one that writes. The
// later tests cover the place codes, the room keys and the schema's order in the same way.
class CodeTables : public harness::GameTest {};

// Reads the output variable the table names, since the other one may still hold a code from an
// earlier table.
int written(const CodeTable& table) {
  encode(table);
  return table.out == CodeOut::save_code ? save_codes.save_code : save_codes.save_code2;
}

// Sets the target to a marker before decoding, so getting the marker back means decode wrote
// nothing. It picks the target as decode does, which matters for race_copy, where reading the
// encoder's field would check the wrong string.
std::string decoded_from(const CodeTable& table, int code, const std::string& before) {
  std::string& field = table.decoded_field ? table.decoded_field() : table.field();
  field = before;
  save_codes.load_code = code;
  decode(table);
  return field;
}

TEST_F(CodeTables, EveryEntryOfEveryTableComesBackAsItself) {
  EXPECT_EQ(code_tables().size(), 63u);  // 61 small tables and the two of lines 2 and 3
  for (const CodeTable& table : code_tables()) {
    std::set<int> codes;
    for (const CodeEntry& entry : table.vocabulary) {
      SCOPED_TRACE(std::string(table.name) + ": " + std::string(entry.text));
      // The insert reports false for a code already seen, so this fails on a duplicate within one
      // table; different tables may share codes.
      EXPECT_TRUE(codes.insert(entry.code).second);
      // Codes must be positive because decode treats zero and below as "nothing" in many tables,
      // before any lookup.
      EXPECT_GT(entry.code, 0);
      EXPECT_NE(entry.code, no_match_code);
      std::string buffer;
      const std::string* text = entry_text(entry, buffer);
      ASSERT_NE(text, nullptr);
      // Takes a copy, because text may point into the buffer or into a live record.
      const std::string expected = *text;
      table.field() = expected;
      const int code = written(table);
      // Compares the text and not the entry, so the check still holds if two entries share a text
      // and the encoder picks the first.
      EXPECT_EQ(decoded_from(table, code, "before the load"), expected);
    }
  }
}

// A hand holds the name of the record it took up, which is not always the word the commands use for the kind.
TEST_F(CodeTables, EveryNameAHandCanHoldComesBackAsItselfInBothHands) {
  for (const ItemKindRow& kind : item_kinds()) {
    if (kind.hook == KindHook::occult_tome) continue;  // read where it lies, never taken up
    // Collects the kind's name and the names of its instances in a set, so a name shared by
    // several instances is tried once for each hand.
    std::set<std::string> names{std::string(kind.name)};
    for (int letter = 0; letter < kind.instances; ++letter) {
      // A letter with no instance gives an empty view, which is skipped before its name is read.
      if (const ItemView instance = kind_view(kind, letter)) names.insert(*instance.name);
    }
    for (const std::string& name : names) {
      for (std::string_view hand : {"main_hand", "off_hand"}) {
        SCOPED_TRACE(std::string(hand) + ": " + name);
        const CodeTable& table = *find_code_table(hand);
        table.field() = name;
        const int code = written(table);
        EXPECT_NE(code, no_match_code);
        EXPECT_EQ(decoded_from(table, code, "before the load"), name);
      }
    }
  }
}

// Wearing or holding an item puts its record's name in the slot; a slot's table that lists a kind by its word must
// take that name.
TEST_F(CodeTables, EverySlotTableTakesTheNamesOfTheKindsItLists) {
  for (const WornSlotMembers& slot : worn_slot_members) {
    std::string& field = player.*slot.item;
    for (const CodeTable& table : code_tables()) {
      // Matches a table to its slot by the address of the string it encodes, so the description
      // tables, which read other strings, are left out.
      if (&table.field() != &field) continue;
      for (const CodeEntry& entry : table.vocabulary) {
        const ItemKindRow* kind = find_kind(entry.text);
        // Entries whose text names no item kind have no record name to try.
        if (kind == nullptr) continue;
        SCOPED_TRACE(std::string(table.name) + ": " + std::string(entry.text));
        field = std::string(kind->name);
        // The entry may list the kind by one word while the slot holds the kind's full name, so
        // the name itself must encode and decode.
        EXPECT_EQ(decoded_from(table, written(table), "before the load"), kind->name);
      }
    }
  }
}

TEST_F(CodeTables, TextsOutsideAVocabularyKeepTheFieldAsItWas) {
  const CodeTable& title = *find_code_table("title");
  player.title = "Newb";
  // "Newb" is not a listed title, so the encoder gives the no-match code, and decoding that code
  // leaves "Saint" in place.
  EXPECT_EQ(written(title), no_match_code);
  EXPECT_EQ(decoded_from(title, no_match_code, "Saint"), "Saint");
  player.title = "";
  EXPECT_EQ(decoded_from(title, written(title), "Saint"), "");
  player.worn_head = "Heavy Phase Helm";
  EXPECT_EQ(written(*find_code_table("worn_head")), no_match_code);
  player.off_hand = "dwarven greataxe";
  // The code is worked out as an argument, before decoded_from overwrites the field with "x", so
  // it still describes the greataxe.
  EXPECT_EQ(decoded_from(*find_code_table("off_hand"), written(*find_code_table("off_hand")), "x"), "dwarven greataxe");
  // A body armour text outside its list is saved as "nothing".
  player.worn_body1_text = "a rusty old breastplate";
  EXPECT_EQ(decoded_from(*find_code_table("worn_body1_text"), written(*find_code_table("worn_body1_text")), "x"),
            "nothing");
}

// Covers the three zero rules. The 5000 case shows that a positive unknown code keeps the field
// even in worn_head, where zero would clear it to "nothing".
TEST_F(CodeTables, ZeroAndNegativeCodesFollowEachTablesRule) {
  struct Case {
    std::string_view table;
    int code;
    std::string_view after;
    std::string_view printed;
  };
  const Case cases[] = {
      {"off_hand", 0, "nothing", "ERROR in offhand = 0\n"},
      {"off_hand", -33, "nothing", "ERROR in offhand = -33\n"},
      {"main_hand", 0, "nothing", ""},
      {"worn_neck_text", 0, "nothing", ""},
      {"worn_ears_text", 0, "kept", ""},
      {"worn_body2_text", -1, "kept", ""},
      {"eye_colour", 0, "kept", ""},
      {"worn_head", 5000, "kept", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.code));
    // Drops output printed earlier, so the later check sees only what this decode printed.
    screen();
    EXPECT_EQ(decoded_from(*find_code_table(c.table), c.code, "kept"), c.after);
    EXPECT_EQ(screen(), c.printed);
  }
}

// A code stands for the record and not for its wording: the shirt is encoded, its text is changed,
// and the same code then decodes to the new text.
TEST_F(CodeTables, RunTimeEntriesFollowTheirRecords) {
  ClothesRecord& shirt = *find_by_id(clothes, "white cotton shirt 1a");
  player.worn_top_text = shirt.worn_text;
  const CodeTable& top = *find_code_table("worn_top_text");
  const int code = written(top);
  EXPECT_NE(code, no_match_code);
  shirt.worn_text = "a shirt washed once too often";
  EXPECT_EQ(decoded_from(top, code, "x"), "a shirt washed once too often");
  // The back slot's own record text is known beside the table's fixed wording.
  player.worn_back_text = find_by_id(containers, "backpack 1a")->worn_text;
  EXPECT_NE(written(*find_code_table("worn_back_text")), no_match_code);
  // The engraving_text table dereferences this record without a null check, so the id has to exist
  // in the pool.
  EXPECT_NE(find_by_id(lockpicks, "master lockpick 1a"), nullptr);
}

TEST_F(CodeTables, TheRaceLineIsComparedAsWritten) {
  const CodeTable& race = *find_code_table("race");
  character.race = "Angel";
  const std::string text = race_line_text(written(race));
  loader_state.load_lines.assign(save_file_lines + 1, "");
  // Each variant has the same numeric value as the real line but a different spelling, and must
  // leave "Gnome" alone.
  for (const std::string& line : {"0" + text, "+" + text, text + " "}) {
    character.race = "Gnome";
    loader_state.load_lines[43] = line;
    decode_race_text();
    EXPECT_EQ(character.race, "Gnome") << line;
  }
  loader_state.load_lines[43] = text;
  decode_race_text();
  EXPECT_EQ(character.race, "Angel");
}

TEST_F(CodeTables, EveryPlaceComesBackAndAnUnknownOneIsNowhere) {
  std::set<int> codes;
  std::set<std::string_view> places;
  for (const LocationCode& place : location_codes()) {
    EXPECT_TRUE(codes.insert(place.code).second) << place.text;
    EXPECT_TRUE(places.insert(place.text).second) << place.text;
    encode_location(place.text);
    // encode_location leaves its result in save_code but decode_location reads location_code, so
    // the code has to be carried across by hand.
    save_codes.location_code = save_codes.save_code;
    EXPECT_EQ(decode_location(), place.text);
  }
  EXPECT_GT(location_codes().size(), 1250u);
  EXPECT_NE(location_code_of("void"), location_code_of("the void"));
  EXPECT_NE(location_code_of("on body"), location_code_of("on body robe"));
  // A place without a code of its own is encoded as "nowhere", so its name is lost after a save
  // and load.
  EXPECT_EQ(location_code_of("western woods"), location_code_of("nowhere"));
  EXPECT_EQ(location_code_of("Airlock"), location_code_of("nowhere"));
  for (int code : {0, -4, 999999}) {
    save_codes.location_code = code;
    EXPECT_EQ(decode_location(), "nowhere");
  }
}

TEST_F(CodeTables, EveryRegisteredRoomKeyHasACode) {
  for (std::span<const RoomRow> region : room_regions()) {
    for (const RoomRow& room : region) {
      // An unlisted key would get the code of "nowhere" and come back as that text, so the
      // comparison fails for it.
      EXPECT_TRUE(location_of_code(location_code_of(room.key)) == room.key) << room.key;
    }
  }
}

TEST_F(CodeTables, TheSchemaNamesKnownTablesInLineOrder) {
  int previous = 1;
  for (const SaveLine& row : save_schema()) {
    EXPECT_GT(row.line, previous);
    EXPECT_LE(row.line, save_file_lines);
    previous = row.line;
    if (row.coded()) {
      EXPECT_NE(find_code_table(row.table), nullptr) << row.line;
    }
  }
}

}  // namespace
