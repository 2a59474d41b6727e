// The built-in pictures, decoded from their drawings on first use and kept for the whole run.
#include "playfield/pictures.h"

#include <algorithm>
#include <array>
#include <vector>

#include "playfield/picture_art.h"

namespace skid::playfield {

namespace {

Pixmap mirrored(const Pixmap& p) {
  Pixmap m(p.width, p.height);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) m.at(x, y) = p.at(p.width - 1 - x, y);
  return m;
}

// The 32 x 32 kinds, decoded together on first use.
const std::array<Pixmap, kPictureCount>& icons() {
  static const std::array<Pixmap, kPictureCount> table = [] {
    std::array<Pixmap, kPictureCount> t;
    for (Picture p : {Picture::Post, Picture::HotPost, Picture::Beam, Picture::Block, Picture::Cap, Picture::Grill,
                      Picture::Curtain, Picture::Pad, Picture::Pickup, Picture::Car, Picture::Wreck, Picture::Flame,
                      Picture::Jet, Picture::FlagManA, Picture::Torches, Picture::Fire})
      t[size_t(p)] = decodeIcon(iconArt(p));
    // The flag man waves from side to side: his second pose is the first seen in a mirror.
    t[size_t(Picture::FlagManB)] = mirrored(t[size_t(Picture::FlagManA)]);
    return t;
  }();
  return table;
}

const std::vector<Pixmap>& spectators() {
  static const std::vector<Pixmap> frames = [] {
    std::vector<Pixmap> f;
    for (int i = 0; i < kSpectatorFrames; ++i) f.push_back(spectatorFrame(i));
    return f;
  }();
  return frames;
}

// The main window's icon: the car on a teal tile above a strip of road.
Pixmap carTile() {
  Pixmap tile(kIconSize, kIconSize);
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) {
      const bool rim = x == 0 || y == 0 || x == kIconSize - 1 || y == kIconSize - 1;
      tile.at(x, y) = paletteColor(rim ? 'w' : y >= 20 ? 'a' : 't');
    }
  const Pixmap& car = icons()[size_t(Picture::Car)];
  for (size_t i = 0; i < tile.pixels.size(); ++i)
    if (car.pixels[i]) tile.pixels[i] = car.pixels[i];
  return tile;
}

}  // namespace

uint32_t paletteColor(char letter) {
  const size_t i = kPaletteLetters.find(letter);
  return i == std::string_view::npos ? 0 : 0xFF000000u | kPaletteRgb[i];
}

Pixmap decodeIcon(const IconRows& rows) {
  Pixmap p(kIconSize, kIconSize);
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) p.at(x, y) = paletteColor(rows[y][x]);
  return p;
}

const Pixmap& builtinPicture(Picture picture, int frame) {
  switch (picture) {
    case Picture::None: {
      static const Pixmap empty;
      return empty;
    }
    case Picture::SpectatorFrame: return spectators()[std::clamp(frame, 0, kSpectatorFrames - 1)];
    case Picture::RoadBitmap: {
      static const Pixmap road = roadBitmap();
      return road;
    }
    case Picture::DayBitmap: {
      static const Pixmap day = dayBitmap();
      return day;
    }
    case Picture::NightBitmap: {
      static const Pixmap night = nightBitmap();
      return night;
    }
    default: return icons()[size_t(picture)];
  }
}

const Pixmap& windowIcon(int id) {
  static const Pixmap mainIcon = carTile();
  static const Pixmap scalingIcon = decodeIcon(hourglassArt());
  return id == 2 ? scalingIcon : mainIcon;
}

}  // namespace skid::playfield
