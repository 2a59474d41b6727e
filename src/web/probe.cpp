/*
 * Answers the page's test hook by name. readReference tries the game's own values, then sound.last
 * and sound.count, then Form1. or Form3. window properties, then NAME.PROPERTY on a control, and
 * formats whatever it finds; controlCentre turns a control's scrolled middle from client
 * coordinates into a screen pixel.
 */
#include "web/probe.h"

#include "app/app.h"
#include "app/properties.h"
#include "web/web_sound.h"

namespace skid {

namespace {

// NAME or Form3.NAME
std::pair<Window*, Control*> control(App& app, std::string_view ref) {
  Window* w = &app.form1Window();
  if (ref.starts_with("Form3.")) {
    w = &app.form3Window();
    // 6 is the length of "Form3."; a reference without that prefix looks in the main window.
    ref.remove_prefix(6);
  }
  return {w, w->find(ref)};
}

std::optional<PropertyValue> read(App& app, const WebSound& sound, std::string_view ref) {
  if (auto v = gameValue(app, ref)) return v;
  if (ref == "sound.last") return sound.last();
  if (ref == "sound.count") return sound.count();
  for (auto [name, window] : {std::pair{"Form1.", &app.form1Window()}, std::pair{"Form3.", &app.form3Window()}})
    if (ref.starts_with(name))
      if (auto v = windowProperty(*window, ref.substr(6))) return v;
  // The last dot splits off the property: Form3.v1.Left gives control Form3.v1, which control()
  // looks up as v1 on form3Window.
  const size_t dot = ref.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const Control* c = control(app, ref.substr(0, dot)).second;
  return c ? controlProperty(*c, ref.substr(dot + 1)) : std::nullopt;
}

}  // namespace

std::optional<std::string> readReference(App& app, const WebSound& sound, std::string_view ref) {
  if (ref == "app.time") return timeText(app.scheduler().nowUs());
  const std::optional<PropertyValue> v = read(app, sound, ref);
  if (!v) return std::nullopt;
  return formatValue(*v);
}

std::optional<std::string> controlCentre(App& app, const BrowserDesktop& desktop, std::string_view ref) {
  auto [w, c] = control(app, ref);
  if (!c || !c->visual()) return std::nullopt;
  // Client coordinates to the screen: the desktop's mapping taken backwards from a known point.
  const BrowserDesktop::Spot origin = desktop.toClient(*w, 0, 0);
  // toClient(0, 0) yields minus the client origin on the screen, so subtracting it adds that
  // origin back.
  const int64_t x = int64_t(c->clientLeft()) - w->horzScrollBar().position + c->width() / 2 - origin.x;
  const int64_t y = int64_t(c->clientTop()) - w->vertScrollBar().position + c->height() / 2 - origin.y;
  return std::to_string(x) + " " + std::to_string(y);
}

}  // namespace skid
