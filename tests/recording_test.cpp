// A recording is the runner's own language: what the writer makes of each input, what the runner
// does with that line, the header that sets up the replay, and the errors a damaged file gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/keys.h"
#include "app/window.h"
#include "input/recording.h"
#include "input/replay.h"
#include "sim/script.h"

namespace skid {
namespace {

// Each case checks the writer's text for one input word for word, then replays it in a script that
// also holds the setup and the expectation, and name becomes the case's test name.
struct LineCase {
  const char* name;
  std::string line;     // what the writer made of an input
  const char* written;  // the line as it must read
  const char* before;   // the script that brings the game where the input counts
  const char* after;    // what the runner must find once it replayed the line
};

class RecordedLines : public ::testing::TestWithParam<LineCase> {};

// The script is before, then the line, then a 100 ms wait, then after, run in a plain session with
// seed 1 on an 800 by 581 screen. A failed expectation makes runScript return something other than
// kScriptOk, and err is printed.
TEST_P(RecordedLines, ReadBackAsTheInputTheyStandFor) {
  const LineCase& c = GetParam();
  EXPECT_EQ(c.line, c.written);
  sim::Session session({.plain = true, .seed = 1, .screenWidth = 800, .screenHeight = 581});
  std::istringstream in(std::string(c.before) + "\n" + c.line + "\nwait 100\n" + c.after + "\n");
  std::ostringstream out, err;
  EXPECT_EQ(sim::runScript(session, in, "t.scn", out, err), sim::kScriptOk) << err.str();
}

// The window is built once as a function-local static, and each call sets its client size to 1280
// by 1005 and its state to maximized again. The area, state and close cases each read the same
// window.
Window& main1280() {
  static Window w("Form1");
  w.setClientSize(1280, 1005);
  w.setWindowState(WindowState::Maximized);
  return w;
}

// Enough script to reach a race, where the arrow and Insert keys change power and turboPower.
const char* kRace = "wait 12100\nclick BitBtn15\nclick BitBtn17\nwait 1300";

// A text line escapes only the quote and the backslash and writes every other byte as it is. A
// maximized window is written as state 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordedLines,
    ::testing::Values(
        LineCase{"AClickIsAPressAndARelease", mouseLine("mousedown", 520, 300, false) + "\n" + mouseLine("mouseup", 520, 300, false),
                 "mousedown 520 300\nmouseup 520 300", "wait 12100", "expect Label5.Caption == \"Training\""},
        LineCase{"AShiftPressExtends", mouseLine("mousedown", 1, 2, true), "mousedown 1 2 shift", "wait 12100",
                 "expect app.running == true"},
        LineCase{"ADragMoves", mouseLine("mousemove", -5, 700, false), "mousemove -5 700", "wait 12100",
                 "expect app.running == true"},
        LineCase{"TheWheelScrollsTheView", wheelLine(0, -1, false), "wheel 0 -1", "wait 12100",
                 "expect Form1.VertScrollBar.Position > 0"},
        LineCase{"ShiftWheelScrollsSideways", wheelLine(0, -1, true), "wheel 0 -1 shift", "wait 12100",
                 "expect Form1.HorzScrollBar.Position > 0"},
        LineCase{"AKeyWithItsModifiers", keyLine(keys::Insert | keys::Ctrl), "keydown ctrl+Insert", kRace,
                 "expect turboPower > 0"},
        LineCase{"AnArrowDrivesAsOnTheKeyboard", keyLine(keys::Right), "keydown Right", kRace, "expect power > 0"},
        LineCase{"AKeyDownTypesNothingByItself", keyLine('A'), "keydown A",
                 "wait 12100\nclick BitBtn15\nclick c\ntype Edit1 \"\"", "expect Edit1.Text == \"\""},
        LineCase{"TypedTextKeepsEveryByte", textLine("a\"b\\\xC3\xBC"), "text \"a\\\"b\\\\\xC3\xBC\"",
                 "wait 12100\nclick BitBtn15\nclick c\ntype Edit1 \"\"", "expect Edit1.Text == \"a\\\"b\\\\\xC3\xBC\""},
        LineCase{"TheAreaTheWindowManagerGave", areaLine(main1280()), "area Form1 1280 1005", "wait 12100",
                 "expect Form1.HorzScrollBar.Visible == false"},
        LineCase{"TheStateTheWindowManagerSet", stateLine(main1280()), "windowstate Form1 2", "",
                 "expect Form1.WindowState == 2"},
        LineCase{"TheCloseBox", closeLine(main1280()), "close", "", "expect app.running == false"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both runs end at app.time 12400, but the car's top differs. With "late 200" the 200 ms of ticks
// run as one and the car reaches 325, while with "wait 200" every tick runs and it falls to 361.
TEST(RecordedLines, LateTicksRunAsOneAsTheRealLoopRanThem) {
  const auto fallen = [](const char* advance) {
    sim::Session session({.plain = true, .seed = 1});
    std::istringstream in(std::string("wait 12100\nclick BitBtn15\nclick BitBtn17\nwait 100\n") + advance +
                          "\nprint v1.Top app.time\n");
    std::ostringstream out, err;
    EXPECT_EQ(sim::runScript(session, in, "t.scn", out, err), sim::kScriptOk) << err.str();
    return out.str();
  };
  // The falling car moves at every tick: the ticks of 200 ms merged into one move it far less.
  EXPECT_EQ(fallen("late 200"), "v1.Top=325 app.time=12400\n");
  EXPECT_EQ(fallen("wait 200"), "v1.Top=361 app.time=12400\n");
}

// Times go in as microseconds and come out as milliseconds with three decimals, each input after a
// wait up to its own time. So 4'015'625 becomes "wait 4015.625", and the second input at that time
// gets no wait. late(4'031'250, 4'100'000) writes "wait 15.625" and then "late 68.75". finish
// closes with the wait to 4200 ms, an expect of that time, and then the given expectations.
TEST(Recorder, WritesEachInputAfterTheWaitToItsTimeAndLateTicksAsLate) {
  const std::string path = ::testing::TempDir() + "recorder_test.scn";
  Recorder recorder(path, {.seed = 42, .screenWidth = 800, .screenHeight = 581, .plain = true, .version = "9.9"});
  recorder.input(4'015'625, "keydown Insert");
  recorder.input(4'015'625, "text \"a\"");
  recorder.late(4'031'250, 4'100'000);
  recorder.input(4'100'001, "close");
  EXPECT_EQ(recorder.finish(4'200'000, {"expect power == 0"}), "");
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(),
            "# skidmoor recording, version 9.9: --seed 42 --screen 800x581 --plain\n"
            "wait 4015.625\nkeydown Insert\ntext \"a\"\nwait 15.625\nlate 68.75\nwait 0.001\nclose\n"
            "wait 99.999\nexpect app.time == 4200\nexpect power == 0\n");
  std::remove(path.c_str());
}

// The constructor throws straight away for a path it cannot open, before any input is recorded.
TEST(Recorder, AFileThatCannotBeWrittenIsAnErrorAtOnce) {
  EXPECT_THROW(Recorder("/nonexistent-folder/session.scn", {}), std::runtime_error);
}

// The header gives the seed, the screen size and the plain flag. The stream is left where it
// began, so the script still reads the header as its first line.
TEST(RecordingHeader, SetsTheSeedTheScreenAndTheProgram) {
  std::istringstream in("# skidmoor recording, version 1.0.0: --seed 7 --screen 800x581 --plain\nwait 1\n");
  sim::SessionOptions options;
  sim::takeRecordingHeader(in, "r.scn", options);
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.screenWidth, 800);
  EXPECT_EQ(options.screenHeight, 581);
  EXPECT_TRUE(options.plain);
  std::string first;
  EXPECT_TRUE(std::getline(in, first) && first.starts_with("# skidmoor")) << "the script starts from its top";
}

TEST(RecordingHeader, ADamagedOneIsAnErrorWithFileAndLine) {
  for (const char* header : {"# skidmoor recording, version 1: --seed x --screen 800x581",
                             "# skidmoor recording, version 1: --screen 800x581",
                             "# skidmoor recording, version 1: --seed 1 --screen 800x581 --fast"}) {
    std::istringstream in(std::string(header) + "\n");
    sim::SessionOptions options;
    try {
      sim::takeRecordingHeader(in, "r.scn", options);
      ADD_FAILURE() << header;
    } catch (const std::runtime_error& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("r.scn:1: ")) << e.what();
    }
  }
}

TEST(Replay, ADamagedRecordingNamesTheFileAndLine) {
  const std::string path = ::testing::TempDir() + "damaged.scn";
  for (const auto& [body, where] : {std::pair{"wait 10\nmousedown 12\n", ":3: "}, std::pair{"keydown Hyper\n", ":2: "},
                                    std::pair{"wait soon\n", ":2: "}, std::pair{"text \"open\n", ":2: "}}) {
    std::ofstream(path) << "# skidmoor recording, version 1: --seed 1 --screen 800x581\n" << body;
    try {
      Replay::fromFile(path);
      ADD_FAILURE() << body;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(path + where), std::string::npos) << e.what();
    }
  }
  std::ofstream(path) << "wait 10\n";
  EXPECT_THROW(Replay::fromFile(path), std::runtime_error) << "a file without the header is no recording";
  std::remove(path.c_str());
}

// The wait and the late both move the recorded time, so keydown is due at 10'000 us and mousedown
// at 15'500 us. One due call returns both, in file order, and the next input waits for 16'500 us.
// After stop, nextUs reports -1.
TEST(Replay, PlaysTheInputsAtTheirRecordedTimes) {
  const std::string path = ::testing::TempDir() + "replay.scn";
  std::ofstream(path) << "# skidmoor recording, version 1: --seed 5 --screen 800x581\n"
                      << "area Form1 800 581\nwait 10\nkeydown Insert\nlate 5.5\nmousedown 3 4 shift\n"
                      << "wait 1\nclose\nexpect v1.Left == 1\n";
  Replay replay = Replay::fromFile(path);
  EXPECT_EQ(replay.header().seed, 5u);
  EXPECT_EQ(replay.nextUs(), 10'000);
  EXPECT_TRUE(replay.due(9'999).empty());
  const std::vector<Replay::Input> first = replay.due(15'500);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].verb, Replay::Verb::KeyDown);
  EXPECT_EQ(first[1].verb, Replay::Verb::MouseDown);
  EXPECT_TRUE(first[1].shift);
  EXPECT_EQ(replay.nextUs(), 16'500);
  replay.stop();
  EXPECT_EQ(replay.nextUs(), -1) << "the player took over";
  std::remove(path.c_str());
}

}  // namespace
}  // namespace skid
