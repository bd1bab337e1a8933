// The seams a scripted game runs behind.
#include "tests/harness/seams.h"

#include <vector>

#include "platform/dice.h"
#include "platform/files.h"
#include "world/reset.h"

namespace harness {
namespace {

// One entry per install not yet undone, so that installs may nest.
std::vector<Seams> found_by_install;

// Two functions count as the same when both are empty, the same plain function or closures of one type, whose
// captures cannot be compared.
template <class Result, class... Args>
bool same_function(const std::function<Result(Args...)>& a, const std::function<Result(Args...)>& b) {
  using Plain = Result (*)(Args...);
  // Past this line both hold something, so their target types can be compared.
  if (!a || !b) return !a && !b;
  if (a.target_type() != b.target_type()) return false;
  const Plain* pa = a.target<Plain>();
  const Plain* pb = b.target<Plain>();
  // target gives null when a closure is held. With equal types either both pointers are set and
  // the functions are compared, or both are null and the two count as the same.
  return pa && pb ? *pa == *pb : pa == pb;
}

}  // namespace

std::optional<std::string> offline(const std::string&) { return std::nullopt; }

Seams current_seams() {
  // The values fill the fields of Seams by position, so their order must follow the struct.
  return {platform::installed_console(), platform::installed_sleeper(), platform::installed_working_folder(),
          platform::installed_fetcher(), platform::fetch_wait_limit(),  platform::installed_name_lookup(),
          platform::fixed_time_seed(),   platform::queued_rolls(),      platform::end_key_question()};
}

void put_back(const Seams& seams) {
  platform::set_console(seams.console);
  platform::set_sleeper(seams.sleeper);
  platform::set_working_folder(seams.folder);
  platform::set_fetcher(seams.fetcher, seams.fetch_wait);
  platform::set_name_lookup(seams.name_lookup);
  // Seams holds only the number of queued rolls, not their values, so the queue cannot be filled
  // again.
  platform::clear_rolls();
  // The 1 only fills the argument when no seed was fixed; the flag is false then.
  platform::fix_time_seed(seams.time_seed.has_value(), seams.time_seed.value_or(1));
  platform::set_end_key_question(seams.end_key_question);
}

std::string changed_seams(const Seams& before, const Seams& after) {
  const struct {
    const char* name;
    bool same;
  } checks[] = {
      {"console", before.console == after.console},
      {"sleeper", before.sleeper == after.sleeper},
      {"working folder", before.folder == after.folder},
      {"fetcher", same_function(before.fetcher, after.fetcher) && before.fetch_wait == after.fetch_wait},
      {"name lookup", before.name_lookup == after.name_lookup},
      {"time seed", before.time_seed == after.time_seed},
      {"queued rolls", before.queued_rolls == after.queued_rolls},
      {"end-key question", same_function(before.end_key_question, after.end_key_question)},
  };
  // Names come out in the order of the table above, whatever order the changes were made in.
  std::string changed;
  for (const auto& check : checks) {
    if (check.same) continue;
    if (!changed.empty()) changed += ", ";
    changed += check.name;
  }
  return changed;
}

void install_seams(platform::Console& console, platform::Sleeper& sleeper, const std::filesystem::path& folder,
                   unsigned seed) {
  // The snapshot must come before the first setter, or uninstall_seams would put the test's own
  // doubles back. The name lookup and the end-key question are not set here, but they are in the
  // snapshot, so a test's changes to them are undone as well.
  found_by_install.push_back(current_seams());
  platform::set_console(&console);
  platform::set_sleeper(&sleeper);
  platform::set_working_folder(folder);
  platform::set_fetcher(offline);
  platform::clear_rolls();
  platform::fix_time_seed(true, seed);
  platform::srand(seed);
  // The world is reset last, so that the reset already runs with this console, folder and seed in
  // place.
  reset_world();
}

void uninstall_seams() {
  // An uninstall without a matching install does nothing.
  if (found_by_install.empty()) return;
  // The last install is undone first. put_back reads the entry by reference, so it may be popped
  // only afterwards. The snapshot holds bare pointers: the console and sleeper it names must still
  // exist.
  put_back(found_by_install.back());
  found_by_install.pop_back();
}

}  // namespace harness
