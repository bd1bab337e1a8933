// The one routine every hit narration runs: draw the variant, keep it, band the record and print the cell.
#include "combat/narration/narration_table.h"

#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/player.h"

// Prints one hit text from a constant table: narrate draws a variant, records the draw where the
// table names a store, bands the struck one's health as it stands at the call, and prints that
// cell. Damage therefore has to be applied before narrate.
BRV_STATE(NarrationState, narration)

int current_band(BandRecord record) {
  if (record.player) return band_of(player.health, player.health_max);
  const CreatureRecord& r = family_records(record.family).current;
  return band_of(r.health, r.health_max);
}

int draw_variant(const NarrationTable& table) {
  // Needs at least one variant; with 7 variants a roll of 12 gives 5.
  const int variant = platform::rand() % table.variant_count();
  if (table.store == VariantStore::hit_message_variant) narration.hit_message_variant = variant;
  if (table.store == VariantStore::hit_variant_roll) narration.hit_variant_roll = variant;
  return variant;
}

void print_cell(const Cell& cell, std::string_view word) {
  for (std::string_view piece : cell) print(piece == inserted_word ? word : piece);
}

void narrate(const NarrationTable& table, std::string_view word) {
  const int variant = draw_variant(table);
  print_cell(table.cell(variant, current_band(table.record)), word);
}
