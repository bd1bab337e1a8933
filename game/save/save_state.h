// Values that only saving and loading touch.
#pragma once

#include <array>
#include <string>

inline constexpr int spare_flag_count = 100;

template <std::size_t N>
constexpr std::array<int, N> filled(int value) {
  std::array<int, N> values{};
  values.fill(value);
  return values;
}

struct SaveSpares {
  std::string save_constant_text = "418237";  // a fixed text the file carries; nothing compares it
  // The spare values among the guild and petting lines.
  int guild_spare = 5;
  unsigned petting_spare = 5000;
  std::array<int, 5> bounty_spares{1, 1, 1, 1, 1};
  int spare_value_4 = 10;  // after the armour's extra values
  std::array<int, 3> end_spares{3, 63, 3};
  // The class lines' spare fee and rank pairs and the spare refusal flags.
  std::array<unsigned, 4> class_fee_spares{250, 250, 250, 250};
  std::array<unsigned, 4> class_rank_spares{1, 1, 1, 1};
  std::array<int, 11> rank_refused_spares{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // The spares among the markets, looks, estates, banks, modes, alchemists' stocks and racks.
  int appearance_spare = 1;
  int estate_spare = 1;
  int rank_spare = 1;
  std::array<int, 2> bank_spares{0, 0};
  int modes_spare = 1;
  std::array<int, 6> alchemist_stock_spares{0, 0, 0, 0, 0, 0};
  std::array<int, 4> rack_spares{1, 1, 1, 1};  // spare values 1 to 3, before the rogue house contracts
  // The spares among the reputations, contracts and caravan cargo: one per contract, eight after them, and two per
  // cargo count plus the empty triple's three.
  int herb_contract_spare = 1;
  std::array<int, 56> contract_spares = filled<56>(1);
  std::array<int, 8> contract_board_spares = filled<8>(1);
  std::array<int, 81> cargo_spares{};
  // The spares among the towns' supplies, stocks and market values, in file order.
  std::array<int, 3> town_stock_spares = filled<3>(1);
  std::array<int, 12> route_factor_spares = filled<12>(150);
  int route_spare = 1;
  int route_factor_spare = 150;
  std::array<int, 9> price_modifier_spares = filled<9>(1);
  std::array<int, 4> console_counter_spares = filled<4>(1);
  std::array<int, 15> trade_end_spares = filled<15>(1);
  // Market values only a daily recovery not yet built would move: Thornwick's and Yarom's extra route factors and the
  // reserve after the farmers' price modifiers.
  std::array<int, 2> market_factor_extras = filled<2>(150);
  int market_factor_reserve = 150;
  // Flags 1 to 100 at index 0 to 99: all 1 but flags 82 to 84.
  std::array<int, spare_flag_count> spare_flags = [] {
    std::array<int, spare_flag_count> flags{};
    flags.fill(1);
    flags[81] = 2;
    flags[82] = 3;
    flags[83] = 4;
    return flags;
  }();
  int save_marker = 7919;  // the product the marker line must hold
};

extern SaveSpares save_spares;

// Spare flag k, numbered from 1.
inline int& spare_flag(int k) { return save_spares.spare_flags[static_cast<std::size_t>(k - 1)]; }
