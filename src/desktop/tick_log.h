// The real-time loop's opt-in record of how late each due base tick ran, for bench/peers. Set
// SKIDMOOR_TICK_LOG=path and the game appends one lateness in microseconds a line to that file when
// it ends; the record is kept in memory meanwhile, so that measuring adds no file writes to the
// ticks it measures. Unset, the log is off and the loop pays one test of a flag per tick.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace skid {

class TickLog {
 public:
  static constexpr const char* kVariable = "SKIDMOOR_TICK_LOG";

  // On when the variable names a file; off when it is unset or empty.
  static TickLog fromEnvironment();
  // An empty path is off.
  explicit TickLog(std::string path);
  TickLog(const TickLog&) = delete;
  TickLog& operator=(const TickLog&) = delete;
  ~TickLog();  // appends the record to the file

  bool on() const { return !path_.empty(); }
  void add(int64_t latenessUs) { latenessUs_.push_back(latenessUs); }

 private:
  std::string path_;
  std::vector<int64_t> latenessUs_;
};

}  // namespace skid
