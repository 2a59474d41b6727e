// The jet's icon cycle of the full program, against a data folder the test fills itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/form1.h"
#include "screens_player.h"
#include "sim/session.h"

namespace skid {
namespace {

namespace fs = std::filesystem;
using test::PrintTo;

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;  // 0xAARRGGBB

void put16(std::string& out, uint16_t v) { out += char(v & 0xFF), out += char(v >> 8); }
void put32(std::string& out, uint32_t v) { put16(out, uint16_t(v)), put16(out, uint16_t(v >> 16)); }

// A 32 x 32 icon with 16 colours, every pixel opaque and of colour `argb`.
std::string icon(uint32_t argb) {
  constexpr uint32_t kImageBytes = 40 + 16 * 4 + 32 * 16 + 32 * 4;  // header, palette, pixels, mask
  std::string out;
  put16(out, 0), put16(out, 1), put16(out, 1);                     // icon directory, one image
  out += char(32), out += char(32), out += char(16), out += char(0);  // 32 x 32, 16 colours
  put16(out, 1), put16(out, 4), put32(out, kImageBytes), put32(out, 22);
  put32(out, 40), put32(out, 32), put32(out, 64);  // the height counts pixels and mask
  put16(out, 1), put16(out, 4);
  for (int n = 0; n < 6; ++n) put32(out, 0);
  put32(out, 0);                                                    // palette entry 0: black
  put32(out, argb & 0xFFFFFF);                                      // entry 1, as B, G, R, 0
  for (int n = 2; n < 16; ++n) put32(out, 0);
  out.append(32 * 16, char(0x11));  // every pixel is colour 1
  out.append(32 * 4, char(0));      // and none is masked out
  return out;
}

// A 1 x 1 bitmap: a picture, but not an icon.
std::string bitmap() {
  std::string out = "BM";
  put32(out, 14 + 40 + 4), put32(out, 0), put32(out, 14 + 40);
  put32(out, 40), put32(out, 1), put32(out, 1), put16(out, 1), put16(out, 24);
  for (int n = 0; n < 6; ++n) put32(out, 0);
  put32(out, 0x0000FF);
  return out;
}

// A data folder with the three icon files: fushb red, fushb2 green, fushb4 blue.
class IconFolder {
 public:
  IconFolder() {
    std::string pattern = (fs::temp_directory_path() / "skid-icons-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    fs::create_directory(root_ / "Data");
    write("Data/fushb.ico", icon(kRed));
    write("Data/fushb2.ico", icon(kGreen));
    write("Data/fushb4.ico", icon(kBlue));
  }
  ~IconFolder() { fs::remove_all(root_); }

  std::string path() const { return root_.string(); }
  void write(const std::string& file, const std::string& bytes) {
    std::ofstream(root_ / file, std::ios::binary) << bytes;
  }
  void remove(const std::string& file) { fs::remove(root_ / file); }

 private:
  fs::path root_;
};

sim::SessionOptions program(const IconFolder& folder, bool plain = false) {
  sim::SessionOptions options;
  options.plain = plain;
  options.seed = 1;
  options.dataDir = folder.path();
  return options;
}

// Which of tt1..tt4 is enabled: 1..4 when exactly one is, 0 when none, -1 when several.
int enabledIconTimer(const TForm1& f) {
  int enabled = 0, which = 0;
  for (const skid::Timer* t : {f.tt1, f.tt2, f.tt3, f.tt4}) {
    ++which;
    if (t->enabled()) enabled = enabled ? -1 : which;
  }
  return enabled;
}

TEST(IconCycle, CyclesThroughTheThreeFilesOneTimerAtATime) {
  IconFolder folder;
  sim::Session session(program(folder));
  TForm1& f = session.form1();
  const struct {
    double ms;
    const char* file;  // "" for the built-in picture
    uint32_t colour;
    int enabled;  // which of tt1..tt4 runs
  } kTimeline[] = {
      {200, "", 0, 1},
      {500, "Data/fushb.ico", kRed, 2},
      {760, "Data/fushb2.ico", kGreen, 3},
      {1000, "Data/fushb.ico", kRed, 4},
      {1300, "Data/fushb4.ico", kBlue, 1},
      {1600, "Data/fushb.ico", kRed, 2},
  };
  for (const auto& row : kTimeline) {
    session.waitUs(int64_t(row.ms * 1000) - session.nowUs());
    SCOPED_TRACE(std::to_string(row.ms) + " ms");
    EXPECT_EQ(f.fu1->file(), row.file);
    if (row.colour) {
      ASSERT_TRUE(f.fu1->loaded());
      EXPECT_EQ(f.fu1->loaded()->width, 32);
      EXPECT_EQ(f.fu1->loaded()->at(5, 5), row.colour);
    }
    EXPECT_EQ(enabledIconTimer(f), row.enabled);
  }
  session.waitMs(60000);
  EXPECT_TRUE(session.app().running());
}

struct BrokenFile {
  const char* name;
  const char* file;
  std::optional<std::string> content;  // none: the file is missing
  double aliveAtMs, endedByMs;         // around the tick that loads it
  const char* pictureLeft;             // what fu1 showed last
  int handedTo;                        // which of tt1..tt4 runs after the failure
};

class IconLoadFailure : public ::testing::TestWithParam<BrokenFile> {};

// The program ends at the tick that reads the file, with exit status 1 and a line naming the
// file; the timer still hands over to the next one.
TEST_P(IconLoadFailure, EndsTheProgramAtTheTickThatReadsTheFile) {
  const BrokenFile& b = GetParam();
  IconFolder folder;
  if (b.content)
    folder.write(b.file, *b.content);
  else
    folder.remove(b.file);
  sim::Session session(program(folder));
  TForm1& f = session.form1();

  session.waitMs(b.aliveAtMs);
  ASSERT_TRUE(session.app().running());
  testing::internal::CaptureStderr();
  session.waitMs(b.endedByMs - b.aliveAtMs);
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_FALSE(session.app().running());
  EXPECT_EQ(session.app().exitCode(), 1);
  EXPECT_EQ(said, "skidgame: cannot load icon " + std::string(b.file) + "\n");
  EXPECT_EQ(f.fu1->file(), b.pictureLeft);
  EXPECT_EQ(enabledIconTimer(f), b.handedTo);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, IconLoadFailure,
    ::testing::Values(
        BrokenFile{"FirstMissing", "Data/fushb.ico", std::nullopt, 250, 350, "", 2},
        BrokenFile{"SecondMissing", "Data/fushb2.ico", std::nullopt, 650, 770, "Data/fushb.ico", 3},
        BrokenFile{"ThirdMissing", "Data/fushb4.ico", std::nullopt, 1050, 1190, "Data/fushb.ico", 1},
        BrokenFile{"Text", "Data/fushb.ico", std::string("not an icon\n"), 250, 350, "", 2},
        BrokenFile{"Empty", "Data/fushb.ico", std::string(), 250, 350, "", 2},
        BrokenFile{"Bitmap", "Data/fushb.ico", bitmap(), 250, 350, "", 2},
        BrokenFile{"TruncatedIcon", "Data/fushb2.ico", icon(kGreen).substr(0, 300), 650, 770, "Data/fushb.ico", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IconCycle, ThePlainProgramHasNoCycleAndReadsNoIconFile) {
  IconFolder folder;
  for (const char* file : {"Data/fushb.ico", "Data/fushb2.ico", "Data/fushb4.ico"}) folder.remove(file);
  sim::Session session(program(folder, true));
  session.waitMs(5000);
  EXPECT_TRUE(session.app().running());
  EXPECT_EQ(session.window1().find("tt1"), nullptr);
  EXPECT_EQ(session.form1().fu1->file(), "");
  EXPECT_EQ(session.form1().fu1->picture(), Picture::Jet);
}

}  // namespace
}  // namespace skid
