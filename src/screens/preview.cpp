// The codes panel's preview strip: the preview car v2 and the buttons that move or hide it.
#include "app/counters.h"
#include "app/form1.h"
#include "app/window.h"

namespace skid {

namespace {

constexpr int32_t kPreviewHome = 72;
// Leaving on the right brings the car back with 12 of its 41 pixels showing at the left edge;
// leaving on the left puts it just beyond the right edge of the 169-pixel strip.
constexpr int32_t kPreviewRightExit = 180;
constexpr int32_t kPreviewLeftEntry = -29;
constexpr int32_t kPreviewRightEntry = 170;

}  // namespace

// "R"
void TForm1::BitBtn10Click() {
  v2->setLeft(kPreviewHome);
  active->setVisible(true);
}

// "SP"
void TForm1::BitBtn14Click() { v2->setLeft(v2->left() + 5); }

// "Re"
void TForm1::BitBtn23Click() { v2->setLeft(v2->left() - 5); }

// "rep"
void TForm1::BitBtn22Click() { v2->setLeft(0); }

// "Rondo": the range is the whole window, so on a wide window the car mostly lands beyond the
// strip, and the next wrap brings it back.
void TForm1::BitBtn24Click() { v2->setLeft(random(window().clientWidth() - BitBtn24->width())); }

// "Win"
void TForm1::BitBtn26Click() { active->setVisible(false); }

// "Reset" shows the strip and leaves the car where it is.
void TForm1::BitBtn19Click() { active->setVisible(true); }

// Runs at every tick, whether the panel shows or not; the driving commands move v2 as well.
void TForm1::TcodeTimer() {
  if (v2->left() >= kPreviewRightExit) v2->setLeft(kPreviewLeftEntry);
  if (v2->left() < kPreviewLeftEntry) v2->setLeft(kPreviewRightEntry);
}

}  // namespace skid
