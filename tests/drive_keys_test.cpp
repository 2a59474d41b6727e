// Every way of driving moves the car exactly as far as the shortcut it stands for: the Right and
// Left arrows and a pad's directions, triggers and stick, held as long as Insert, Ctrl+Insert or
// Delete, in a training race from the same start. Arrows in a text field move its caret, not the car.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "sim/script.h"

namespace skid::sim {
namespace {

// Training, Start, the car settled on the ground, then `drive`; the car and the counters after.
std::string drive(const std::string& drive) {
  Session session({.plain = true, .seed = 1});
  std::istringstream in("wait 12100\nclick BitBtn15\nclick BitBtn17\nwait 1300\n" + drive +
                        "\nprint v1.Left v1.Top power turboPower vc1.Visible\n");
  std::ostringstream out, err;
  EXPECT_EQ(runScript(session, in, "drive.scn", out, err), kScriptOk) << err.str();
  return out.str();
}

struct DriveCase {
  const char* name;
  const char* drive;
  const char* sameAs;
};

class DriveKeys : public ::testing::TestWithParam<DriveCase> {};

TEST_P(DriveKeys, MoveTheCarAsFarAsTheShortcut) {
  const std::string shortcut = drive(GetParam().sameAs);
  EXPECT_NE(shortcut, drive("wait 2000")) << "the shortcut itself should move the car";
  EXPECT_EQ(drive(GetParam().drive), shortcut);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriveKeys,
    ::testing::Values(DriveCase{"RightArrow", "hold Right 2000", "hold Insert 2000"},
                      DriveCase{"PadDpadRight", "hold pad:dpright 2000", "hold Insert 2000"},
                      DriveCase{"PadStickRight", "hold pad:leftx+ 2000", "hold Insert 2000"},
                      DriveCase{"PadRightTrigger", "hold pad:righttrigger 2000", "hold Insert 2000"},
                      DriveCase{"CtrlRightArrow", "hold ctrl+Right 2000", "hold ctrl+Insert 2000"},
                      DriveCase{"PadShoulderAndDpad", "hold pad:rightshoulder+dpright 2000", "hold ctrl+Insert 2000"},
                      DriveCase{"PadShoulderAndStick", "hold pad:rightshoulder+leftx+ 1500", "hold ctrl+Insert 1500"},
                      DriveCase{"LeftArrow", "hold Left 2000", "hold Delete 2000"},
                      DriveCase{"PadDpadLeft", "hold pad:dpleft 2000", "hold Delete 2000"},
                      DriveCase{"PadLeftTrigger", "hold pad:lefttrigger 2000", "hold Delete 2000"},
                      DriveCase{"PadPresses", "pad dpright x40", "key Insert x40"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DriveKeys, ArrowsInTheCarCodeFieldMoveItsCaretNotTheCar) {
  const std::string still = drive("click c\ntype Edit1 \"Car\"\nwait 1000");
  EXPECT_EQ(drive("click c\ntype Edit1 \"Car\"\nhold Left 1000"), still);
  Session session({.plain = true, .seed = 1});
  std::istringstream in(
      "wait 12100\nclick BitBtn15\nclick BitBtn17\nwait 1300\nclick c\ntype Edit1 \"Car\"\n"
      "key Left x2\nkey X\nkey Right\nkey Y\nexpect Edit1.Text == \"CXaYr\"\nexpect power == 0\n");
  std::ostringstream out, err;
  EXPECT_EQ(runScript(session, in, "caret.scn", out, err), kScriptOk) << err.str();
}

TEST(DriveKeys, UnknownPadNamesAreScriptErrors) {
  for (const char* line : {"pad leftx\n", "pad start x0\n", "hold pad:dpright+ 100\n", "hold pad:turbo 100\n"}) {
    Session session({.plain = true, .seed = 1});
    std::istringstream in(line);
    std::ostringstream out, err;
    EXPECT_EQ(runScript(session, in, "t.scn", out, err), kScriptError) << line;
    EXPECT_NE(err.str().find("t.scn:1: "), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace skid::sim
