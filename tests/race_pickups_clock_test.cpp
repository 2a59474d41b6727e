// Pickups at the edges of their boxes, the points and clock texts, the results panel's views, and
// counters that run past the 32-bit range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "app/counters.h"
#include "race_fixture.h"

namespace skid::test {
namespace {

// A pickup's name and the inclusive range of car Left and Top values that take it.
struct Box {
  const char* pickup;
  int32_t left, right, top, bottom;
};

// In the order each tick tests them.
constexpr Box kBoxes[] = {
    {"p10", 820, 852, 280, 285}, {"p9", 396, 428, 387, 412}, {"p8", 900, 924, 280, 285},
    {"p7", 708, 740, 219, 235},  {"p6", 716, 748, 323, 339}, {"p5", 636, 668, 403, 419},
    {"p4", 628, 660, 331, 347},  {"p3", 580, 612, 259, 275}, {"p1", 300, 332, 171, 187},
    {"p2", 284, 316, 375, 379},
};

// Which pickups one tick of Punkte takes with the car at (left, top).
std::string collectedAt(int32_t left, int32_t top) {
  // Uses a fresh game per call, so no pickup is already gone. Runs one direct Punkte tick, then
  // lists the hidden pickups in kBoxes order; the result is empty when nothing is taken.
  RaceGame g;
  g.place(left, top);
  g.f.PunkteTimer();
  std::string taken;
  for (const Box& b : kBoxes)
    if (!g.session().window1().find(b.pickup)->visible()) taken += b.pickup;
  return taken;
}

void PrintTo(const Box& b, std::ostream* os) { *os << b.pickup; }

class PickupBox : public testing::TestWithParam<Box> {};

// Each corner takes its own pickup, and one pixel past each side at the midpoint takes nothing.
// For p10, midX 836 and midY 282 give the misses (819, 282), (853, 282), (836, 279) and (836,
// 286).
TEST_P(PickupBox, CornersInsideOnePixelOutside) {
  const Box& b = GetParam();
  for (int32_t x : {b.left, b.right})
    for (int32_t y : {b.top, b.bottom}) EXPECT_EQ(collectedAt(x, y), b.pickup) << x << "," << y;
  const int32_t midX = (b.left + b.right) / 2, midY = (b.top + b.bottom) / 2;
  EXPECT_EQ(collectedAt(b.left - 1, midY), "");
  EXPECT_EQ(collectedAt(b.right + 1, midY), "");
  EXPECT_EQ(collectedAt(midX, b.top - 1), "");
  EXPECT_EQ(collectedAt(midX, b.bottom + 1), "");
}

INSTANTIATE_TEST_SUITE_P(Race, PickupBox, testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.pickup); });

TEST(RacePickups, Edges) {
  EXPECT_EQ(collectedAt(820, 280), "p10");
  EXPECT_EQ(collectedAt(819, 280), "");
  EXPECT_EQ(collectedAt(820, 286), "");
  for (int32_t top = 374; top <= 380; ++top)
    EXPECT_EQ(collectedAt(300, top), top >= 375 && top <= 379 ? "p2" : "") << "p2's box is five pixels high";
}

TEST(RacePickups, TextsAndATakenPickupCountsOnce) {
  RaceGame g;
  EXPECT_EQ(g.f.px->text(), "Point:0%");
  // (830, 282) lies inside p10's box, so the first take adds 10 and the text gains a trailing dot.
  g.place(830, 282);
  g.f.PunkteTimer();
  EXPECT_EQ(int32_t(points), 10);
  EXPECT_EQ(g.f.px->text(), "Point:10%.");
  // The same spot again, and another point of the same box, add nothing because p10 is already
  // hidden.
  g.f.PunkteTimer();
  g.place(840, 283);
  g.f.PunkteTimer();
  EXPECT_EQ(int32_t(points), 10);
  EXPECT_EQ(g.f.px->text(), "Point:10%.");
}

TEST(RacePickups, AWreckedCarStillCollects) {
  RaceGame g;
  g.place(410, 400);
  g.f.WreckCar();
  g.f.PunkteTimer();
  EXPECT_FALSE(g.f.p9->visible());
  EXPECT_EQ(int32_t(points), 10);
}

TEST(RacePickups, AllTenMakeAHundred) {
  RaceGame g;
  for (const Box& b : kBoxes) {
    // Each box's top-left corner lies inside it, so ten ticks take all ten pickups.
    g.place(b.left, b.top);
    g.f.PunkteTimer();
  }
  EXPECT_EQ(int32_t(points), 100);
  EXPECT_EQ(g.f.px->text(), "Point:100%.");
  g.f.ResetRound();
  EXPECT_EQ(g.f.px->text(), "Point:0%");
  EXPECT_TRUE(g.f.p2->visible());
}

// --- Clock -------------------------------------------------------------------------------------

TEST(RaceClock, CountsSecondsIntoBothTexts) {
  RaceGame g;
  EXPECT_EQ(g.f.LT->text(), "LT");
  EXPECT_EQ(g.f.LT1->text(), "Time:0");
  // At 999 ms LT still shows its start text. The reset writes both texts, and the clock's tick at
  // 1000 ms writes the first second.
  g.waitMs(999);
  EXPECT_EQ(g.f.LT->text(), "LT");
  g.f.ResetRound();
  EXPECT_EQ(g.f.LT->text(), "Time :0");
  EXPECT_EQ(g.f.LT1->text(), "Time :0");
  g.waitMs(1);
  EXPECT_EQ(g.f.LT->text(), "Time :1s.");
  EXPECT_EQ(g.f.LT1->text(), "Time :1s.");
  g.waitMs(124'000);
  EXPECT_EQ(g.f.LT->text(), "Time :125s.");
  EXPECT_EQ(int32_t(resultTime), 125);
}

TEST(RaceClock, StopsWhenTheResultsShowAndKeepsItsTexts) {
  RaceGame g;
  g.waitMs(2000);
  g.f.bas->setVisible(true);
  g.waitMs(5000);
  EXPECT_FALSE(g.f.Timer->enabled());
  EXPECT_EQ(g.f.LT1->text(), "Time :2s.");
  EXPECT_EQ(g.f.LT->text(), "Time :2s.");
}

TEST(RaceClock, PowerAndScoreSwitchTheResultsView) {
  RaceGame g;
  g.f.BitBtn9Click();
  EXPECT_FALSE(g.f.s->visible());
  g.f.BitBtn8Click();
  EXPECT_TRUE(g.f.s->visible());
  g.f.BitBtn9Click();
  EXPECT_FALSE(g.f.s->visible());
}

// --- Counters past the 32-bit range ------------------------------------------------------------

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(RaceCounters, WrapPastTheTopWithoutUndefinedBehaviour) {
  RaceGame g;
  // kMax - 5 + 10 is kMax + 5, which wraps to kMin + 4.
  points = kMax - 5;
  g.place(830, 282);
  g.f.PunkteTimer();
  EXPECT_EQ(int32_t(points), kMin + 4);
  EXPECT_EQ(g.f.px->text(), "Point:-2147483644%.");

  // Both times start at kMax, and one clock tick wraps them to kMin.
  hudTime = kMax;
  resultTime = kMax;
  g.f.TimerTimer();
  EXPECT_EQ(g.f.LT->text(), "Time :-2147483648s.");
  EXPECT_EQ(g.f.LT1->text(), "Time :-2147483648s.");

  power = kMax;
  // kMax + 20 wraps to kMin + 19, shown as -2147483629.
  g.f.Left1Click();  // SP2: +20
  EXPECT_EQ(g.f.Label4->text(), "Power :-2147483629.");
  // kMax - 39 + 40 is kMax + 1, which wraps to kMin.
  turboPower = kMax - 39;
  g.f.Left2Click();  // SP2: +40
  EXPECT_EQ(g.f.Label3->text(), "Turbo Power :-2147483648.");
}

TEST(RaceCounters, PositionsWrapToo) {
  RaceGame g;
  // kMax - 1 + 2 wraps to kMin.
  g.place(kMax - 1, 500);
  g.f.Left1Click();  // +2
  EXPECT_EQ(g.L(), kMin);
  g.place(200, kMin + 1);
  g.f.Timer10Timer();  // gravity, then the top-edge return
  EXPECT_EQ(g.T(), kMin + 204);
  // From kMin, Timer8 and then two Timer7 steps end one below kMin, which wraps to kMax.
  g.f.s1->setTop(kMin);
  g.f.Timer8Timer();
  g.f.Timer7Timer();
  g.f.Timer7Timer();
  EXPECT_EQ(g.f.s1->top(), kMax);
}

}  // namespace
}  // namespace skid::test
