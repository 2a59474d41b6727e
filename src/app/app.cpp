/*
 * Builds the running program's three windows from the stored forms and runs each countdown tick
 * the scheduler delivers through the per-event guard. Form1 and Form3 get handler classes whose
 * controls are bound after their build. The view follower joins the scheduler last. close() ends
 * the program by stopping the scheduler.
 */
#include "app/app.h"

#include <exception>
#include <iostream>

#include "app/stored_forms.h"
#include "timing/countdown.h"

namespace skid {

App::App(const AppConfig& config) : config_(config), scheduler_(config.baseTickUs) {
  // Each tick goes through runEvent, so a throwing timer is reported and skipped, and no tick runs
  // once running_ is false.
  scheduler_.setDeliver([this](Countdown& c) {
    runEvent(Handler{[](void* countdown) { static_cast<Countdown*>(countdown)->tick(); }, &c});
  });

  const StoredForms& forms = *config_.forms;
  form1_ = std::make_unique<TForm1>(*this, form1Window_, config_.iconHandlers);
  forms.build(FormId::Form1, form1Window_, scheduler_, [this](std::string_view n) { return form1_->handler(n); },
              fullProgram());
  form1_->bindControls();
  form1Window_.setHost(config_.host1);
  form1_->FormCreate();

  // Form2 has no handler class: every name gets an empty Handler, which runEvent skips.
  forms.build(FormId::Form2, form2Window_, scheduler_, [](std::string_view) { return Handler{}; }, fullProgram());

  form3_ = std::make_unique<TForm3>(form3Window_);
  forms.build(FormId::Form3, form3Window_, scheduler_, [this](std::string_view n) { return form3_->handler(n); },
              fullProgram());
  form3_->bindControls();
  form3Window_.setHost(config_.host3);

  for (Window* w : {&form1Window_, &form2Window_, &form3Window_}) w->setClock(&scheduler_);
  follow_ = std::make_unique<ViewFollow>(*form1_, scheduler_);
  scheduler_.add(*follow_);
}

void App::runEvent(const Handler& h) {
  if (!running_ || !h) return;
  auto report = [&](const std::string& what) {
    // Only a fault FaultReports deems fresh reaches reportFault; with none set, faults are
    // dropped.
    if (config_.reportFault && faults_.fresh(h, what, scheduler_.nowUs())) config_.reportFault(what);
  };
  try {
    h();
  } catch (const std::exception& e) {
    report(e.what());
  } catch (...) {
    report("unknown fault");
  }
}

void App::close(int exitCode, const std::string& why) {
  // A second close keeps the first code and reason.
  if (!running_) return;
  if (!why.empty()) std::cerr << "skidgame: " << why << "\n";
  running_ = false;
  exitCode_ = exitCode;
  why_ = why;
  scheduler_.stop();
}

}  // namespace skid
