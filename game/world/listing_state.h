// The room listing's line flags: whether its line is still open, and the turn's lines it closes after it.
#pragma once

struct ListingState {
  int listing_line_open = 1;       // 2 while the contents line waits for its end
  int left_combat_line_state = 1;  // 2 after a fight was left this turn
  int weather_line_printed = 1;    // 2 after the hour's weather line was printed this turn
  int listing_line_ended = 1;      // 2 once a printer of its own line ended the open line this turn
};
extern ListingState listing_state;
