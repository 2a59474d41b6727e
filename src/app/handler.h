// A bound event handler: a form method called through a plain function pointer, no string look-up.
#pragma once

namespace skid {

struct Handler {
  void (*fn)(void* form) = nullptr;
  void* form = nullptr;

  explicit operator bool() const { return fn != nullptr; }
  void operator()() const { fn(form); }

  template <class Form, void (Form::*Method)()>
  static Handler bind(Form* f) {
    return Handler{[](void* p) { (static_cast<Form*>(p)->*Method)(); }, f};
  }
};

}  // namespace skid
