// The jet's icon cycle of the full program: four timers in a ring, each loading one icon file
// into fu1 and handing over to the next.
#include "screens/icon_cycle.h"

#include <string>

#include "app/app.h"
#include "files/icon_loader.h"

namespace skid {

namespace {

// A file that cannot be loaded (missing, unreadable, not an icon) ends the program, with exit
// status 1 and one line naming the file, so that a launcher does not take it for a normal end.
// The chain still hands over to the next timer, as it does after a load that worked.
void loadJetIcon(TForm1& f, const std::string& path, Timer* own, Timer* next) {
  if (auto pixmap = f.app().icons().load(path))
    f.fu1->setLoaded(path, std::move(pixmap));
  else
    f.app().close(1, "cannot load icon " + path);
  own->setEnabled(false);
  next->setEnabled(true);
}

}  // namespace

void TForm1::tt1Timer() { loadJetIcon(*this, "Data/fushb.ico", tt1, tt2); }
void TForm1::tt2Timer() { loadJetIcon(*this, "Data/fushb2.ico", tt2, tt3); }
void TForm1::tt3Timer() { loadJetIcon(*this, "Data/fushb.ico", tt3, tt4); }
void TForm1::tt4Timer() { loadJetIcon(*this, "Data/fushb4.ico", tt4, tt1); }

std::span<const Form1HandlerEntry> iconCycleHandlers() {
#define SKID_HANDLER_ENTRY(n) {#n, &Handler::bind<TForm1, &TForm1::n>},
  static constexpr Form1HandlerEntry kHandlers[] = {SKID_FORM1_ICON_HANDLERS(SKID_HANDLER_ENTRY)};
#undef SKID_HANDLER_ENTRY
  return kHandlers;
}

}  // namespace skid
