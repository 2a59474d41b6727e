/*
 * Reads properties by name for scripts and tests. controlProperty first answers the properties
 * every kind shares, then the kind-specific ones, and answers Left, Top, Width, Height and Color
 * only for visual controls. windowProperty reads window settings and the two bars through a dotted
 * prefix, gameValue looks up the counters by name, and timeText and formatValue produce printed
 * text.
 */
#include "app/properties.h"

#include "app/app.h"
#include "app/controls.h"
#include "app/counters.h"
#include "app/menu.h"
#include "app/timer.h"
#include "app/window.h"

namespace skid {

namespace {

// These kinds expose their text as Caption, while Edit and Memo expose the same text as Text.
bool hasCaption(Kind k) {
  return k == Kind::Label || k == Kind::Panel || k == Kind::Button || k == Kind::CheckBox ||
         k == Kind::RadioButton || k == Kind::MenuItem;
}

// For any other kind the result is empty, so "Checked" on a button yields nothing.
std::optional<PropertyValue> checkedOf(const Control& c) {
  if (c.kind() == Kind::CheckBox) return static_cast<const CheckBox&>(c).checked();
  if (c.kind() == Kind::RadioButton) return static_cast<const RadioButton&>(c).checked();
  return std::nullopt;
}

std::optional<PropertyValue> positionOf(const Control& c) {
  if (c.kind() == Kind::TrackBar || c.kind() == Kind::ScrollBar)
    return int64_t(static_cast<const RangeControl&>(c).position());
  return std::nullopt;
}

std::optional<PropertyValue> pictureOf(const Control& c) {
  if (c.kind() != Kind::Image) return std::nullopt;
  const auto& image = static_cast<const Image&>(c);
  // A file path, when set, wins over the built-in picture; otherwise the picture's name, such as
  // "post", is returned.
  if (!image.file().empty()) return image.file();
  return std::string(pictureName(image.picture()));
}

}  // namespace

std::optional<PropertyValue> controlProperty(const Control& c, std::string_view prop) {
  const Kind k = c.kind();
  // Enabled is answered for every kind, timers included, while Visible is answered for every kind
  // but timers.
  if (prop == "Enabled") return c.enabled();
  if (prop == "Interval" && k == Kind::Timer) return int64_t(static_cast<const Timer&>(c).interval());
  if (prop == "Visible" && k != Kind::Timer) return c.visible();
  if (prop == "Caption" && hasCaption(k)) return c.text();
  if (prop == "Text" && (k == Kind::Edit || k == Kind::Memo)) return c.text();
  if (prop == "Checked") return checkedOf(c);
  if (prop == "Position") return positionOf(c);
  if (prop == "Picture") return pictureOf(c);
  // Controls that are not visual have no geometry or colour to report.
  if (!c.visual()) return std::nullopt;
  if (prop == "Left") return int64_t(c.left());
  if (prop == "Top") return int64_t(c.top());
  if (prop == "Width") return int64_t(c.width());
  if (prop == "Height") return int64_t(c.height());
  if (prop == "Color") return int64_t(c.color());
  return std::nullopt;
}

std::optional<PropertyValue> windowProperty(const Window& w, std::string_view prop) {
  if (prop == "BorderStyle") return int64_t(w.borderStyle());
  if (prop == "WindowState") return int64_t(w.windowState());
  if (prop == "FormStyle") return int64_t(w.formStyle());
  if (prop == "Position") return int64_t(w.position());
  if (prop == "AutoScroll") return w.autoScroll();
  if (prop == "Color") return int64_t(w.color());
  if (prop == "Visible") return w.visible();
  if (prop == "ClientWidth") return int64_t(w.clientWidth());
  if (prop == "ClientHeight") return int64_t(w.clientHeight());
  // With no focused control this yields an empty string rather than no value.
  if (prop == "ActiveControl") return w.focus() ? w.focus()->name() : std::string();
  // A name such as "HorzScrollBar.Position" matches the first prefix and leaves "Position" to
  // compare.
  for (const auto& [name, bar] : {std::pair{"HorzScrollBar.", &w.horzScrollBar()}, std::pair{"VertScrollBar.", &w.vertScrollBar()}}) {
    if (!prop.starts_with(name)) continue;
    const std::string_view what = prop.substr(std::string_view(name).size());
    if (what == "Visible") return bar->visible;
    if (what == "Position") return int64_t(bar->position);
  }
  return std::nullopt;
}

std::optional<PropertyValue> gameValue(const App& app, std::string_view ref) {
  const std::pair<std::string_view, const Counter*> counters[] = {
      {"points", &points}, {"power", &power}, {"turboPower", &turboPower}, {"hudTime", &hudTime}, {"resultTime", &resultTime}};
  for (const auto& [name, counter] : counters)
    if (ref == name) return int64_t(int32_t(*counter));
  if (ref == "app.running") return app.running();
  return std::nullopt;
}

// Example: 15625 gives "15", then 1000 + 625 gives "1625", trimmed to "625", so the result is
// "15.625". 1500 gives "1.5".
std::string timeText(int64_t us) {
  std::string text = std::to_string(us / 1000);
  if (us % 1000 == 0) return text;
  // Adding 1000 pads the remainder to three digits: 5 becomes "1005", which gives "005", and
  // trailing zeros are then dropped.
  std::string decimals = std::to_string(1000 + us % 1000).substr(1);
  while (decimals.back() == '0') decimals.pop_back();
  return text + "." + decimals;
}

std::string formatValue(const PropertyValue& v) {
  if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  // Quotes and backslashes get a backslash in front, so a"b prints as "a\"b".
  std::string out = "\"";
  for (char ch : std::get<std::string>(v)) {
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  return out + "\"";
}

}  // namespace skid
