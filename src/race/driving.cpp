// Driving commands: forward (Insert), forward with turbo (Ctrl+Insert) and back (Delete).
// A press moves the car group sideways by the car speed code typed on the codes panel, then by
// every checked speed extra; only the speed extras raise a counter and write the status texts.
#include <array>
#include <string>
#include <string_view>

#include "app/counters.h"
#include "app/form1.h"
#include "race/moves.h"

namespace skid {

namespace {

// The car speed codes, slowest last; any other text of the Car Code field counts as no code.
struct SpeedCode {
  std::string_view text;
  int32_t forward, turbo, back;
};
constexpr SpeedCode kSpeedCodes[] = {
    {"Car Speed = SP Maximal", 10, 30, -5},
    {"Car Speed = SPqqm", 3, 6, -2},
    {"Car Speed = SPqm", 1, 3, -1},
    {"Car Speed = SPq", 0, 1, 0},
};

// One row of a command's speed extras: the box, how far it moves the preview car and the car
// group, and what it adds to the command's counter.
struct SpeedExtra {
  CheckBox* TForm1::*box;
  int32_t previewDx, carDx, gain;
};

struct Command {
  int32_t SpeedCode::*codeDx;
  std::array<SpeedExtra, 3> extras;  // in the order the command tests its boxes
  const char* status;                // the status word
  Counter* counter;
  Label* TForm1::*counterLabel;
  const char* counterText;  // followed by the counter and "."
};

constexpr Command kForward{&SpeedCode::forward,
                           {{{&TForm1::CheckBox2, +1, +1, 10},    // SP1
                             {&TForm1::CheckBox3, +2, +3, 30},    // SP3
                             {&TForm1::CheckBox1, +1, +2, 20}}},  // SP2
                           "Power",
                           &power,
                           &TForm1::Label4,
                           "Power :"};

constexpr Command kTurbo{&SpeedCode::turbo,
                         {{{&TForm1::CheckBox2, +2, +3, 30},    // SP1
                           {&TForm1::CheckBox1, +3, +3, 40},    // SP2
                           {&TForm1::CheckBox3, +4, +5, 50}}},  // SP3
                         "Turbo Power",
                         &turboPower,
                         &TForm1::Label3,
                         "Turbo Power :"};

constexpr Command kBack{&SpeedCode::back,
                        {{{&TForm1::CheckBox2, -1, -1, 10},    // SP1
                          {&TForm1::CheckBox1, -1, -1, 10},    // SP2
                          {&TForm1::CheckBox3, -2, -2, 20}}},  // SP3
                        "Power",
                        &power,
                        &TForm1::Label4,
                        "Power :"};

void drive(TForm1& f, const Command& command) {
  for (const SpeedCode& code : kSpeedCodes)
    if (f.Edit2->text() == code.text) f.MoveCarGroup(code.*command.codeDx, 0);

  for (const SpeedExtra& extra : command.extras) {
    if (!(f.*extra.box)->checked()) continue;
    race::shiftLeft(*f.v2, extra.previewDx);
    f.MoveCarGroup(extra.carDx, 0);
    f.Label2->setText(command.status);
    *command.counter += extra.gain;
    (f.*command.counterLabel)->setText(command.counterText + std::to_string(int32_t(*command.counter)) + ".");
  }
}

}  // namespace

void TForm1::MoveCarGroup(int32_t dx, int32_t dy) {
  for (Image* sprite : {v1, vc1, t1}) {
    race::shiftLeft(*sprite, dx);
    race::shiftTop(*sprite, dy);
  }
}

void TForm1::Left1Click() { drive(*this, kForward); }
void TForm1::Left2Click() { drive(*this, kTurbo); }
void TForm1::Left3Click() { drive(*this, kBack); }

}  // namespace skid
