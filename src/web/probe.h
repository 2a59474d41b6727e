// The page's read-only hook, for tests: the script runner's references (`v1.Left`, `menu.Visible`,
// `Form1.ClientWidth`, `points`, `sound.last`, `app.time` ...) read through the same by-name property
// table its `print` uses, shown as `print` shows them. Nothing here changes the game.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "web/browser_desktop.h"

namespace skid {

class App;
class WebSound;

// The value as `print` shows it (integers plain, true/false, strings quoted); empty for a reference
// the script runner would not know.
std::optional<std::string> readReference(App& app, const WebSound& sound, std::string_view ref);

// The screen pixel a player aims at to click control NAME (`Form3.NAME` for the scaling window):
// its middle, as its window stands and is scrolled now. Empty for an unknown control.
std::optional<std::string> controlCentre(App& app, const BrowserDesktop& desktop, std::string_view ref);

}  // namespace skid
