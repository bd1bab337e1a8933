// The numbered instances of a catalogue kind: their ids ("longsword 1a" …), their texts and a table's count of them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Letter 0 is "1a", 1 is "1b", and so on.
inline std::string kind_instance_id(std::string_view kind, int letter) {
  std::string id(kind);
  id += " 1";
  id += static_cast<char>('a' + letter);
  return id;
}

// The name, id, description, tap and hug texts of an instance from its kind's row.
template <class Record, class Row>
void write_kind_texts(Record& r, const Row& row, int letter) {
  r.name = std::string(row.name);
  r.id = kind_instance_id(row.name, letter);
  r.description = std::string(row.description);
  r.tap_text = std::string(row.tap_text);
  r.hug_text = std::string(row.hug_text);
}

// The instances of a whole table whose rows each say how many they have.
template <class Row, std::size_t N>
constexpr int total_instances(const std::array<Row, N>& rows) {
  int n = 0;
  for (const Row& row : rows) n += row.instances;
  return n;
}
