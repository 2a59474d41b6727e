// Where the program's windows come from. The control model knows how a window works, not which
// controls the game's windows hold: the layer that keeps their stored form data (playfield/) hands
// the program one of these, and the program builds its three windows through it.
#pragma once
#include <functional>
#include <string_view>

#include "app/handler.h"

namespace skid {

class Scheduler;
class Window;

enum class FormId { Form1, Form2, Form3 };

// A form's handler by the name its stored data gives.
using HandlerResolver = std::function<Handler(std::string_view name)>;

class StoredForms {
 public:
  virtual ~StoredForms() = default;
  // Creates every stored control, menu item and timer of `form` in `window`, timers registered with
  // `scheduler`, handlers bound through `resolve`. The full program's Form1 also has the icon
  // cycle's timers.
  virtual void build(FormId form, Window& window, Scheduler& scheduler, const HandlerResolver& resolve,
                     bool fullProgram) const = 0;
};

}  // namespace skid
