// Music timers and the Sound button.
//
// Each music timer restarts its track every 115 s while the music switch stands at "One"; at "Adj"
// and "Off" it ticks without a word and whatever is playing runs on.
#include "app/app.h"
#include "app/form1.h"
#include "sound/sound_files.h"
#include "sound/sound_service.h"

namespace skid {

using namespace sounds;

void TForm1::Timer1Timer() {
  if (TrackBar1->position() != kMusicSwitchOn) return;
  app().sound().play(kMenuMusic);
  Timer1->setInterval(kMusicPeriodMs);
}

void TForm1::Timer18Timer() {
  if (TrackBar1->position() != kMusicSwitchOn) return;
  app().sound().play(kLevelMusic);
  Timer18->setInterval(kMusicPeriodMs);
}

void TForm1::Button5Click() { app().sound().play(kEffect); }

}  // namespace skid
