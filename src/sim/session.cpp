/*
 * Builds the headless game from SessionOptions, handing App the recording sound, the icon loader
 * and the simulated window host, then moves its virtual clock. waitUs delivers every base tick;
 * lateUs runs just one.
 */
#include "sim/session.h"

#include <cmath>
#include <ctime>
#include <iostream>

#include "playfield/form_data.h"
#include "screens/icon_cycle.h"

namespace skid::sim {

Session::Session(const SessionOptions& options)
    : icons_(options.dataDir), host_(options.screenWidth, options.screenHeight) {
  AppConfig config;
  config.baseTickUs = options.baseTickUs;
  config.forms = &playfield::gameForms();
  config.sound = &sound_;
  config.icons = &icons_;
  if (!options.plain) config.iconHandlers = iconCycleHandlers();
  // An optional seed, even 0, fixes the clock; without one the real time seeds it.
  config.clockSeconds = [seed = options.seed] { return seed ? *seed : static_cast<uint32_t>(std::time(nullptr)); };
  config.reportFault = [this](const std::string& what) {
    faults_ += what + "\n";
    std::cerr << "fault in handler: " << what << "\n";
  };
  config.host1 = &host_;
  app_ = std::make_unique<App>(config);
}

void Session::waitMs(double ms) { waitUs(std::llround(ms * 1000.0)); }

void Session::waitUs(int64_t us) { app_->scheduler().advanceTo(nowUs() + us); }

void Session::lateUs(int64_t us) {
  Scheduler& scheduler = app_->scheduler();
  // With a 16000 us base tick and an end of 50000 us, k is 3: tick 3 runs once, unless tick 3 or
  // later has already run.
  const int64_t end = nowUs() + us, k = end / scheduler.baseTickUs();
  if (k > scheduler.currentTick()) scheduler.runTick(k);
  scheduler.setNow(end);
}

}  // namespace skid::sim
