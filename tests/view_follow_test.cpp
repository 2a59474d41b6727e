// The view following the car on a screen smaller than the course: the 48-px margin it keeps, the
// three seconds it leaves the view to the player, the screens where it stays still, and its place
// after the race's own timers in each tick.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "app/app.h"
#include "app/input.h"
#include "app/keys.h"
#include "app/view_follow.h"
#include "input/pointer_input.h"
#include "screens_player.h"

namespace skid {
namespace {

using test::Player;
using test::PrintTo;

// Level play on an 800 x 600 screen: a view of 783 x 583 over the course, 250 px of room sideways
// and 74 down. The clicks that started the race moved the focus; their three seconds are over.
class Following : public ::testing::Test {
 protected:
  Following() : session([] {
    auto options = test::plainProgram();
    options.screenWidth = 800;
    options.screenHeight = 600;
    return options;
  }()) {
    session.waitMs(test::kAfterIntroMs);
    player.click("BitBtn11");
    player.click("BitBtn17");
    session.waitMs(3100);
  }

  // Puts the car's top-left corner at (x, y) of what the view shows, the view at (viewX, viewY).
  void carInView(int32_t x, int32_t y, int32_t viewX = 100, int32_t viewY = 30) {
    window.showArea(viewX, viewY, window.clientWidth(), window.clientHeight());
    ASSERT_EQ(view(), std::pair(viewX, viewY));
    f.v1->setLeft(viewX + x - f.Panel1->left());
    f.v1->setTop(viewY + y - f.Panel1->top());
  }
  std::pair<int32_t, int32_t> view() const {
    return {window.horzScrollBar().position, window.vertScrollBar().position};
  }
  // One run of the rule, without the race's timers moving the car.
  void follow() { ViewFollow(f, session.app().scheduler()).tick(); }

  sim::Session session;
  TForm1& f = session.form1();
  Window& window = session.window1();
  Player player{session};
};

struct Margin {
  const char* name;
  int32_t x, y;           // the car's top-left corner in the view, which stands at (100, 30)
  int32_t moveX, moveY;   // how far the view moves
};

// The car is 33 px square; the view 783 x 583.
const Margin kMargins[] = {
    {"ClearOfEveryEdge", 300, 300, 0, 0},
    {"TheMarginExactlyOnTheLeftAndTop", 48, 48, 0, 0},
    {"TheMarginExactlyOnTheRightAndBottom", 783 - 48 - 33, 583 - 48 - 33, 0, 0},
    {"OnePixelIntoTheLeftMargin", 47, 300, -1, 0},
    {"OnePixelIntoTheTopMargin", 300, 47, 0, -1},
    {"OnePixelIntoTheRightMargin", 783 - 48 - 33 + 1, 300, 1, 0},
    {"OnePixelIntoTheBottomMargin", 300, 583 - 48 - 33 + 1, 0, 1},
    {"OutOfSightOnTheLeft", -40, 300, -40 - 48, 0},
    {"PastTheEndOfTheCourse", 783 + 400, 300, 150, 0},  // the view stops at its end, 250
};

class FollowMargin : public Following, public ::testing::WithParamInterface<Margin> {};

TEST_P(FollowMargin, TheViewMovesJustEnoughToKeepIt) {
  const Margin& m = GetParam();
  carInView(m.x, m.y);
  follow();
  EXPECT_EQ(view(), std::pair(100 + m.moveX, 30 + m.moveY));
}

INSTANTIATE_TEST_SUITE_P(Follow, FollowMargin, ::testing::ValuesIn(kMargins),
                         [](const auto& info) { return std::string(info.param.name); });

// After every tick, not part-way through one: a car falling three pixels a tick never passes the margin.
TEST_F(Following, TheMarginHoldsAfterEveryTickAsTheCarFalls) {
  carInView(24, 100, 0, 0);  // where the race starts, above the ground
  const int64_t tickUs = session.app().scheduler().baseTickUs();
  for (int i = 0; i < 200; ++i) {  // down to the ground, 442 px below
    session.waitUs(tickUs);
    const int64_t carBottom = f.v1->clientTop() + f.v1->height();
    ASSERT_LE(carBottom + kFollowMarginPx, window.vertScrollBar().position + window.clientHeight()) << "tick " << i;
  }
  EXPECT_GT(window.vertScrollBar().position, 0) << "the car fell far enough to move the view";
}

struct PlayerMove {
  const char* name;
  std::function<void(sim::Session&)> move;
};

const PlayerMove kPlayerMoves[] = {
    {"AHandScroll", [](sim::Session& s) { s.window1().scrollTo(0, 0); }},
    {"TheMouseWheel", [](sim::Session& s) { PointerInput(s.app(), s.window1()).wheel(0, 1, false); }},
    {"TheFocusMovedByTab", [](sim::Session& s) { keyDown(s.app(), s.window1(), keys::Tab); }},
};

class PlayerTakesTheView : public Following, public ::testing::WithParamInterface<PlayerMove> {};

TEST_P(PlayerTakesTheView, TheViewStaysForThreeSecondsThenFollowsAgain) {
  const std::pair<int32_t, int32_t> following = view();
  ASSERT_EQ(following, std::pair(0, 40)) << "the car on the ground: 575 px down, the view 583 high";
  GetParam().move(session);
  const std::pair<int32_t, int32_t> left = view();
  ASSERT_NE(left, following);
  session.waitMs(2990);
  EXPECT_EQ(view(), left);
  session.waitMs(26);  // past 3 s by at least one base tick
  EXPECT_EQ(view(), following);
}

INSTANTIATE_TEST_SUITE_P(Follow, PlayerTakesTheView, ::testing::ValuesIn(kPlayerMoves),
                         [](const auto& info) { return std::string(info.param.name); });

struct StillScreen {
  const char* name;
  std::function<void(TForm1&)> show;
};

const StillScreen kStillScreens[] = {
    {"TheMainMenu", [](TForm1& f) { f.menu->setVisible(true); }},
    {"TheResults", [](TForm1& f) { f.bas->setVisible(true); }},
    {"AWreckedCar", [](TForm1& f) { f.WreckCar(); }},
};

class NoRace : public Following, public ::testing::WithParamInterface<StillScreen> {};

TEST_P(NoRace, LeavesTheViewWhereItIs) {
  carInView(-90, 600);
  GetParam().show(f);
  follow();
  EXPECT_EQ(view(), std::pair(100, 30));
}

INSTANTIATE_TEST_SUITE_P(Follow, NoRace, ::testing::ValuesIn(kStillScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skid
