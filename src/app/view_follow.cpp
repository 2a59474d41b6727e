/*
 * Moves the window's view to keep the car in sight once per base tick, except outside a race or
 * soon after the player took the view.
 */
#include "app/view_follow.h"

#include <optional>

#include "app/form1.h"
#include "app/window.h"
#include "timing/scheduler.h"

namespace skid {

// The period is the scheduler's base tick, read once here.
ViewFollow::ViewFollow(TForm1& form, const Scheduler& clock)
    : form_(form), clock_(clock), periodUs_(clock.baseTickUs()) {}

// The car on the course, neither wrecked nor under the main menu or the results.
bool ViewFollow::racing() const {
  return form_.v1->visible() && form_.Panel1->visible() && !form_.menu->visible() && !form_.bas->visible();
}

void ViewFollow::tick() {
  Window& window = form_.window();
  const std::optional<int64_t> player = window.playerViewUs();
  // Example: the player scrolled at 10 s; at 12 s the gap of 2 s is below the 3 s hands-off time,
  // so the view stays put.
  if (!racing() || (player && clock_.nowUs() - *player < kHandsOffUs)) return;
  const Image& car = *form_.v1;
  // The car's box, grown by the margin on each side, is passed to showArea.
  window.showArea(int64_t(car.clientLeft()) - kFollowMarginPx, int64_t(car.clientTop()) - kFollowMarginPx,
                  int64_t(car.width()) + 2 * kFollowMarginPx, int64_t(car.height()) + 2 * kFollowMarginPx);
}

}  // namespace skid
