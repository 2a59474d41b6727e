// The script runner's contract: verbs, references, exit codes and messages with file and line.
#include <gtest/gtest.h>

#include <sstream>

#include "sim/script.h"

namespace skid::sim {
namespace {

struct Outcome {
  int code;
  std::string out, err;
};

Outcome run(const std::string& script, SessionOptions options = {.seed = 1}) {
  Session session(options);
  std::istringstream in(script);
  std::ostringstream out, err;
  const int code = runScript(session, in, "t.scn", out, err);
  return {code, out.str(), err.str()};
}

TEST(Script, PrintsStoredValuesOfEachWindow) {
  const Outcome r = run(
      "print Label1.Caption Panel1.Color p2.Width Form3.Timer3.Interval\n"
      "print Form1.ClientWidth Form1.BorderStyle Form3.WindowState Edit3.Text CheckBox1.Checked\n"
      "print v1.Picture Image19.Picture TrackBar1.Position Left2.Caption Timer1.Enabled app.running app.time\n");
  EXPECT_EQ(r.code, kScriptOk) << r.err;
  EXPECT_EQ(r.out,
            "Label1.Caption=\"Server Value\" Panel1.Color=3604480 p2.Width=34 Form3.Timer3.Interval=2000\n"
            "Form1.ClientWidth=170 Form1.BorderStyle=3 Form3.WindowState=1 Edit3.Text=\"Level 1\" "
            "CheckBox1.Checked=true\n"
            "v1.Picture=\"car\" Image19.Picture=\"none\" TrackBar1.Position=0 Left2.Caption=\"Left ++\" "
            "Timer1.Enabled=false app.running=true app.time=0\n");
}

TEST(Script, TimeAdvancesInBaseTicksAndPrintsDecimalsOnlyWhenNeeded) {
  const Outcome r = run("wait 15.625\nprint app.time\nwait 0.375\nprint app.time\nexpect app.time == 16\n");
  EXPECT_EQ(r.code, kScriptOk) << r.err;
  EXPECT_EQ(r.out, "app.time=15.625\napp.time=16\n");
}

TEST(Script, AFailedExpectStopsWithExitOneAndSaysWhatItGot) {
  const Outcome r = run("wait 10\nexpect v1.Left == 46\nprint v1.Left\n");
  EXPECT_EQ(r.code, kExpectFailed);
  EXPECT_EQ(r.err, "t.scn:2: expect v1.Left == 46: got 16\n");
  EXPECT_EQ(r.out, "");
}

struct ErrorCase {
  const char* script;
  const char* message;
};

class ScriptErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ScriptErrors, ExitTwoWithFileLineAndReason) {
  const Outcome r = run(GetParam().script);
  EXPECT_EQ(r.code, kScriptError);
  EXPECT_EQ(r.err, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrors,
    ::testing::Values(
        ErrorCase{"print v1.Left\nprint nosuch.Left\n", "t.scn:2: unknown control nosuch\n"},
        ErrorCase{"expect v1.Colour == 1\n", "t.scn:1: unknown property v1.Colour\n"},
        ErrorCase{"# comment\n\nclick BitBtn33\n", "t.scn:3: cannot reach BitBtn33: BitBtn33 is covered by Panel17\n"},
        ErrorCase{"click STR\n", "t.scn:1: cannot reach STR: STR is hidden\n"},
        ErrorCase{"fire Timer2\n", "t.scn:1: Timer2 has no OnClick handler\n"},
        ErrorCase{"jump v1\n", "t.scn:1: unknown command jump\n"},
        ErrorCase{"clickat 170 10\n", "t.scn:1: point 170,10 lies outside the client area\n"},
        ErrorCase{"key Insert x\n", "t.scn:1: expected xN, got x\n"},
        ErrorCase{"close\nkey Insert\n", "t.scn:2: the program has ended\n"},
        ErrorCase{"expect Edit1.Text == \"Edit\n", "t.scn:1: unterminated string\n"}));

TEST(Script, AfterTheEndTimeStillMovesButNothingTicks) {
  const Outcome r = run("close\nwait 2000\nprint app.time app.running hudTime\n");
  EXPECT_EQ(r.code, kScriptOk) << r.err;
  EXPECT_EQ(r.out, "app.time=2000 app.running=false hudTime=0\n");
}

TEST(Script, TypedTextReplacesTheWholeFieldAndEscapesWork) {
  SessionOptions options{.seed = 1};
  Session session(options);
  session.window1().setClientSize(1280, 1024);
  session.form1().Panel16->setVisible(false);
  session.form1().code->setVisible(true);
  std::istringstream in("type Edit1 \"say \\\"hi\\\" \\\\ bye\"\nprint Edit1.Text\n");
  std::ostringstream out, err;
  EXPECT_EQ(runScript(session, in, "t.scn", out, err), kScriptOk) << err.str();
  EXPECT_EQ(out.str(), "Edit1.Text=\"say \\\"hi\\\" \\\\ bye\"\n");
}

}  // namespace
}  // namespace skid::sim
