// Checking the run-time links: routines a higher folder passes down to a lower one, each required at start-up.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One link of a group, by its name, and whether its owner has passed it in.
struct LinkRow {
  std::string_view name;
  bool set;
};

// A row for a pointer field `field` of the links record `links`.
#define BRV_LINK(links, field) \
  LinkRow { #field, (links).field != nullptr }

using UnsetLinks = std::vector<std::string>;

// Appends "<group>.<name>" for each row whose link is not set.
void note_unset(std::string_view group, std::initializer_list<LinkRow> rows, UnsetLinks& unset);

// Thrown at start-up when a link is unset: a build fault, never a player's.
struct UnsetLinksError : std::logic_error {
  using std::logic_error::logic_error;
};
