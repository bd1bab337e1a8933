// A fixed pool whose records are numbered from 1, as the people, gods and spells are counted.
#pragma once

#include <array>
#include <cstddef>

template <class Record, std::size_t Count>
struct NumberedPool {
  std::array<Record, Count> records{};

  // Record `number`, 1 to Count; any other number throws std::out_of_range.
  constexpr Record& operator[](int number) { return records.at(static_cast<std::size_t>(number - 1)); }
  constexpr const Record& operator[](int number) const { return records.at(static_cast<std::size_t>(number - 1)); }
  static constexpr int size() { return static_cast<int>(Count); }
  constexpr auto begin() { return records.begin(); }
  constexpr auto end() { return records.end(); }
  constexpr auto begin() const { return records.begin(); }
  constexpr auto end() const { return records.end(); }
};
