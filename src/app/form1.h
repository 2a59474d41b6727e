// TForm1, the main window's class. Every handler of the game is one of its methods; they are
// defined in the file of the subsystem they belong to (race/, screens/, sound/).
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "app/controls.h"
#include "app/form1_members.h"
#include "app/menu.h"
#include "app/timer.h"

namespace skid {

class App;
class Window;
class TForm1;

struct Form1HandlerEntry {
  const char* name;
  Handler (*bind)(TForm1*);
};

class TForm1 {
 public:
  TForm1(App& app, Window& window, std::span<const Form1HandlerEntry> iconHandlers);

  App& app() const { return app_; }
  Window& window() const { return window_; }
  // Looks a handler up by its name, as the form data names it; empty when there is none.
  Handler handler(std::string_view name);

  // Create event of the main window.
  void FormCreate();

  // Round operations.
  void ResetRound();
  void ResetSeesaw(int32_t s1Top, int32_t s2Top);
  void SetObstacleTiming(uint32_t liftStep, uint32_t liftPeriod);
  void ApplyDifficulty();
  void ApplyHard();
  void ApplyNormal();
  void ApplySimple();
  // The car group: v1, vc1 and t1.
  void MoveCarGroup(int32_t dx, int32_t dy);
  void WreckCar();

#define SKID_DECLARE_HANDLER(n) void n();
  SKID_FORM1_HANDLERS(SKID_DECLARE_HANDLER)
  SKID_FORM1_ICON_HANDLERS(SKID_DECLARE_HANDLER)
#undef SKID_DECLARE_HANDLER

  // Bound controls.
#define SKID_DECLARE(T, n) T* n = nullptr;
#define SKID_DECLARE_IMAGE(n) SKID_DECLARE(::skid::Image, n)
#define SKID_DECLARE_LABEL(n) SKID_DECLARE(::skid::Label, n)
#define SKID_DECLARE_PANEL(n) SKID_DECLARE(::skid::Panel, n)
#define SKID_DECLARE_BUTTON(n) SKID_DECLARE(::skid::Button, n)
#define SKID_DECLARE_CHECKBOX(n) SKID_DECLARE(::skid::CheckBox, n)
#define SKID_DECLARE_RADIO(n) SKID_DECLARE(::skid::RadioButton, n)
#define SKID_DECLARE_EDIT(n) SKID_DECLARE(::skid::Edit, n)
#define SKID_DECLARE_MENUITEM(n) SKID_DECLARE(::skid::MenuItem, n)
#define SKID_DECLARE_TIMER(n) SKID_DECLARE(::skid::Timer, n)
  SKID_FORM1_IMAGES(SKID_DECLARE_IMAGE)
  SKID_FORM1_LABELS(SKID_DECLARE_LABEL)
  SKID_FORM1_PANELS(SKID_DECLARE_PANEL)
  SKID_FORM1_BUTTONS(SKID_DECLARE_BUTTON)
  SKID_FORM1_CHECKBOXES(SKID_DECLARE_CHECKBOX)
  SKID_FORM1_RADIOBUTTONS(SKID_DECLARE_RADIO)
  SKID_FORM1_EDITS(SKID_DECLARE_EDIT)
  SKID_FORM1_MENUITEMS(SKID_DECLARE_MENUITEM)
  SKID_FORM1_TIMERS(SKID_DECLARE_TIMER)
  SKID_FORM1_ICON_TIMERS(SKID_DECLARE_TIMER)  // null in the plain program
  ::skid::TrackBar* TrackBar1 = nullptr;
  ::skid::ScrollBar* ScrollBar1 = nullptr;
#undef SKID_DECLARE_IMAGE
#undef SKID_DECLARE_LABEL
#undef SKID_DECLARE_PANEL
#undef SKID_DECLARE_BUTTON
#undef SKID_DECLARE_CHECKBOX
#undef SKID_DECLARE_RADIO
#undef SKID_DECLARE_EDIT
#undef SKID_DECLARE_MENUITEM
#undef SKID_DECLARE_TIMER
#undef SKID_DECLARE

 // Binds the control members by name, once, after the window's controls exist.
  void bindControls();

 private:

  App& app_;
  Window& window_;
  std::span<const Form1HandlerEntry> iconHandlers_;
};

}  // namespace skid
