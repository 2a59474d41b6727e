// The jet's icon cycle of the full program.
#include "screens/icon_cycle.h"

namespace skid {

void TForm1::tt1Timer() {}
void TForm1::tt2Timer() {}
void TForm1::tt3Timer() {}
void TForm1::tt4Timer() {}

std::span<const Form1HandlerEntry> iconCycleHandlers() {
#define SKID_HANDLER_ENTRY(n) {#n, &Handler::bind<TForm1, &TForm1::n>},
  static constexpr Form1HandlerEntry kHandlers[] = {SKID_FORM1_ICON_HANDLERS(SKID_HANDLER_ENTRY)};
#undef SKID_HANDLER_ENTRY
  return kHandlers;
}

}  // namespace skid
