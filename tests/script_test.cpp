// The script runner's contract: verbs, references, exit codes and messages with file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "input/script_text.h"
#include "sim/script.h"

namespace skid::sim {
namespace {

using namespace std::string_literals;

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
  std::string script;
  std::string message;
};

// ctest names each case after what it expects.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << escapeControls(c.message); }

std::string repeated(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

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
        ErrorCase{"expect Edit1.Text == \"Edit\n", "t.scn:1: unterminated string\n"},
        // Times that do not fit the clock, or would run for hours.
        ErrorCase{"wait 1e16\n", "t.scn:1: 1e16 ms is too long: one wait or hold lasts less than 10^10 ms\n"},
        ErrorCase{"wait 1e12\n", "t.scn:1: 1e12 ms is too long: one wait or hold lasts less than 10^10 ms\n"},
        ErrorCase{"close\nwait 9e15\nwait 9e15\n",
                  "t.scn:2: 9e15 ms is too long: one wait or hold lasts less than 10^10 ms\n"},
        ErrorCase{"hold Insert 10000000000\n",
                  "t.scn:1: 10000000000 ms is too long: one wait or hold lasts less than 10^10 ms\n"},
        // Each wait is allowed, but 922337 of them pass the end of the 64-bit clock (less a timer's
        // longest countdown).
        ErrorCase{"close\n" + repeated("wait 9999999999\n", 922337),
                  "t.scn:922338: the virtual clock would run past its end\n"},
        ErrorCase{"key Insert x0\n", "t.scn:1: repeat count x0 lies outside x1..x1000000\n"},
        ErrorCase{"key Insert x-5\n", "t.scn:1: repeat count x-5 lies outside x1..x1000000\n"},
        ErrorCase{"key Insert x1000001\n", "t.scn:1: repeat count x1000001 lies outside x1..x1000000\n"},
        ErrorCase{"key Insert x1000000000000\n",
                  "t.scn:1: repeat count x1000000000000 lies outside x1..x1000000\n"},
        // A failed write is never a success.
        ErrorCase{"screenshot /dev/full\n", "t.scn:1: cannot write /dev/full: No space left on device\n"},
        // A screenshot goes to a regular file or a sink, nowhere else.
        ErrorCase{"screenshot /dev/urandom\n", "t.scn:1: cannot write /dev/urandom: not a regular file\n"},
        ErrorCase{"screenshot /\n", "t.scn:1: cannot write /: not a regular file\n"},
        // The script's words reach the terminal escaped: no escape codes, no message cut at a NUL.
        ErrorCase{"jump\x1b[2J\x1b]0;owned\x07\n", "t.scn:1: unknown command jump\\x1b[2J\\x1b]0;owned\\x07\n"},
        ErrorCase{"ju\0mp v1\n"s, "t.scn:1: unknown command ju\\x00mp\n"},
        ErrorCase{"print v1.L\xc2\x9b\xff" "eft\n", "t.scn:1: unknown property v1.L\\xc2\\x9b\\xffeft\n"},
        ErrorCase{"type Edit1 \"\\x1\"\n", "t.scn:1: bad \\x escape in \"\\x1\"\n"}));

// Printed text stays one line a print, whatever the strings hold, and reads back as the script's own
// string syntax.
struct OutputCase {
  std::string script;
  std::string out;
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << escapeControls(c.out); }

class ScriptOutputs : public ::testing::TestWithParam<OutputCase> {};

// The plain program: the tests run where the jet's icon files are not.
TEST_P(ScriptOutputs, RunAndPrintOneLineEach) {
  const Outcome r = run(GetParam().script, {.plain = true, .seed = 1});
  EXPECT_EQ(r.code, kScriptOk) << r.err;
  EXPECT_EQ(r.out, GetParam().out);
}

constexpr const char* kCodesPanel = "wait 12100\nclick BitBtn15\nclick c\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptOutputs,
    ::testing::Values(
        OutputCase{"\xEF\xBB\xBFprint v1.Left\n", "v1.Left=16\n"},
        OutputCase{kCodesPanel + "type Edit1 \"a\\tb\\r\\nc\\x1b[2J\\x00\"\nprint Edit1.Text\n"s,
                   "Edit1.Text=\"a\\tb\\r\\nc\\x1b[2J\\x00\"\n"},
        // UTF-8 text stays readable; C1 controls and stray bytes do not.
        OutputCase{kCodesPanel + "type Edit1 \"Gr\xC3\xBC\xC3\x9F\xE2\x82\xAC \\xc2\\x9b \\xff\\xe2\\x82\"\nprint Edit1.Text\n"s,
                   "Edit1.Text=\"Gr\xC3\xBC\xC3\x9F\xE2\x82\xAC \\xc2\\x9b \\xff\\xe2\\x82\"\n"},
        // What print shows, expect takes back.
        OutputCase{kCodesPanel + "type Edit1 \"say \\\"hi\\\"\\t\\\\\\x07\"\n"
                                 "expect Edit1.Text == \"say \\\"hi\\\"\\t\\\\\\x07\"\nprint Edit1.Text\n"s,
                   "Edit1.Text=\"say \\\"hi\\\"\\t\\\\\\x07\"\n"}));

TEST(Script, TheCreditsPrintOnOneLine) {
  const Outcome r = run("print Memo1.Text\n");
  EXPECT_EQ(r.code, kScriptOk) << r.err;
  ASSERT_GT(r.out.size(), 100u);
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1);
  EXPECT_NE(r.out.find("Skidmoor\\n"), std::string::npos);
}

// A FIFO at the screenshot's name would hold the runner in the open until a reader comes, or end it
// when the reader quits: it is refused at once. The null device takes pictures nobody wants.
TEST(Script, AScreenshotToAFifoIsRefusedAtOnce) {
  const std::filesystem::path fifo =
      std::filesystem::temp_directory_path() / ("skid-fifo-" + std::to_string(::getpid()) + ".png");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const Outcome r = run("screenshot " + fifo.string() + "\nscreenshot /dev/null\n");
  std::filesystem::remove(fifo);
  EXPECT_EQ(r.code, kScriptError);
  EXPECT_EQ(r.err, "t.scn:1: cannot write " + fifo.string() + ": not a regular file\n");
  EXPECT_EQ(run("screenshot /dev/null\n").code, kScriptOk);
}

TEST(Script, AFolderIsNoScript) {
  Session session({.seed = 1});
  std::ifstream folder(std::filesystem::temp_directory_path());
  std::ostringstream out, err;
  EXPECT_EQ(runScript(session, folder, "dir", out, err), kScriptError);
  EXPECT_EQ(err.str(), "dir:1: cannot read the script\n");
}

// Whatever the runner itself cannot do ends the run as a script error with file and line, never as
// an abort: here a picture too big to hold.
TEST(Script, AnExceptionIsAScriptError) {
  const Outcome r = run("wait 5000\nscreenshot never.png\n",
                        {.plain = true, .seed = 1, .screenWidth = INT32_MAX, .screenHeight = INT32_MAX - 19});
  EXPECT_EQ(r.code, kScriptError);
  EXPECT_EQ(r.err.rfind("t.scn:2: ", 0), 0u) << r.err;
}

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
