/*
 * Builds the main form's name-to-handler table from the handler list, binds the control members by
 * name and resets the counters on create. handler() searches the fixed table first and then the
 * icon entries given to the constructor, and returns an empty Handler when neither has the name.
 * bindControls() must run after the window's controls exist; it throws logic_error at the first
 * name that findAs does not find.
 */
#include "app/form1.h"

#include <stdexcept>
#include <string>

#include "app/app.h"
#include "app/counters.h"
#include "app/window.h"

namespace skid {

namespace {

// The key is the stringized method name, so the form data must spell each handler exactly as its
// method is named.
#define SKID_HANDLER_ENTRY(n) {#n, &Handler::bind<TForm1, &TForm1::n>},
constexpr Form1HandlerEntry kHandlers[] = {SKID_FORM1_HANDLERS(SKID_HANDLER_ENTRY)};
#undef SKID_HANDLER_ENTRY

template <class T>
T* bound(Window& w, const char* name) {
  T* c = w.findAs<T>(name);
  if (!c) throw std::logic_error(std::string("main window lacks control ") + name);
  return c;
}

}  // namespace

TForm1::TForm1(App& app, Window& window, std::span<const Form1HandlerEntry> iconHandlers)
    : app_(app), window_(window), iconHandlers_(iconHandlers) {}

Handler TForm1::handler(std::string_view name) {
  for (const auto& e : kHandlers)
    if (name == e.name) return e.bind(this);
  // These are searched only after the fixed table, so a fixed handler with the same name would
  // win.
  for (const auto& e : iconHandlers_)
    if (name == e.name) return e.bind(this);
  return {};
}

void TForm1::bindControls() {
#define SKID_BIND(T, n) n = bound<T>(window_, #n);
#define SKID_BIND_IMAGE(n) SKID_BIND(Image, n)
#define SKID_BIND_LABEL(n) SKID_BIND(Label, n)
#define SKID_BIND_PANEL(n) SKID_BIND(Panel, n)
#define SKID_BIND_BUTTON(n) SKID_BIND(Button, n)
#define SKID_BIND_CHECKBOX(n) SKID_BIND(CheckBox, n)
#define SKID_BIND_RADIO(n) SKID_BIND(RadioButton, n)
#define SKID_BIND_EDIT(n) SKID_BIND(Edit, n)
#define SKID_BIND_MENUITEM(n) SKID_BIND(MenuItem, n)
// The type is qualified because TForm1 has a member named Timer, which hides the class inside its
// methods.
#define SKID_BIND_TIMER(n) SKID_BIND(skid::Timer, n)
  SKID_FORM1_IMAGES(SKID_BIND_IMAGE)
  SKID_FORM1_LABELS(SKID_BIND_LABEL)
  SKID_FORM1_PANELS(SKID_BIND_PANEL)
  SKID_FORM1_BUTTONS(SKID_BIND_BUTTON)
  SKID_FORM1_CHECKBOXES(SKID_BIND_CHECKBOX)
  SKID_FORM1_RADIOBUTTONS(SKID_BIND_RADIO)
  SKID_FORM1_EDITS(SKID_BIND_EDIT)
  SKID_FORM1_MENUITEMS(SKID_BIND_MENUITEM)
  SKID_FORM1_TIMERS(SKID_BIND_TIMER)
#undef SKID_BIND
  TrackBar1 = bound<TrackBar>(window_, "TrackBar1");
  ScrollBar1 = bound<ScrollBar>(window_, "ScrollBar1");
  // The icon timers are bound only when icon handlers were given, so without them no tt1..tt4
  // controls are needed and the members stay null.
  if (!iconHandlers_.empty()) {
#define SKID_BIND_ICON_TIMER(n) n = bound<skid::Timer>(window_, #n);
    SKID_FORM1_ICON_TIMERS(SKID_BIND_ICON_TIMER)
#undef SKID_BIND_ICON_TIMER
  }
#undef SKID_BIND_IMAGE
#undef SKID_BIND_LABEL
#undef SKID_BIND_PANEL
#undef SKID_BIND_BUTTON
#undef SKID_BIND_CHECKBOX
#undef SKID_BIND_RADIO
#undef SKID_BIND_EDIT
#undef SKID_BIND_MENUITEM
#undef SKID_BIND_TIMER
}

void TForm1::FormCreate() {
  randomize(app_.clockSeconds());
  points = 0;
  power = 0;
  turboPower = 0;
  hudTime = 0;
  resultTime = 0;
}

}  // namespace skid
