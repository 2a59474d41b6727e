// The game's three windows, built from their stored tables.
#include "playfield/form_data.h"

namespace skid::playfield {

namespace {

// Holds no state. It picks the stored table for a FormId and hands it to buildWindow.
class GameForms final : public StoredForms {
 public:
  void build(FormId form, Window& window, Scheduler& scheduler, const HandlerResolver& resolve,
             bool fullProgram) const override {
    switch (form) {
      case FormId::Form1:
        // Only Form1 can take extra timers, and only in the full program. They are appended after
        // its stored timers.
        return buildWindow(window, form1Data(), fullProgram ? form1IconTimers() : std::span<const TimerRow>{},
                           scheduler, resolve);
      case FormId::Form2: return buildWindow(window, form2Data(), {}, scheduler, resolve);
      case FormId::Form3: return buildWindow(window, form3Data(), {}, scheduler, resolve);
    }
  }
};

}  // namespace

// A function-local static, created on the first call and returned by every later call.
const StoredForms& gameForms() {
  static const GameForms forms;
  return forms;
}

}  // namespace skid::playfield
