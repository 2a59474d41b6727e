// Small value types shared by the whole game: colours, window enumerations, text styles, pictures.
#pragma once
#include <cstdint>

namespace skid {

// 0x00BBGGRR, red in the low byte, as the game stores colours.
using Color = uint32_t;

namespace colors {
constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color Red = 0x0000FF;
constexpr Color Navy = 0x800000;
constexpr Color Silver = 0xC0C0C0;
constexpr Color Grey = 0x808080;
constexpr Color BtnFace = 0xC8D0D4;     // the default face of panels and buttons
constexpr Color WindowBg = 0xFFFFFF;    // text fields and the memo
constexpr Color Desktop = 0xA56E3A;     // the desktop colour of the scaling window
constexpr Color None = 0x1FFFFFFF;      // "no colour"
}  // namespace colors

enum class BorderStyle : int32_t { None = 0, Single = 1, Sizeable = 2, Dialog = 3, ToolWindow = 4, SizeToolWin = 5 };
enum class WindowState : int32_t { Normal = 0, Minimized = 1, Maximized = 2 };
enum class FormStyle : int32_t { Normal = 0, MDIChild = 1, MDIForm = 2, StayOnTop = 3 };
enum class Position : int32_t { Designed = 0, Default = 1 };

enum class Face : uint8_t { SansSerif, Arial, MVBoli };

struct TextStyle {
  Face face = Face::SansSerif;
  uint8_t px = 11;  // character height in pixels
  bool bold = false;
  bool italic = false;
  Color color = colors::Black;
  bool operator==(const TextStyle&) const = default;
};

// The built-in pictures. Spectator frames come in 18 variants, told apart by Image::frame().
enum class Picture : uint8_t {
  None, Post, HotPost, Beam, Block, Cap, Grill, Curtain, Pad, Pickup, Car, Wreck, Flame, Jet,
  FlagManA, FlagManB, SpectatorFrame, Torches, Fire, RoadBitmap, DayBitmap, NightBitmap,
};
constexpr int kPictureCount = int(Picture::NightBitmap) + 1;

const char* pictureName(Picture p);  // "post", "hot post", ... "none"

}  // namespace skid
