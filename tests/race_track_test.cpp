// The ground line, the fourteen track rules in their order, the elevator, the jet and the landing
// heights of the platforms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "race_fixture.h"

namespace skid::test {
namespace {

// --- Ground line -------------------------------------------------------------------------------

struct GroundCase {
  // The car's top before one tick of Timer10 and the top the tick must leave. The cases bear out
  // these rules: 500 to 502 stay put, and 503 to 505 and 1000 lose 3. 499, 0 and -2 gain 3, while
  // -3 and -400 both gain 203 ({-3, 200}, {-400, -197}).
  int32_t before, after;
};

// Each case builds its own RaceGame, so no state carries from one ground case to the next.
class GroundLine : public testing::TestWithParam<GroundCase> {};

// Left 100 is a place the track rules leave alone. Only Timer10Timer moves the car here, and
// groupInLayout must still hold after the move.
TEST_P(GroundLine, OneTickOfTimer10) {
  RaceGame g;
  g.place(100, GetParam().before);
  g.f.Timer10Timer();
  EXPECT_EQ(g.T(), GetParam().after);
  EXPECT_TRUE(g.groupInLayout());
}

INSTANTIATE_TEST_SUITE_P(Race, GroundLine,
                         testing::Values(GroundCase{503, 500}, GroundCase{504, 501}, GroundCase{505, 502},
                                         GroundCase{500, 500}, GroundCase{501, 501}, GroundCase{502, 502},
                                         GroundCase{499, 502}, GroundCase{1000, 997}, GroundCase{0, 3},
                                         GroundCase{-3, 200}, GroundCase{-2, 1}, GroundCase{-400, -197}));

// --- Track rules -------------------------------------------------------------------------------

// The obstacles the rules read, at positions that trigger nothing unless a case says otherwise.
struct Obstacles {
  // Tops of the obstacles the track rules read. Each value here sits just outside the range that
  // would trigger its rule, so a case moves only the one obstacle it is about.
  int32_t mov1 = 246, mov4 = 251, s1 = 300, s2 = 163, o1 = 475, a1 = 209;
};

// One tick of Timer11: the car's place before and after, and the three flags that follow. The
// flags are positional, so {"finish pad", 900, 282, {}, 900, 82, false, true} sets finish and
// leaves wreck and elevator false.
struct RuleCase {
  const char* what;
  int32_t left, top;
  Obstacles obstacles;
  int32_t leftAfter, topAfter;
  bool wreck = false, finish = false, elevator = false;
};

// Turns the description into a test name by replacing every character that is not a letter or
// digit with '_', so "finish pad" becomes "finish_pad". The cast to unsigned char keeps
// std::isalnum defined for bytes above 127, and the descriptions must stay distinct after the
// replacement.
std::string caseName(const testing::TestParamInfo<RuleCase>& info) {
  std::string name;
  for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

// googletest prints the parameter of a failing case through this overload, so a failure shows the
// description rather than the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

class TrackRules : public testing::TestWithParam<RuleCase> {};

// The obstacles are set before the car is placed, and then exactly one tick of Timer11 runs. A
// wreck shows as v1 hidden, a finish as both win and bas visible, and an elevator case as as
// enabled.
TEST_P(TrackRules, OneTickOfTimer11) {
  const RuleCase& c = GetParam();
  RaceGame g;
  g.f.mov1->setTop(c.obstacles.mov1);
  g.f.mov4->setTop(c.obstacles.mov4);
  g.f.s1->setTop(c.obstacles.s1);
  g.f.s2->setTop(c.obstacles.s2);
  g.f.o1->setTop(c.obstacles.o1);
  g.f.a1->setTop(c.obstacles.a1);
  // a1b always stands 16 above a1, the same pairing the elevator tests check after each move of
  // the plate.
  g.f.a1b->setTop(c.obstacles.a1 - 16);
  g.place(c.left, c.top);

  g.f.Timer11Timer();

  EXPECT_EQ(g.L(), c.leftAfter);
  EXPECT_EQ(g.T(), c.topAfter);
  EXPECT_TRUE(g.groupInLayout());
  EXPECT_EQ(g.wrecked(), c.wreck);
  EXPECT_EQ(g.f.v1->visible(), !c.wreck);
  EXPECT_EQ(g.f.win->visible(), c.finish);
  EXPECT_EQ(g.f.bas->visible(), c.finish);
  EXPECT_EQ(g.f.as->enabled(), c.elevator);
}

// A lambda with no captures converts to this plain function pointer, which is why the cases can
// pass their edits inline. Each call starts from the default Obstacles.
Obstacles with(void (*change)(Obstacles&)) {
  Obstacles o;
  change(o);
  return o;
}

// The groups follow the fourteen rules in their order, and the numbers show what each rule does. A
// hold lifts the car 3 (281 to 278), the finish pad lifts it 200 (282 to 82), and a push or the
// crusher takes 5 off its left (780 to 775). The jet lifts it 5 plus any hold, so 262 becomes 254
// at left 280.
INSTANTIATE_TEST_SUITE_P(
    Race, TrackRules,
    testing::Values(
        // 1, before the hold of 5: the car leaves the band, so it is not held in the same tick
        RuleCase{"finish pad", 900, 282, {}, 900, 82, false, true},
        RuleCase{"finish pad right end", 924, 284, {}, 924, 84, false, true},
        RuleCase{"past the finish pad", 925, 282, {}, 925, 282},
        RuleCase{"finish pad above the band", 910, 280, {}, 910, 280},
        // 2
        RuleCase{"second press low", 836, 281, with([](Obstacles& o) { o.mov4 = 265; }), 836, 278, true},
        RuleCase{"second press right end", 884, 284, with([](Obstacles& o) { o.mov4 = 273; }), 884, 281, true},
        RuleCase{"second press just high", 884, 284, with([](Obstacles& o) { o.mov4 = 264; }), 884, 281},
        // 3
        RuleCase{"first press low", 828, 284, with([](Obstacles& o) { o.mov1 = 260; }), 828, 281, true},
        RuleCase{"first press left end", 785, 281, with([](Obstacles& o) { o.mov1 = 268; }), 785, 278, true},
        RuleCase{"first press just high", 785, 281, with([](Obstacles& o) { o.mov1 = 259; }), 785, 278},
        // 4, before the hold of 5, which holds the car at its new place
        RuleCase{"pushed back then held", 780, 282, with([](Obstacles& o) { o.mov1 = 255; }), 775, 279},
        RuleCase{"pushed back right end", 783, 281, with([](Obstacles& o) { o.mov1 = 252; }), 778, 278},
        RuleCase{"not pushed press high", 780, 282, with([](Obstacles& o) { o.mov1 = 251; }), 780, 279},
        RuleCase{"gap before the first press", 784, 282, with([](Obstacles& o) { o.mov1 = 268; }), 784, 279},
        // 5
        RuleCase{"right platform left end", 730, 281, {}, 730, 278},
        RuleCase{"before the right platform", 729, 281, {}, 729, 281},
        RuleCase{"right platform below the band", 800, 285, {}, 800, 285},
        // 6
        RuleCase{"above the crusher seesaw low", 158, 202, with([](Obstacles& o) { o.s2 = 185; }), 158, 192},
        RuleCase{"above the crusher seesaw high", 160, 204, with([](Obstacles& o) { o.s2 = 184; }), 160, 204},
        // 7, then the hold of 10
        RuleCase{"under s2 low", 636, 202, with([](Obstacles& o) { o.s2 = 185; }), 636, 199, true},
        RuleCase{"under s2 high", 676, 204, with([](Obstacles& o) { o.s2 = 184; }), 676, 201},
        // 8, whose box reaches below the middle platform's band
        RuleCase{"under s1 low in the air", 448, 355, with([](Obstacles& o) { o.s1 = 343; }), 448, 355, true},
        RuleCase{"under s1 low on the platform", 500, 345, with([](Obstacles& o) { o.s1 = 350; }), 500, 342, true},
        RuleCase{"under s1 high", 474, 346, with([](Obstacles& o) { o.s1 = 342; }), 474, 343},
        RuleCase{"under s1 below its box", 474, 356, with([](Obstacles& o) { o.s1 = 343; }), 474, 356},
        // 9, at any height
        RuleCase{"crusher low pushes back", 151, 100, with([](Obstacles& o) { o.o1 = 495; }), 146, 100},
        RuleCase{"crusher low on the ground", 160, 501, with([](Obstacles& o) { o.o1 = 495; }), 155, 501},
        RuleCase{"crusher middle", 155, 100, with([](Obstacles& o) { o.o1 = 485; }), 155, 100},
        RuleCase{"crusher low seesaw low", 160, 203, with([](Obstacles& o) { o.o1 = 495; o.s2 = 190; }), 155, 193},
        // 10
        RuleCase{"top platform right end", 704, 204, {}, 704, 201},
        RuleCase{"past the top platform", 705, 203, {}, 705, 203},
        // 10 before 11: the hold lifts the car out of the elevator's box
        RuleCase{"top platform at the elevator", 576, 202, with([](Obstacles& o) { o.a1 = 353; }), 576, 199},
        // 11
        RuleCase{"elevator plate down", 552, 200, with([](Obstacles& o) { o.a1 = 353; }), 552, 200, false, false, true},
        RuleCase{"elevator plate 354", 570, 350, with([](Obstacles& o) { o.a1 = 354; }), 570, 350, false, false, true},
        RuleCase{"elevator plate 352", 560, 300, with([](Obstacles& o) { o.a1 = 352; }), 560, 300, false, false, true},
        RuleCase{"elevator plate raised", 560, 300, with([](Obstacles& o) { o.a1 = 351; }), 560, 300},
        RuleCase{"past the elevator", 577, 300, with([](Obstacles& o) { o.a1 = 353; }), 577, 300},
        RuleCase{"under the elevator box", 560, 351, with([](Obstacles& o) { o.a1 = 353; }), 560, 351},
        // 11 before 12
        RuleCase{"middle platform at the elevator", 576, 347, with([](Obstacles& o) { o.a1 = 353; }), 576, 344,
                 false, false, true},
        // 12
        RuleCase{"middle platform left end", 416, 345, {}, 416, 342},
        RuleCase{"before the middle platform", 415, 345, {}, 415, 345},
        // 13
        RuleCase{"high left platform right end", 408, 264, {}, 408, 261},
        RuleCase{"past the high left platform", 409, 263, {}, 409, 263},
        // 13 and 14 meet at 280
        RuleCase{"high left platform and jet", 280, 262, {}, 280, 254},
        RuleCase{"high left platform only", 281, 262, {}, 281, 259},
        // 14, at any height
        RuleCase{"jet on the ground", 248, 500, {}, 248, 495},
        RuleCase{"jet high up", 270, 10, {}, 270, 5},
        RuleCase{"left of the jet", 247, 500, {}, 247, 500}),
    caseName);

// Timer5 hides fu1, and one tick of Timer11 shows it again only while the car is over the jet. The
// rule cases put the jet's stretch at left 248 to 280, so 260 is inside it and 300 is outside.
TEST(RaceTrack, JetShowsItselfAndFlickersWithTimer5) {
  RaceGame g;
  g.place(260, 500);
  g.f.Timer5Timer();
  EXPECT_FALSE(g.f.fu1->visible());
  g.f.Timer11Timer();
  EXPECT_TRUE(g.f.fu1->visible());
  g.place(300, 500);
  g.f.Timer5Timer();
  g.f.Timer11Timer();
  EXPECT_FALSE(g.f.fu1->visible()) << "only a car over the jet shows it";
}

// Once bas is visible, each Timer11 tick disables Timer before the rules run. Turning Timer back
// on therefore lasts only until the next tick.
TEST(RaceTrack, ResultsPanelStopsTheClockBeforeTheRules) {
  RaceGame g;
  g.place(100, 500);
  EXPECT_TRUE(g.f.Timer->enabled());
  g.f.Timer11Timer();
  EXPECT_TRUE(g.f.Timer->enabled());
  g.f.bas->setVisible(true);
  g.f.Timer11Timer();
  EXPECT_FALSE(g.f.Timer->enabled());
  // Re-enabling it from elsewhere lasts until the next tick of the rules.
  g.f.Timer->setEnabled(true);
  g.f.Timer11Timer();
  EXPECT_FALSE(g.f.Timer->enabled());
}

// --- Elevator ----------------------------------------------------------------------------------

TEST(RaceElevator, HighLeftPlatformLowersThePlateOnceAndStopsTheRide) {
  // Left 300 and top 263 lie within the high left platform's band of 262 to 264. In one tick the
  // plate goes from 353 to 354, a1b follows 16 above it, as stops, and the hold lifts the car to
  // 260. The second pass starts with the plate at 354, not 353, so nothing changes.
  RaceGame g;
  g.f.as->setEnabled(true);
  g.place(300, 263);  // a1 stands at 353 after loading
  g.f.Timer11Timer();
  EXPECT_EQ(g.f.a1->top(), 354);
  EXPECT_EQ(g.f.a1b->top(), 338);
  EXPECT_FALSE(g.f.as->enabled());
  EXPECT_EQ(g.T(), 260);

  // A plate below 353 is left alone, and so is the ride.
  g.f.as->setEnabled(true);
  g.place(300, 263);
  g.f.Timer11Timer();
  EXPECT_EQ(g.f.a1->top(), 354);
  EXPECT_TRUE(g.f.as->enabled());
}

// Left and plate top before one asTimer tick, then the change in the car's top from 300 and the
// plate's new top. With the plate at 353, the car rises 4 at left 552 but only 1 at left 551. Once
// the plate reaches 209 it stays there: at 560 the car still rises 3, and at 900 it does not move.
struct RideCase {
  int32_t left, plate;
  int32_t carDy, plateAfter;
};

class ElevatorRide : public testing::TestWithParam<RideCase> {};

// The car is placed at top 300 for every case, so carDy can be read straight off T.
TEST_P(ElevatorRide, OneTickOfAs) {
  const RideCase& c = GetParam();
  RaceGame g;
  g.f.a1->setTop(c.plate);
  g.f.a1b->setTop(c.plate - 16);
  g.place(c.left, 300);
  g.f.asTimer();
  EXPECT_EQ(g.T(), 300 + c.carDy);
  EXPECT_TRUE(g.groupInLayout());
  EXPECT_EQ(g.f.a1->top(), c.plateAfter);
  EXPECT_EQ(g.f.a1b->top(), c.plateAfter - 16);
}

// The rising plate lifts the car group wherever it is; at the elevator it also cancels gravity.
INSTANTIATE_TEST_SUITE_P(Race, ElevatorRide,
                         testing::Values(RideCase{552, 353, -4, 352}, RideCase{576, 210, -4, 209},
                                         RideCase{551, 353, -1, 352}, RideCase{100, 300, -1, 299},
                                         RideCase{560, 209, -3, 209}, RideCase{900, 209, 0, 209}));

// Starting on the middle platform at the plate, 3000 ms are enough for the plate to reach the top
// of its ride at 209. After that the car's top must stay the same for a further 1000 ms.
TEST(RaceElevator, CarriesTheCarUpToTheTopPlatformAndHovers) {
  RaceGame g;
  g.place(560, 344);  // on the middle platform, at the plate
  g.waitMs(3000);
  EXPECT_TRUE(g.f.as->enabled());
  EXPECT_EQ(g.f.a1->top(), 209);
  EXPECT_EQ(g.f.a1b->top(), 193);
  const int32_t hover = g.T();
  EXPECT_LT(hover, 210);
  g.waitMs(1000);
  EXPECT_EQ(g.T(), hover) << "at the top the ride cancels gravity";

  // Driven off the elevator's stretch onto the top platform, the car is held there.
  g.place(600, hover);
  g.waitMs(1000);
  // The range 199 to 204 covers both the top platform's band of 202 to 204 and the top that its
  // hold of 3 leaves.
  EXPECT_TRUE(g.T() >= 199 && g.T() <= 204) << g.T();
}

// ResetRound sets the plate back to 353 but leaves the ride running. The very next tick raises the
// plate to 352, and 3000 ms later it is back at 209.
TEST(RaceElevator, ResetRoundPutsThePlateDownAndTheRunningRideRaisesItAgain) {
  RaceGame g;
  g.place(560, 344);
  g.waitMs(1000);
  ASSERT_TRUE(g.f.as->enabled());
  g.f.ResetRound();
  EXPECT_EQ(g.f.a1->top(), 353);
  g.tick();
  EXPECT_EQ(g.f.a1->top(), 352);
  g.waitMs(3000);
  EXPECT_EQ(g.f.a1->top(), 209);
  EXPECT_EQ(g.f.a1b->top(), 193);
}

// --- Over many ticks ---------------------------------------------------------------------------

struct Landing {
  // The platform's left, and the lowest and highest top that count as resting on it, both ends
  // included.
  int32_t left;
  int32_t bandLo, bandHi;
};

class PlatformLanding : public testing::TestWithParam<Landing> {};

// A car dropped at T 104 (as the jump buttons do) falls onto the platform below it and stays:
// each tick gravity takes it into the band and the hold takes it back.
TEST_P(PlatformLanding, DroppedAt104) {
  const Landing& c = GetParam();
  RaceGame g;
  g.place(c.left, 104);
  g.waitMs(2000);
  const int32_t rest = g.T();
  // Depending on where the tick ends, the car is either in the band after falling or 3 above it
  // after the hold. So for the band 262 to 264, any rest from 259 to 264 passes, and the next 64
  // ticks must never move it.
  EXPECT_TRUE((rest >= c.bandLo && rest <= c.bandHi) || (rest + 3 >= c.bandLo && rest + 3 <= c.bandHi)) << rest;
  for (int i = 0; i < 64; ++i) {
    g.tick();
    ASSERT_EQ(g.T(), rest);
  }
  EXPECT_EQ(g.L(), c.left);
  EXPECT_FALSE(g.wrecked());
}

INSTANTIATE_TEST_SUITE_P(Race, PlatformLanding,
                         testing::Values(Landing{316, 262, 264},    // high left platform
                                         Landing{516, 345, 347},    // middle platform
                                         Landing{596, 202, 204},    // top platform
                                         Landing{696, 202, 204},    // top platform, right of the seesaw's press
                                         Landing{892, 281, 284}));  // right platform, before the finish pad

// The car starts over the jet, near the ground. After every tick fu1 must be visible and the car
// must have moved exactly 2 up, unless it came back down. Over the same time the spy on Timer5
// counts how often fu1 is found hidden.
TEST(RaceTrack, CarOverTheJetRisesPastTheTopAndComesBackLower) {
  RaceGame g;
  g.place(264, 490);
  bool shownAfterEveryTick = true;
  int hiddenByTimer5 = 0, comebacks = 0;
  TickSpy spy(*g.f.Timer5, [&] { hiddenByTimer5 += !g.f.fu1->visible(); });
  int32_t lowest = g.T();
  int32_t previous = g.T();
  for (int i = 0; i < 64 * 5; ++i) {
    g.tick();
    const int32_t dy = g.T() - previous;
    // A fall of more than 150 in one tick is the comeback after the car rises past the top, like
    // the jump from -3 to 200 on the ground line.
    if (dy > 150) ++comebacks;
    else EXPECT_EQ(dy, -2) << "at T " << previous;  // 5 up and 3 down each tick
    previous = g.T();
    lowest = std::min(lowest, g.T());
    shownAfterEveryTick &= g.f.fu1->visible();
  }
  EXPECT_GE(comebacks, 1);
  // The rise stops above -5, never going further than a little past the top.
  EXPECT_GT(lowest, -5);
  EXPECT_TRUE(shownAfterEveryTick);
  EXPECT_GE(hiddenByTimer5, 15) << "Timer5 hides the jet every 300 ms; rule 14 shows it again";
}

// One tick of the base loop leaves left 1000 alone, and stepUntil, bounded at 1000 ms, finds the
// first change at exactly 1000 ms. The car then wraps to -50, with t1 kept 16 to its left at -66.
// Left 999 does not wrap, and neither does -400.
TEST(RaceTrack, CarWrapsAtTheRightEdgeOnTimer6) {
  RaceGame g;
  g.place(1000, 500);
  g.tick();
  EXPECT_EQ(g.L(), 1000);
  g.stepUntil([&] { return g.L() != 1000; }, 1000);
  EXPECT_EQ(g.nowMs(), 1000) << "Timer6 ticks once a second";
  EXPECT_EQ(g.L(), -50);
  EXPECT_EQ(g.f.t1->left(), -66);
  EXPECT_EQ(g.T(), 500);
  EXPECT_TRUE(g.groupInLayout());

  g.place(999, 500);
  g.waitMs(1000);
  EXPECT_EQ(g.L(), 999);
  g.place(-400, 500);
  g.waitMs(1000);
  EXPECT_EQ(g.L(), -400) << "no wrap on the left";
}

}  // namespace
}  // namespace skid::test
