/*
 * A handler's first fault is always reported. Every fault, whether reported or not, restarts that
 * handler's quiet second.
 */
#include "app/fault_reports.h"

namespace skid {

bool FaultReports::fresh(const Handler& handler, const std::string& what, int64_t nowUs) {
  const auto [entry, first] = last_.try_emplace({handler.fn, handler.form}, Last{what, nowUs});
  if (first) return true;
  Last& last = entry->second;
  const bool again = last.what == what && nowUs - last.atUs < kQuietUs;
  last = Last{what, nowUs};
  return !again;
}

}  // namespace skid
