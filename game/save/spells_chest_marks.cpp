// Lines 2522 to 2590: every spell record's known flag, in the file's three runs, and the chests' trap marks.
#include <array>

#include "save/save_blocks.h"
#include "save/save_kinds.h"
#include "save/schema_rows.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/people.h"

namespace {

using enum FieldKind;

}  // namespace

// Shared with the end of the file, which holds the flags once more.
void spell_known_rows(SchemaRows& rows, FieldKind kind, int first, int last) {
  for (int record = first; record <= last; ++record) rows.scaled(kind, BRV_INT_AT(spells[at].spell_known), record);
}

void spell_chest_mark_rows(std::vector<SaveLine>& out) {
  SchemaRows r(out, 2522);
  spell_known_rows(r, K27, 25, 44);
  spell_known_rows(r, K27, 1, 24);
  spell_known_rows(r, K27, 45, 45);
  spell_known_rows(r, K27, 1, 6);
  for (std::string_view kind : save_kinds::chests) {
    for (int letter = 0; letter < 3; ++letter) {
      field_of<chests, &ChestRecord::trap_found>(r, K27, kind_instance_id(kind, letter));
    }
  }
  r.at(2591);
}
