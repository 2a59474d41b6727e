// TForm3, the scaling window's class.
#pragma once
#include <string_view>

#include "app/handler.h"
#include "app/timer.h"

namespace skid {

class Window;

// Each Handler it returns holds this object's address, so the object must outlive every Handler it
// handed out.
class TForm3 {
 public:
  explicit TForm3(Window& window);
  Window& window() const { return window_; }
  Handler handler(std::string_view name);
  // Fills the timer members, which stay null until it runs.
  void bindControls();

  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  void Timer4Timer();

  ::skid::Timer* Timer1 = nullptr;
  ::skid::Timer* Timer2 = nullptr;
  ::skid::Timer* Timer3 = nullptr;
  ::skid::Timer* Timer4 = nullptr;

 private:
  Window& window_;
};

}  // namespace skid
