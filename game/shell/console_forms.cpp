// The lookups the console words share.
#include "shell/console_forms.h"

std::vector<std::string>& console_missing_ids() {
  static std::vector<std::string> missing;
  return missing;
}

CreatureRecord& creature(std::string_view id) {
  if (CreatureRecord* c = find_creature(id)) return *c;
  console_missing_ids().emplace_back(id);
  return family_records(CreatureFamily::rat).blank;
}

std::string location_of(std::string_view id) {
  std::string where = "nowhere";
  with_item(id, [&](auto& r) { where = r.location; });
  return where;
}

std::string second_location_of(std::string_view id) {
  std::string where = "nowhere";
  with_item(id, [&](auto& r) { where = r.second_location; });
  return where;
}

void place_here(std::string_view id) {
  with_item(id, [](auto& r) { r.location = world.location; });
}

void place_nowhere(std::string_view id) {
  with_item(id, [](auto& r) { r.location = "nowhere"; });
}
