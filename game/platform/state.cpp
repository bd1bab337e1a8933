// The list of registered state resets.
#include "platform/state.h"

#include <vector>

namespace world_state {
namespace {
std::vector<ResetFn>& resets() {
  static std::vector<ResetFn> list;
  return list;
}
}  // namespace

Registration::Registration(ResetFn reset) {
  resets().push_back(reset);
  reset();
}

void reset_all_states() {
  for (ResetFn reset : resets()) reset();
}

}  // namespace world_state
