// "get my": the dispatcher over every retrieval word, and the one retrieval that takes an item out of a container
// into a free hand.
#pragma once

#include <span>
#include <string_view>

#include "items/item_view.h"

struct RetrievalState {
  int get_my_found = 0;  // 2 once the retrieval has taken an item out of a container
};
extern RetrievalState retrieval_state;

void get_my_function(std::string_view word);
// The combat loop's own "get my medipack".
void get_my_medipack();

// The containers a retrieval searches, each list in its order.
enum class ContainerSet : std::uint8_t {
  standard,             // small pouch, large pouch, backpack 1a to 1c
  blaster,              // the standard nine, dagger sheath 1a, holster 1a to 1c
  backpacks,            // backpack 1a to 1c
  pouch_in_pouch,       // large pouch and backpack 1a to 1e
  pouch_in_backpack,    // backpack 1a to 1e
  large_and_backpacks,  // large pouch and backpack 1a to 1c
  daggers,              // dagger sheath and backpack 1a to 1c
};

// One retrieval: the kind's instances in order against the containers in order; with require_worn the container
// must be worn, else the instance's own location alone decides.
struct RetrievalBinding {
  KindRun instances;
  ContainerSet set;
  bool require_worn;
  bool medipack_rule = false;  // its own not-found line while a searched container is worn
};
void retrieve(const RetrievalBinding& binding);

// A family of retrieval words: the dispatcher runs the row whose word or alias equals the argument.
struct GetMyFamily {
  int count;
  std::string_view (*word)(int row);
  std::string_view (*alias)(int row);  // empty for none
  void (*run)(int row);
};
std::span<const GetMyFamily* const> get_my_families();
