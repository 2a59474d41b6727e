/*
 * Translates an SDL key press into the game's key code. Letters and digits map to their upper-case
 * character, named keys come through two tables, and Shift, Ctrl and Alt are OR'd in as flags.
 * Flags are added only to a key that has a code, so a modifier pressed alone gives 0.
 */
#include "input/key_codes.h"

#include <iterator>

#include "app/keys.h"

namespace skid {

namespace {

struct KeyRow {
  SDL_Keycode sdl;
  int32_t code;
};

constexpr KeyRow kKeys[] = {
    {SDLK_BACKSPACE, keys::Back}, {SDLK_TAB, keys::Tab},       {SDLK_RETURN, keys::Return},
    {SDLK_KP_ENTER, keys::Return}, {SDLK_ESCAPE, keys::Escape}, {SDLK_SPACE, keys::Space},
    {SDLK_END, keys::End},         {SDLK_HOME, keys::Home},     {SDLK_LEFT, keys::Left},
    {SDLK_UP, keys::Up},           {SDLK_RIGHT, keys::Right},   {SDLK_DOWN, keys::Down},
    {SDLK_INSERT, keys::Insert},   {SDLK_DELETE, keys::Delete},
};

// This table is consulted before kKeys only with Num Lock off. With Num Lock on, these keypad keys
// have no row in kKeys and give 0.
constexpr KeyRow kKeypadEditing[] = {
    {SDLK_KP_0, keys::Insert}, {SDLK_KP_PERIOD, keys::Delete}, {SDLK_KP_1, keys::End},   {SDLK_KP_2, keys::Down},
    {SDLK_KP_4, keys::Left},   {SDLK_KP_6, keys::Right},       {SDLK_KP_7, keys::Home},  {SDLK_KP_8, keys::Up},
};

int32_t lookUp(const KeyRow* rows, size_t count, SDL_Keycode sdl) {
  for (size_t i = 0; i < count; ++i)
    if (rows[i].sdl == sdl) return rows[i].code;
  return 0;
}

int32_t plainCode(const SDL_Keysym& key) {
  const SDL_Keycode k = key.sym;
  // A letter maps to upper case whether Shift is held or not: 'a' gives 'A'. Shift is then carried
  // only as a flag.
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (!(key.mod & KMOD_NUM))
    if (int32_t code = lookUp(kKeypadEditing, std::size(kKeypadEditing), k)) return code;
  return lookUp(kKeys, std::size(kKeys), k);
}

}  // namespace

int32_t keyCodeOf(const SDL_Keysym& key) {
  const int32_t code = plainCode(key);
  if (!code) return 0;
  int32_t flags = 0;
  if (key.mod & KMOD_SHIFT) flags |= keys::Shift;
  if (key.mod & KMOD_CTRL) flags |= keys::Ctrl;
  if (key.mod & KMOD_ALT) flags |= keys::Alt;
  return code | flags;
}

}  // namespace skid
