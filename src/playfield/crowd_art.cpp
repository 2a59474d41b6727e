// The crowd at the start line: nine figures, each shown in two poses that the frame timers flip
// between. A figure is one body drawn in role letters, its own colours, and arms for each pose.
#include <algorithm>
#include <array>
#include <string_view>

#include "playfield/picture_art.h"

namespace skid::playfield {

namespace {

constexpr int kFigureWidth = 10;
constexpr int kFigureHeight = 18;
constexpr int kFigureLeft = (kIconSize - kFigureWidth) / 2;
constexpr int kFigureTop = 7;

using Part = std::array<std::string_view, kFigureHeight>;

// Role letters: H hair or hat, S skin, T shirt, P trousers; palette letters stand for themselves.
constexpr Part kBody = {
    "...HHHH...",
    "..HHHHHH..",
    "..HSSSSH..",
    "...SSSS...",
    "....SS....",
    "..TTTTTT..",
    "..TTTTTT..",
    "..TTTTTT..",
    "..TTTTTT..",
    "..TTTTTT..",
    "..PPPPPP..",
    "..PPPPPP..",
    "..PP..PP..",
    "..PP..PP..",
    "..PP..PP..",
    "..PP..PP..",
    "..PP..PP..",
    ".kkk..kkk.",
};

enum class Pose : uint8_t { Stand, Cheer, WaveLeft, WaveRight, Hips, Clap };

// The arms of each pose side by side, drawn over the top rows of the body.
constexpr int kArmRows = 11;
constexpr std::string_view kArms[kArmRows] = {
    // Stand       Cheer       WaveLeft    WaveRight   Hips        Clap
    "..........  S........S  S.........  .........S  ..........  ..........",
    "..........  S........S  S.........  .........S  ..........  ..........",
    "..........  S........S  S.........  .........S  ..........  ..........",
    "..........  T........T  T.........  .........T  ..........  ..........",
    "..........  .T......T.  .T........  ........T.  ..........  ..........",
    ".T......T.  .T......T.  .T......T.  .T......T.  .T......T.  .T......T.",
    ".T......T.  ..........  ........T.  .T........  T........T  .T......T.",
    ".T......T.  ..........  ........T.  .T........  T........T  .TS....ST.",
    ".S......S.  ..........  ........S.  .S........  .S......S.  ...SSSS...",
    ".S......S.  ..........  ........S.  .S........  ..S....S..  ..........",
    ".S......S.  ..........  ........S.  .S........  ..........  ..........",
};

static_assert(std::all_of(std::begin(kArms), std::end(kArms),
                          [](std::string_view row) { return row.size() == 6 * (kFigureWidth + 2) - 2; }));

// A pose's arms at row y of the figure.
std::string_view arms(Pose pose, int y) { return kArms[y].substr(size_t(pose) * (kFigureWidth + 2), kFigureWidth); }

struct Figure {
  char hair, skin, shirt, trousers;
  Pose poses[2];
};

// One row a figure, in the order of their sprites (frames 0 and 1 are man3 and man4, and so on).
constexpr Figure kFigures[kSpectatorFrames / 2] = {
    {'k', 'y', 'r', 'n', {Pose::Stand, Pose::Cheer}},
    {'m', 'y', 'l', 'k', {Pose::WaveLeft, Pose::WaveRight}},
    {'b', 'y', 'w', 'm', {Pose::Stand, Pose::WaveRight}},  // in a blue cap
    {'k', 'o', 'f', 'n', {Pose::Hips, Pose::Cheer}},
    {'o', 'y', 'c', 'b', {Pose::Clap, Pose::Stand}},
    {'r', 'y', 'b', 'k', {Pose::Stand, Pose::WaveLeft}},
    {'m', 'o', 'y', 'g', {Pose::WaveRight, Pose::Clap}},
    {'s', 'y', 'p', 'k', {Pose::Hips, Pose::WaveLeft}},
    {'k', 'o', 't', 'm', {Pose::Cheer, Pose::Clap}},
};

char colourOf(char letter, const Figure& figure) {
  switch (letter) {
    case 'H': return figure.hair;
    case 'S': return figure.skin;
    case 'T': return figure.shirt;
    case 'P': return figure.trousers;
    default: return letter;
  }
}

}  // namespace

Pixmap spectatorFrame(int frame) {
  const Figure& figure = kFigures[frame / 2];
  const Pose pose = figure.poses[frame % 2];
  std::array<std::array<char, kIconSize>, kIconSize> grid;
  for (auto& row : grid) row.fill('.');
  for (int y = 0; y < kFigureHeight; ++y)
    for (int x = 0; x < kFigureWidth; ++x) {
      const char arm = y < kArmRows ? arms(pose, y)[x] : '.';
      const char letter = arm != '.' ? arm : kBody[y][x];
      grid[kFigureTop + y][kFigureLeft + x] = colourOf(letter, figure);
    }
  IconRows rows;
  for (int y = 0; y < kIconSize; ++y) rows[y] = std::string_view(grid[y].data(), kIconSize);
  return decodeIcon(rows);
}

}  // namespace skid::playfield
