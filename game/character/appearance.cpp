// The decoders that turn the stored hair and beard codes back into the texts "look self" prints.
#include "character/appearance.h"

#include <string>

#include "character/character_state.h"
#include "platform/state.h"
#include "world/globals.h"
#include "world/player.h"

// Turns the numeric looks codes into the words stored for printing. beard_decode picks one source
// for the beard text: the goatee counter first, then the long beard counter, then plain growth.
// The two grooming paths share groomed_text, and the hair codes go through decode, which writes to
// the player record while the beard text goes to the character's own values. Decoding a beard can
// also change looks.beard_growth, so it is not a pure read.
BRV_STATE(LooksState, looks)

namespace {

struct GroomedBeard {
  int from;
  std::string_view goatee;
  std::string_view long_beard;
};

// Kept from the highest threshold down, because groomed_text stops at the first row the counter
// reaches. A counter of 15 skips 22 and 18 and takes the row from 14.
constexpr std::array groomed_beards = std::to_array<GroomedBeard>({
    {22, "with a perfectly styled goatee beard", "with a long, impeccably styled beard"},
    {18, "with a neatly styled goatee beard", "with a long, neatly groomed beard"},
    {14, "with a tidy goatee beard", "with a long, carefully trimmed beard"},
    {10, "with a slightly untidy goatee beard", "with a long, slightly tousled beard"},
    {6, "with a messy goatee beard", "with a long, untidy beard"},
    {2, "with an unkempt goatee beard and thin moustache", "with a long, unkempt beard and thin moustache"},
});

struct Stubble {
  int from;
  std::string_view text;
};

// Kept from the lowest threshold up, the reverse of the grooming table, because beard_decode lets
// the last matching row win.
constexpr std::array stubble = std::to_array<Stubble>({
    {1, "and is clean shaven"},
    {4, "with barely noticeable stubble"},
    {8, "with very light stubble"},
    {13, "with patchy light stubble"},
    {19, "with uneven stubble and faint moustache traces"},
    {26, "with scruffy short stubble and a thin unruly moustache"},
    {34, "with rough stubble and a tangled visible moustache"},
    {43, "with heavy unkempt stubble and a thick bushy moustache"},
    {53, "with a wild short beard and scraggly matching moustache"},
    {64, "with an untamed medium beard and overgrown moustache"},
    {76, "with a shaggy full beard and prominent wild moustache"},
    {88, "with a ragged beard and thick bristly moustache"},
    {101, "with a thick unkempt long beard and bushy tangled moustache"},
    {115, "with a very long shaggy beard and grand messy moustache"},
    {129, "with an impressively long wild beard and grand untamed moustache"},
    {143, "with a massive tangled beard and majestic bushy moustache"},
    {158, "with a wild flowing beard and enormous bristly moustache"},
    {163, "with a legendary unkempt beard and epic moustache"},
    {178, "with a colossal shaggy beard and vast wild moustache"},
    {193, "with an ancient rugged beard and monumental moustache"},
    {209, "with a primordial tangled beard and titanic moustache"},
    {225, "with a mythical wild beard and legendary moustache"},
    {242, "with a ferocious unkempt beard and ferocious bushy moustache"},
    {249, "with a savage flowing beard and savage bristly moustache"},
});
static_assert(stubble.size() == 24);

// The lowest grooming band resets the growth, so the stubble after it starts from there.
void groomed_text(int counter, bool goatee, int growth_at_lowest) {
  for (const auto& row : groomed_beards) {
    if (counter < row.from) continue;
    character.beard_text = std::string(goatee ? row.goatee : row.long_beard);
    // Runs while the counter is 2 to 5. A goatee sets growth to 16, which the stubble table reads
    // as the row from 13; a long beard sets 32, which reads as the row from 26.
    if (row.from == 2) looks.beard_growth = growth_at_lowest;
    return;
  }
}

template <size_t N>
void decode(const std::array<LookRow, N>& rows, int code, std::string& text) {
  // Code n sits at index n - 1. The range check comes before the cast, since 0 - 1 as size_t would
  // be a huge index; a code out of range leaves the text as it was.
  if (code >= 1 && code <= static_cast<int>(N)) text = std::string(rows[static_cast<size_t>(code - 1)].text);
}

}  // namespace

void goatee_text() { groomed_text(looks.goaty_hair, true, 16); }
void long_beard_text() { groomed_text(looks.long_beard_style, false, 32); }

void beard_decode() {
  if (looks.goaty_hair >= 2) {
    goatee_text();
  } else if (looks.long_beard_style >= 2) {
    long_beard_text();
  } else if (looks.beard_growth >= 1) {
    for (const auto& row : stubble) {
      // There is no break: each later match overwrites the one before. Growth 30 matches the rows
      // from 1 up to 26 and ends with the one from 26.
      if (looks.beard_growth >= row.from) character.beard_text = std::string(row.text);
    }
  }
}

void hair_colour_decode() { decode(hair_colour_rows, looks.hair_colour_code, player.hair_colour); }
void hair_style_decode() { decode(hair_style_rows, looks.hair_style_code, player.hair_style); }

void appearance_decode_load() {
  beard_decode();
  hair_colour_decode();
  hair_style_decode();
}
