// The listing printer's word wrap and the routines that close the open line.
#include <string>

#include "tests/harness/game_test.h"
#include "world/listing.h"
#include "world/listing_state.h"

namespace {

class ListingLine : public harness::GameTest {};

TEST_F(ListingLine, TheTurnStartEndsAnOpenLineOrTheLineAfterAFight) {
  listing_state.listing_line_open = 2;
  listing_state.left_combat_line_state = 2;
  finish_listing_line();
  EXPECT_EQ(screen(), "\n");
  EXPECT_EQ(listing_state.listing_line_open, 1);
  EXPECT_EQ(listing_state.left_combat_line_state, 1);

  listing_state.left_combat_line_state = 2;
  finish_listing_line();
  EXPECT_EQ(screen(), "\n");

  listing_state.left_combat_line_state = 2;
  listing_state.weather_line_printed = 2;
  finish_listing_line();
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(listing_state.weather_line_printed, 1);
}

TEST_F(ListingLine, AnOpenLineEndedEarlyIsTheTurnsOneLineEnding) {
  end_open_listing_line();
  EXPECT_EQ(screen(), "") << "a closed line is not ended again";
  listing_state.listing_line_open = 2;
  listing_state.left_combat_line_state = 2;
  end_open_listing_line();
  end_open_listing_line();
  EXPECT_EQ(screen(), "\n");
  EXPECT_EQ(listing_state.listing_line_open, 1);
  finish_listing_line();
  EXPECT_EQ(screen(), "") << "no spacing line after a fight once the listing line was ended";
  EXPECT_EQ(listing_state.listing_line_ended, 1);
  listing_state.left_combat_line_state = 2;
  finish_listing_line();
  EXPECT_EQ(screen(), "\n") << "the next turn's fight spacing is its own again";
}

TEST_F(ListingLine, WordsWrapAtNinetyColumnsAndLeadingBlanksAreWords) {
  Listing listing;
  add_plain_listing_entry(listing, "");
  EXPECT_TRUE(listing.empty());
  add_coloured_listing_entry(listing, std::string(85, 'x'), "y");
  add_plain_listing_entry(listing, " which you are riding");
  print_listing(listing);
  EXPECT_EQ(screen(), std::string(85, 'x') + " \nwhich you are riding");
  Listing exact;
  add_plain_listing_entry(exact, std::string(90, 'y'));
  add_plain_listing_entry(exact, ", a");
  print_listing(exact);
  EXPECT_EQ(screen(), std::string(90, 'y') + "\n, a");
}

}  // namespace
