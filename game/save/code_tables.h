// The value code tables: the shared code variables, the small tables and the one routine each direction runs over a row.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "save/vocabularies.h"

// The hand-over variables between the writer, the loader and the tables.
struct SaveCodes {
  int save_code = 0;      // output of the identity, first calendar, stow, engraving and location tables
  int save_code2 = 0;     // output of the worn-slot, worn-description and second calendar tables
  int load_code = 0;      // input of every small decoder
  int location_code = 0;  // input of decode_location
};
extern SaveCodes save_codes;

enum class CodeOut : std::uint8_t { save_code, save_code2 };
// What a decoder does with a code of zero or less.
enum class OnZero : std::uint8_t { unlisted, nothing, nothing_reported };

struct CodeTable {
  std::string_view name;  // the table's name: encode_<name> and decode_<name>
  std::span<const CodeEntry> vocabulary;
  CodeOut out;
  OnZero on_zero;
  std::string& (*field)();
  std::string& (*decoded_field)() = nullptr;  // where the decoder writes, when not the field the encoder reads
  bool unmatched_is_nothing = false;          // the encoder yields the "nothing" code instead of the no-match code
};

std::span<const CodeTable> code_tables();
// The table of this name; a missing name is a fault of the schema, which a test guards.
const CodeTable* find_code_table(std::string_view name);

// The entry's text now: a fixed text, or the text its record holds at this moment (none when the record is gone).
const std::string* entry_text(const CodeEntry& entry, std::string& buffer);
// The code the encoder would yield for this text.
int code_of(const CodeTable& table, const std::string& text);
// A code the writer can produce for this table: an entry's code or the no-match code.
bool is_written_code(const CodeTable& table, int code);

// Reads the table's field and sets its code output.
void encode(const CodeTable& table);
// Reads load_code and assigns the field when the code decodes; the zero rule and the off-hand message as the table says.
void decode(const CodeTable& table);

// Line 43: the race restored by comparing the line's text with the written form of each race code.
void decode_race_text();
// The written form of line 43 for a race code.
std::string race_line_text(int code);
