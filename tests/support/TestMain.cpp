// Test entry point: every case starts from the libraries' empty process state, whatever ran
// before it.
#include <gtest/gtest.h>

#include "halvex/testing/ResetRegistry.h"

namespace {

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { Halvex::Testing::ResetAllForTesting(); }
  void OnTestEnd(const ::testing::TestInfo&) override { Halvex::Testing::ResetAllForTesting(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
  return RUN_ALL_TESTS();
}
