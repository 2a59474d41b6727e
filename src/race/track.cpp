// The track: the ground line and the track rules that hold the car on the platforms, lift it at
// the jet and the elevator, push it back from lowered obstacles, wreck it in a hazard and declare
// the finish. Both run once per scheduler tick, so a hold cancels exactly one step of gravity.
//
// The car's position is v1's top-left corner, L = v1.Left and T = v1.Top, whether v1 is shown or
// not: a wreck keeps falling and being held like the car.
#include "app/form1.h"
#include "race/moves.h"

namespace skid {

namespace {

using race::kAnywhere;
using race::Range;

// The platforms' hold bands: a car whose T lies in the band stands on the platform.
constexpr Range kRightPlatformBand{281, 284};
constexpr Range kTopPlatformBand{202, 204};
constexpr Range kMiddlePlatformBand{345, 347};
constexpr Range kHighLeftPlatformBand{262, 264};

// A track rule applies when the car lies in its box and its further condition, if any, holds.
struct TrackRule {
  Range left, top;
  bool (*when)(const TForm1&);
  void (*effect)(TForm1&);
};

void hold(TForm1& f) { f.MoveCarGroup(0, -3); }
void wreck(TForm1& f) { f.WreckCar(); }
void pushBack(TForm1& f) { f.MoveCarGroup(-5, 0); }

// In this order, each rule seeing the moves of the rules before it in the same tick: the finish
// lifts the car out of the right platform's band before its hold is tested, the push-backs come
// before the holds, and at L 280 the high left platform and the jet both lift the car.
constexpr TrackRule kTrackRules[] = {
    // 1: the finish pad at the right end of the right platform
    {{900, 924}, kRightPlatformBand, nullptr,
     [](TForm1& f) {
       f.win->setVisible(true);
       f.bas->setVisible(true);
       f.MoveCarGroup(0, -200);
     }},
    // 2: under the second press of the right platform while it is low
    {{836, 884}, kRightPlatformBand, [](const TForm1& f) { return f.mov4->top() >= 265; }, wreck},
    // 3: under the first press while it is low
    {{785, 828}, kRightPlatformBand, [](const TForm1& f) { return f.mov1->top() >= 260; }, wreck},
    // 4: pushed back in front of the first press
    {{780, 783}, kRightPlatformBand, [](const TForm1& f) { return f.mov1->top() >= 252; }, pushBack},
    // 5: on the right platform
    {{730, 924}, kRightPlatformBand, nullptr, hold},
    // 6: high in the air above the crusher
    {{158, 160}, kTopPlatformBand, [](const TForm1& f) { return f.s2->top() >= 185; },
     [](TForm1& f) { f.MoveCarGroup(0, -10); }},
    // 7: under the seesaw's press s2 on the top platform while it is low
    {{636, 676}, kTopPlatformBand, [](const TForm1& f) { return f.s2->top() >= 185; }, wreck},
    // 8: under the seesaw's striped end s1 on the middle platform while it is low
    {{448, 500}, {345, 355}, [](const TForm1& f) { return f.s1->top() >= 343; }, wreck},
    // 9: pushed back in front of the lowered crusher, at any height
    {{151, 160}, kAnywhere, [](const TForm1& f) { return f.o1->top() == 495; }, pushBack},
    // 10: on the top platform
    {{576, 704}, kTopPlatformBand, nullptr, hold},
    // 11: at the elevator while its plate is down
    {{552, 576}, {200, 350}, [](const TForm1& f) { return Range{352, 354}.holds(f.a1->top()); },
     [](TForm1& f) { f.as->setEnabled(true); }},
    // 12: on the middle platform
    {{416, 576}, kMiddlePlatformBand, nullptr, hold},
    // 13: on the high left platform, whose weight also lowers the elevator's plate and stops it
    {{280, 408}, kHighLeftPlatformBand, nullptr,
     [](TForm1& f) {
       if (f.a1->top() <= 353) {
         race::shiftTop(*f.a1b, 1);
         race::shiftTop(*f.a1, 1);
         f.as->setEnabled(false);
       }
       hold(f);
     }},
    // 14: over the jet, at any height; the jet shows again on every tick, so it flickers
    {{248, 280}, kAnywhere, nullptr,
     [](TForm1& f) {
       f.MoveCarGroup(0, -5);
       f.fu1->setVisible(true);
     }},
};

}  // namespace

// The ground line: gravity down to it, the ground pushing back from below it, and a car that rose
// past the top edge coming back 200 px lower. Each step reads T afresh.
void TForm1::Timer10Timer() {
  if (v1->top() <= 501) MoveCarGroup(0, +3);
  if (v1->top() >= 503) MoveCarGroup(0, -3);
  if (v1->top() <= 0) MoveCarGroup(0, +200);
}

void TForm1::Timer11Timer() {
  // The clock stops once the results panel shows, and stays stopped while it shows.
  if (bas->visible()) Timer->setEnabled(false);
  for (const TrackRule& rule : kTrackRules)
    if (rule.left.holds(v1->left()) && rule.top.holds(v1->top()) && (!rule.when || rule.when(*this)))
      rule.effect(*this);
}

}  // namespace skid
