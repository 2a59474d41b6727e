// The loop's tick log (SKIDMOOR_TICK_LOG): bench/peers reads it to hold the game's tick lateness
// against a plain sleeper, so it must hold every value in order, keep what the file had, and stay
// out of the file while the game runs.
#include "desktop/tick_log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string contents(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

TEST(TickLog, AppendsEveryLatenessInOrderOnlyWhenTheGameEnds) {
  const std::string path = ::testing::TempDir() + "tick_log_test.txt";
  std::ofstream(path) << "7\n";  // an earlier run's record stays
  {
    skid::TickLog log(path);
    for (const int64_t us : {120, 0, 34000}) log.add(us);
    EXPECT_EQ(contents(path), "7\n");
  }
  EXPECT_EQ(contents(path), "7\n120\n0\n34000\n");
}

TEST(TickLog, OnOnlyWhenTheVariableNamesAFile) {
  struct Case {
    const char* value;  // nullptr: unset
    bool on;
  };
  const std::string file = ::testing::TempDir() + "tick_log_on_test.txt";
  for (const Case c : {Case{nullptr, false}, Case{"", false}, Case{file.c_str(), true}}) {
    if (c.value) setenv(skid::TickLog::kVariable, c.value, 1);
    else unsetenv(skid::TickLog::kVariable);
    EXPECT_EQ(skid::TickLog::fromEnvironment().on(), c.on) << (c.value ? c.value : "(unset)");
  }
  unsetenv(skid::TickLog::kVariable);
}

}  // namespace
