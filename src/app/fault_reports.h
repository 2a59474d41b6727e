// Which faults the per-event guard reports. The guard skips the rest of a failed handler, so a
// timer that fails before it re-arms fails again at its next tick, up to 64 times a second: one
// error box for each would leave the player nothing but error boxes. A fault is reported once, and
// the same fault of the same handler again only after a second without it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "app/handler.h"

namespace skid {

class FaultReports {
 public:
  static constexpr int64_t kQuietUs = 1'000'000;

  // Whether the fault `what` of `handler`, at `nowUs`, is one to report.
  bool fresh(const Handler& handler, const std::string& what, int64_t nowUs);

 private:
  struct Last {
    std::string what;
    int64_t atUs;
  };
  // One entry per handler that ever failed: the game's handlers are a fixed set.
  std::map<std::pair<void (*)(void*), void*>, Last> last_;
};

}  // namespace skid
