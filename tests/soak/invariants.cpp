/*
 * Looks over a running session for the first broken rule and returns it as a message, empty when
 * every rule holds. brokenInvariant checks, in order, that the program runs, that the per-event
 * guard caught no fault, that both windows' visible geometry fits 32-bit coordinates, that the car
 * and its wreck do not both show, that the crusher ring has exactly one timer on while racing, and
 * that no timer is overdue. The first failure found is the only one reported.
 */
#include "invariants.h"

#include <cstdint>
#include <limits>

#include "app/form1.h"
#include "app/timer.h"
#include "app/window.h"
#include "sim/session.h"

namespace skid::soak {

namespace {

// The argument is 64-bit, so the sums being tested cannot themselves overflow while they are
// measured.
bool fitsInt32(int64_t v) {
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// The painter adds up the parents' offsets and the size in 32 bits; every one of those sums must fit.
std::string geometryFault(const Window& window) {
  for (const auto& c : window.all()) {
    if (!c->visual()) continue;
    int64_t x = 0, y = 0;
    // Offsets are added from the control up through each parent, and checked after every step. For
    // example, a left of 2147483638 with a width of 20 passes this loop, but its end, 2147483658,
    // fails the check below as "ends beyond".
    for (const Control* p = c.get(); p; p = p->parent()) {
      x += p->left();
      y += p->top();
      if (!fitsInt32(x) || !fitsInt32(y))
        return window.name() + "." + c->name() + " lies beyond 32-bit client coordinates";
    }
    if (!fitsInt32(x + c->width()) || !fitsInt32(y + c->height()))
      return window.name() + "." + c->name() + " ends beyond 32-bit client coordinates";
  }
  return "";
}

// The crusher is a ring of three timers that hand over to each other: one runs, always.
std::string crusherFault(TForm1& f) {
  // The bools add up as 0 or 1 each; a total of 0, 2 or 3 is reported with its count.
  const int enabled = f.Timer2->enabled() + f.Timer3->enabled() + f.Timer4->enabled();
  if (enabled == 1) return "";
  return "the crusher has " + std::to_string(enabled) + " of Timer2, Timer3, Timer4 enabled";
}

std::string schedulerFault(Scheduler& scheduler) {
  const int64_t next = scheduler.nextDueTick();
  // A negative tick means nothing is scheduled. A due tick at or before the current one means a
  // timer was passed over; for example, with the current tick at 100, a due tick of 100 is a
  // fault.
  if (next < 0 || next > scheduler.currentTick()) return "";
  return "a timer is due at base tick " + std::to_string(next) + ", not after the current " +
         std::to_string(scheduler.currentTick());
}

}  // namespace

// Racing means Panel1 shows while neither `menu` nor `bas` does; the crusher rule is checked only
// then.
bool racing(sim::Session& session) {
  TForm1& f = session.form1();
  return f.Panel1->visible() && !f.menu->visible() && !f.bas->visible();
}

std::string brokenInvariant(sim::Session& session) {
  App& app = session.app();
  // Once the program has ended, no later check runs.
  if (!app.running()) return "the program ended";
  if (!session.faults().empty()) return "the per-event guard caught: " + session.faults();
  for (const Window* w : {&app.form1Window(), &app.form3Window()})
    if (std::string fault = geometryFault(*w); !fault.empty()) return fault;
  TForm1& f = session.form1();
  if (f.v1->visible() && f.vc1->visible()) return "the car v1 and its wreck vc1 both show";
  if (racing(session))
    if (std::string fault = crusherFault(f); !fault.empty()) return fault;
  return schedulerFault(app.scheduler());
}

}  // namespace skid::soak
