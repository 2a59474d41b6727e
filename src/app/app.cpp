#include "app/app.h"

#include <exception>
#include <iostream>

#include "playfield/form_data.h"
#include "timing/countdown.h"

namespace skid {

App::App(const AppConfig& config) : config_(config), scheduler_(config.baseTickUs) {
  scheduler_.setDeliver([this](Countdown& c) {
    runEvent(Handler{[](void* countdown) { static_cast<Countdown*>(countdown)->tick(); }, &c});
  });

  form1_ = std::make_unique<TForm1>(*this, form1Window_, config_.iconHandlers);
  playfield::buildWindow(form1Window_, playfield::form1Data(),
                         fullProgram() ? playfield::form1IconTimers() : std::span<const playfield::TimerRow>{},
                         scheduler_, [this](std::string_view n) { return form1_->handler(n); });
  form1_->bindControls();
  form1Window_.setHost(config_.host1);
  form1_->FormCreate();

  playfield::buildWindow(form2Window_, playfield::form2Data(), {}, scheduler_, [](std::string_view) { return Handler{}; });

  form3_ = std::make_unique<TForm3>(form3Window_);
  playfield::buildWindow(form3Window_, playfield::form3Data(), {}, scheduler_,
                         [this](std::string_view n) { return form3_->handler(n); });
  form3_->bindControls();
  form3Window_.setHost(config_.host3);
}

void App::runEvent(const Handler& h) {
  if (!running_ || !h) return;
  try {
    h();
  } catch (const std::exception& e) {
    if (config_.reportFault) config_.reportFault(e.what());
  } catch (...) {
    if (config_.reportFault) config_.reportFault("unknown fault");
  }
}

void App::close(int exitCode, const std::string& why) {
  if (!running_) return;
  if (!why.empty()) std::cerr << "skidgame: " << why << "\n";
  running_ = false;
  exitCode_ = exitCode;
  scheduler_.stop();
}

}  // namespace skid
