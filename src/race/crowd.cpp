// The spectators' frames: ten figures, each a pair of sprites holding its two frames, cycled by
// Tman1 -> Tman2 -> Tman3 -> Tman4 -> Tman1 (500, 300, 300, 500 ms; 1.6 s a cycle). Each tick shows
// its set, one sprite of every pair, and hides the others.
#include <algorithm>
#include <array>

#include "app/form1.h"
#include "race/moves.h"

namespace skid {

namespace {

using Sprite = Image* TForm1::*;
using TimerRef = skid::Timer* TForm1::*;

constexpr Sprite kSpectators[] = {
    &TForm1::man1,  &TForm1::man2,  &TForm1::man3,  &TForm1::man4,  &TForm1::man5,
    &TForm1::man6,  &TForm1::man7,  &TForm1::man8,  &TForm1::man9,  &TForm1::man10,
    &TForm1::man11, &TForm1::man12, &TForm1::man13, &TForm1::man14, &TForm1::man15,
    &TForm1::man16, &TForm1::man17, &TForm1::man18, &TForm1::man19, &TForm1::man20,
};

using FrameSet = std::array<Sprite, 10>;
constexpr FrameSet kSetOne{&TForm1::man2,  &TForm1::man4,  &TForm1::man6,  &TForm1::man8,  &TForm1::man9,
                           &TForm1::man11, &TForm1::man13, &TForm1::man15, &TForm1::man17, &TForm1::man20};
constexpr FrameSet kSetTwo{&TForm1::man1,  &TForm1::man3,  &TForm1::man5,  &TForm1::man8,  &TForm1::man10,
                           &TForm1::man12, &TForm1::man14, &TForm1::man16, &TForm1::man18, &TForm1::man19};
constexpr FrameSet kSetThree{&TForm1::man2,  &TForm1::man4,  &TForm1::man6,  &TForm1::man7,  &TForm1::man9,
                             &TForm1::man11, &TForm1::man13, &TForm1::man15, &TForm1::man17, &TForm1::man20};

struct FrameStep {
  const FrameSet* shown;
  TimerRef self, next;
};
// Tman4 shows the same set as Tman2: man7/man8 thus shows man8 for three sets in a row.
constexpr FrameStep kTman1{&kSetOne, &TForm1::Tman1, &TForm1::Tman2};
constexpr FrameStep kTman2{&kSetTwo, &TForm1::Tman2, &TForm1::Tman3};
constexpr FrameStep kTman3{&kSetThree, &TForm1::Tman3, &TForm1::Tman4};
constexpr FrameStep kTman4{&kSetTwo, &TForm1::Tman4, &TForm1::Tman1};

void showFrames(TForm1& f, const FrameStep& step) {
  for (Sprite s : kSpectators)
    (f.*s)->setVisible(std::find(step.shown->begin(), step.shown->end(), s) != step.shown->end());
  race::handOver(*(f.*step.self), *(f.*step.next));
}

}  // namespace

void TForm1::Tman1Timer() { showFrames(*this, kTman1); }
void TForm1::Tman2Timer() { showFrames(*this, kTman2); }
void TForm1::Tman3Timer() { showFrames(*this, kTman3); }
void TForm1::Tman4Timer() { showFrames(*this, kTman4); }

}  // namespace skid
