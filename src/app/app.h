// Layer app/: the running program, the windows' classes, the control model, focus, input routing, the
// counters and properties read by name. It may include timing/ and files/.
//
// The running program: its three windows, the scheduler, the services the handlers use, the
// per-event guard and the end of the program.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "app/fault_reports.h"
#include "app/form1.h"
#include "app/form3.h"
#include "app/view_follow.h"
#include "app/window.h"
#include "timing/scheduler.h"

namespace skid {

class SoundService;
class IconLoader;
class StoredForms;

struct AppConfig {
  int64_t baseTickUs = Scheduler::kDefaultBaseTickUs;
  const StoredForms* forms = nullptr;  // required: what the three windows are built from
  SoundService* sound = nullptr;  // required
  IconLoader* icons = nullptr;    // required by the full program
  // The icon-cycle handlers; empty for the plain program, which then has no tt1..tt4.
  std::span<const Form1HandlerEntry> iconHandlers;
  // Calendar time in whole seconds, for the seed of the random generator.
  std::function<uint32_t()> clockSeconds;
  // Where the per-event guard reports a fault (the game shows a box, the script runner prints it).
  std::function<void(const std::string&)> reportFault;
  // Hosts that show the windows; may be null.
  WindowHost* host1 = nullptr;
  WindowHost* host3 = nullptr;
};

class App {
 public:
  explicit App(const AppConfig& config);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Scheduler& scheduler() { return scheduler_; }
  Window& form1Window() { return form1Window_; }
  Window& form2Window() { return form2Window_; }
  Window& form3Window() { return form3Window_; }
  TForm1& form1() { return *form1_; }
  TForm3& form3() { return *form3_; }
  SoundService& sound() { return *config_.sound; }
  IconLoader& icons() { return *config_.icons; }
  bool fullProgram() const { return !config_.iconHandlers.empty(); }
  uint32_t clockSeconds() const { return config_.clockSeconds ? config_.clockSeconds() : 0; }

  // Runs one event's handler inside the per-event guard: a fault is reported (unless it repeats,
  // FaultReports) and the rest of that handler is skipped; the next event runs as usual.
  void runEvent(const Handler& h);

  // Closing the main window ends the program. A non-zero code, with one line on standard error
  // saying why, tells the player or a launcher that it ended on a failure.
  void close(int exitCode = 0, const std::string& why = "");
  bool running() const { return running_; }
  int exitCode() const { return exitCode_; }
  const std::string& endedBecause() const { return why_; }  // "" after a normal end

 private:
  AppConfig config_;
  Scheduler scheduler_;
  Window form1Window_{"Form1"};
  Window form2Window_{"Form2"};
  Window form3Window_{"Form3"};
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<ViewFollow> follow_;  // last in the scheduler's order, after every window timer
  FaultReports faults_;
  bool running_ = true;
  int exitCode_ = 0;
  std::string why_;
};

}  // namespace skid
