// Building a block's rows: one appender that numbers the lines in order and checks them against the block's own.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "save/save_schema.h"
#include "world/player.h"
#include "world/value_limits.h"

// A field through its owner's header; the _AT forms reach a pool record through the row's index `at`.
#define BRV_INT(expr) [](int) -> int& { return expr; }
#define BRV_INT_AT(expr) [](int at) -> int& { return expr; }
#define BRV_UINT(expr) [](int) -> unsigned& { return expr; }
#define BRV_U64(expr) [](int) -> std::uint64_t& { return expr; }
#define BRV_TEXT(expr) [](int) -> std::string& { return expr; }
#define BRV_TEXT_AT(expr) [](int at) -> std::string& { return expr; }

constexpr Bound bound_of(ValueLimit limit) { return {limit.low, limit.high}; }

class SchemaRows {
 public:
  SchemaRows(std::vector<SaveLine>& out, int first) : out_(out), next_(first) {}

  // A row with its own line number, which must be the next line.
  SchemaRows& add(const SaveLine& row) {
    at(row.line);
    out_.push_back(row);
    ++next_;
    return *this;
  }
  SchemaRows& scaled(FieldKind kind, IntField field, int index = 0, Bound bound = {}) {
    SaveLine row = next_row(LineKind::scaled, kind, index);
    row.number = field;
    row.bound = bound;
    return add(row);
  }
  // A player field with a limit of its own, the limit its bound.
  SchemaRows& limited(FieldKind kind, int PlayerRecord::*field) {
    const std::span<const PlayerLimitRow> limits = player_limits();
    for (std::size_t i = 0; i < limits.size(); ++i) {
      if (limits[i].field != field) continue;
      return scaled(
          kind, [](int at) -> int& { return player.*player_limits()[static_cast<std::size_t>(at)].field; },
          static_cast<int>(i), bound_of(limits[i].limit));
    }
    throw std::logic_error("save schema: line " + std::to_string(next_) + " names a field without a limit");
  }
  SchemaRows& count(FieldKind kind, UintField field, int index = 0) {
    SaveLine row = next_row(LineKind::scaled_unsigned, kind, index);
    row.uint = field;
    return add(row);
  }
  SchemaRows& raw(IntField field, int index = 0) {
    SaveLine row = next_row(LineKind::raw, FieldKind::none, index);
    row.number = field;
    return add(row);
  }
  SchemaRows& money(FieldKind kind, MoneyField field) {
    SaveLine row = next_row(LineKind::scaled_u64, kind);
    row.money = field;
    row.bound = {0, static_cast<std::int64_t>(money_limit)};
    return add(row);
  }
  SchemaRows& location(TextField field, int index = 0) {
    SaveLine row = next_row(LineKind::location, FieldKind::K07, index);
    row.text = field;
    return add(row);
  }
  SchemaRows& code(FieldKind kind, std::string_view table) {
    SaveLine row = next_row(LineKind::code, kind);
    row.table = table;
    return add(row);
  }
  SchemaRows& text(TextField field, int index = 0) {
    SaveLine row = next_row(LineKind::text, FieldKind::none, index);
    row.text = field;
    return add(row);
  }
  // The race code, read back by its text.
  SchemaRows& race_text(FieldKind kind) {
    SaveLine row = next_row(LineKind::race_text, kind);
    row.table = "race";
    return add(row);
  }
  // The save marker times the game version.
  SchemaRows& product(IntField field) {
    SaveLine row = next_row(LineKind::product, FieldKind::none);
    row.number = field;
    return add(row);
  }
  SchemaRows& placeholder(FieldKind kind) { return add(next_row(LineKind::placeholder, kind)); }
  // The code the line before left, read back into the text.
  SchemaRows& repeated_code2(FieldKind kind, TextField field) {
    SaveLine row = next_row(LineKind::repeated_code2, kind);
    row.text = field;
    return add(row);
  }
  // A line no variable holds; FieldKind::none makes it a raw line.
  SchemaRows& reserved(FieldKind kind, int value) {
    SaveLine row = next_row(LineKind::reserved, kind);
    row.fixed = value;
    return add(row);
  }
  SchemaRows& reserved_run(int count, FieldKind kind, int value) {
    for (int i = 0; i < count; ++i) reserved(kind, value);
    return *this;
  }
  // Checks that the next row lands on this line.
  SchemaRows& at(int line) {
    if (line != next_) {
      throw std::logic_error("save schema: line " + std::to_string(line) + " where " + std::to_string(next_) +
                             " comes next");
    }
    return *this;
  }
  int next() const { return next_; }

 private:
  SaveLine next_row(LineKind kind, FieldKind field_kind, int index = 0) const {
    SaveLine row{next_, kind, field_kind, 0, 0, {}, {}};
    row.index = index;
    return row;
  }
  std::vector<SaveLine>& out_;
  int next_;
};

// The level, progress and learning lines of one skill, the level bound by the skills' limit.
void skill_rows(SchemaRows& rows, FieldKind kind, int PlayerRecord::*level);

// The position of the record with this id in its pool; an id the pool lacks is a fault of the schema.
template <class Pool>
int index_in(const Pool& pool, std::string_view id) {
  for (std::size_t i = 0; i < pool.size(); ++i) {
    if (pool[i].id == id) return static_cast<int>(i);
  }
  throw std::logic_error("save schema: no record " + std::string(id));
}

// Which of a record's three location texts a line holds.
enum class Place : std::uint8_t { first, second, third };

// One location line of the record `id` of a global pool.
template <auto& pool>
SchemaRows& location_of(SchemaRows& rows, std::string_view id, Place place = Place::first) {
  const int at = index_in(pool, id);
  switch (place) {
    case Place::first:
      return rows.location([](int i) -> std::string& { return pool[static_cast<std::size_t>(i)].location; }, at);
    case Place::second:
      return rows.location([](int i) -> std::string& { return pool[static_cast<std::size_t>(i)].second_location; }, at);
    case Place::third:
      return rows.location([](int i) -> std::string& { return pool[static_cast<std::size_t>(i)].third_location; }, at);
  }
  return rows;
}

// The three location lines of each record, record by record.
template <auto& pool>
SchemaRows& all_locations_of(SchemaRows& rows, std::initializer_list<std::string_view> ids) {
  for (std::string_view id : ids) {
    for (Place place : {Place::first, Place::second, Place::third}) location_of<pool>(rows, id, place);
  }
  return rows;
}

// One int field of the record `id` of a global pool, reached through a member pointer.
template <auto& pool, auto member>
SchemaRows& field_of(SchemaRows& rows, FieldKind kind, std::string_view id) {
  return rows.scaled(
      kind, [](int i) -> int& { return pool[static_cast<std::size_t>(i)].*member; }, index_in(pool, id));
}

// Every value of an int array member of the record `id`, first to last: index record * size + value.
template <auto& pool, auto member>
SchemaRows& array_of(SchemaRows& rows, FieldKind kind, std::string_view id) {
  using Values = std::remove_cvref_t<decltype(pool[0].*member)>;
  constexpr int size = static_cast<int>(std::tuple_size_v<Values>);
  const int at = index_in(pool, id);
  for (int value = 0; value < size; ++value) {
    rows.scaled(
        kind,
        [](int i) -> int& {
          return (pool[static_cast<std::size_t>(i / size)].*member)[static_cast<std::size_t>(i % size)];
        },
        at* size + value);
  }
  return rows;
}
