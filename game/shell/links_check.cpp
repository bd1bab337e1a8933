// Gathers every group of run-time links and stops the start-up on an unset one.
#include "shell/links_check.h"

#include "alchemy/alchemy_links.h"
#include "combat/fight_links.h"
#include "crime/crime_links.h"
#include "farming/farm_links.h"
#include "locations/town_links.h"
#include "save/save_links.h"

UnsetLinks unset_links() {
  UnsetLinks unset;
  for (void (*note)(UnsetLinks&) : {note_unset_alchemy_links, note_unset_crime_links, note_unset_fight_links,
                                    note_unset_farm_links, note_unset_town_links, note_unset_save_links})
    note(unset);
  return unset;
}

void check_links() {
  const UnsetLinks unset = unset_links();
  if (unset.empty()) return;
  std::string names;
  for (const std::string& name : unset) names += (names.empty() ? "" : ", ") + name;
  throw UnsetLinksError("brv: no routine was passed in for " + names);
}
