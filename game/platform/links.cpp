// Collecting the names of unset run-time links.
#include "platform/links.h"

void note_unset(std::string_view group, std::initializer_list<LinkRow> rows, UnsetLinks& unset) {
  for (const LinkRow& row : rows)
    if (!row.set) unset.push_back(std::string(group) + "." + std::string(row.name));
}
