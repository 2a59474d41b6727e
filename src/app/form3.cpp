/*
 * Binds the scaling window's four timer handlers by name and fills its four timer members. Unlike
 * the main form, bindControls leaves a member null when findAs finds nothing instead of throwing,
 * and handler returns an empty Handler for any other name.
 */
#include "app/form3.h"

#include "app/window.h"

namespace skid {

TForm3::TForm3(Window& window) : window_(window) {}

Handler TForm3::handler(std::string_view name) {
  struct Entry {
    const char* name;
    Handler (*bind)(TForm3*);
  };
  static constexpr Entry kHandlers[] = {
      {"Timer1Timer", &Handler::bind<TForm3, &TForm3::Timer1Timer>},
      {"Timer2Timer", &Handler::bind<TForm3, &TForm3::Timer2Timer>},
      {"Timer3Timer", &Handler::bind<TForm3, &TForm3::Timer3Timer>},
      {"Timer4Timer", &Handler::bind<TForm3, &TForm3::Timer4Timer>},
  };
  for (const auto& e : kHandlers)
    if (name == e.name) return e.bind(this);
  return {};
}

void TForm3::bindControls() {
  Timer1 = window_.findAs<skid::Timer>("Timer1");
  Timer2 = window_.findAs<skid::Timer>("Timer2");
  Timer3 = window_.findAs<skid::Timer>("Timer3");
  Timer4 = window_.findAs<skid::Timer>("Timer4");
}

}  // namespace skid
