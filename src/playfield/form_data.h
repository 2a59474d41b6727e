// Layer playfield/: the stored form data of every window and the built-in pictures. It may include
// app/, timing/ and files/.
//
// The stored form data of the three windows: one table per window, in form order. Building a
// window walks its tables and creates every control under its parent with its stored properties.
#pragma once
#include <cstdint>
#include <span>

#include "app/control.h"
#include "app/handler.h"
#include "app/stored_forms.h"
#include "app/types.h"

namespace skid {
class Window;
class Scheduler;
}  // namespace skid

namespace skid::playfield {

enum RowFlag : uint16_t {
  Hidden = 1 << 0,
  Disabled = 1 << 1,
  Checked = 1 << 2,      // check boxes and radio buttons
  CaptionLeft = 1 << 3,  // a panel whose caption stands at the left
  NoBorder = 1 << 4,     // text fields and memos drawn without a frame
  Opaque = 1 << 5,       // a label that paints its background colour
};

// Named text styles; Window is the window's font (11 px regular black).
enum class Style : uint8_t {
  Window, RedBoldItalic16, Bold11, WhiteBold11, WhiteBold32, SilverBold32, Bold32, Bold24, Bold19, Regular19,
  Regular24, NavyBold13, Regular32, ArialSilverBold96, Bold16, Regular16, MVBoli16, Bold13, Count
};
const TextStyle& textStyle(Style s);

constexpr Color kDefaultColor = 0xFFFFFFFFu;  // the kind's own default colour

struct ControlRow {
  const char* name;
  const char* parent;  // nullptr: the window's client area
  Kind kind;
  int32_t left, top, width, height;
  const char* text;  // caption or text, "" for none
  uint16_t flags = 0;
  Color color = kDefaultColor;
  Style style = Style::Window;
  Picture picture = Picture::None;
  uint8_t frame = 0;           // spectator frame 0..17
  const char* onClick = nullptr;
  int32_t max = 0;             // track bars and scroll bars
  int32_t position = 0;
};

struct MenuRow {
  const char* name;
  const char* parent;  // nullptr: the menu root
  const char* caption;
  int32_t shortcut;
  bool visible;
  const char* onClick;
};

struct TimerRow {
  const char* name;
  bool enabled;
  uint32_t interval;
  const char* onTimer;  // nullptr: no handler
};

struct WindowRow {
  const char* caption;
  int32_t left, top;
  int32_t clientWidth = 0, clientHeight = 0;  // Form1 stores its client area
  BorderStyle borderStyle;
  WindowState windowState;
  Color color;
  bool visible;
  bool busyCursor;
  int iconId;
  // Form2 and Form3 store their outer size instead, frame and caption included (0: not stored).
  int32_t outerWidth = 0, outerHeight = 0;
};

struct FormData {
  WindowRow window;
  std::span<const ControlRow> controls;
  std::span<const MenuRow> menu;
  std::span<const TimerRow> timers;
};

const FormData& form1Data();
const FormData& form2Data();
const FormData& form3Data();
// The icon-cycle timers that only the full program has; they follow Form1's other timers.
std::span<const TimerRow> form1IconTimers();

// The credits text of the info panel's memo.
const char* creditsText();

// The game's own windows, as the tables above store them: what the program is built from.
const StoredForms& gameForms();

// Creates every control of `data` in `window`, timers registered with `scheduler` (they start
// counting at once when armed), handlers bound through `resolve`.
void buildWindow(Window& window, const FormData& data, std::span<const TimerRow> extraTimers, Scheduler& scheduler,
                 const HandlerResolver& resolve);

}  // namespace skid::playfield
