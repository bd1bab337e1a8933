// Test entry: no test writes to the real terminal or reaches the network, even one that forgot the fixture,
// and a test that leaves a seam changed fails, so that the tests pass in any order.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/net.h"
#include "tests/harness/scripted_console.h"
#include "tests/harness/seams.h"

namespace {

class SeamsLeftAsFound final : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { before_ = harness::current_seams(); }
  // End events come to the listeners in reverse order: this failure is counted before the result is printed.
  void OnTestEnd(const ::testing::TestInfo&) override {
    const std::string changed = harness::changed_seams(before_, harness::current_seams());
    if (changed.empty()) return;
    ADD_FAILURE() << "the test left these seams changed: " << changed;
    harness::put_back(before_);
  }

 private:
  harness::Seams before_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  static harness::ScriptedConsole quiet;
  platform::set_console(&quiet);
  platform::set_fetcher(harness::offline);
  ::testing::UnitTest::GetInstance()->listeners().Append(new SeamsLeftAsFound);
  return RUN_ALL_TESTS();
}
