// Index:
//   1. Faces: which built-in font file, at which size, serves a text style
//   2. Bitmap strikes: the small sans serif, laid out glyph by glyph, with the bold and slant the
//      desktop makes for bitmap fonts
//   3. Outline faces: whole lines from SDL_ttf
//   4. Rendered texts, kept for the run
#include "frontend/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "frontend/embedded_fonts.h"

namespace skid::fonts {

namespace {

// ---------------------------------------------------------------------------------------------
// 1. Faces

// The bitmap sans serif has strikes for 11, 13 and 16 px characters (13, 16 and 20 px lines).
// Larger sans serif text takes the outline sans, as the desktop substitutes an outline face too.
constexpr int kLargestBitmapPx = 16;

struct LoadedFace {
  TTF_Font* font = nullptr;
  bool bitmap = false;  // a bitmap strike: bold and slant are made here, not by the font
};

TTF_Font* openBuiltIn(const unsigned char* data, size_t size, int ptsize) {
  SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, ptsize) : nullptr;
  if (!font) throw std::runtime_error(std::string("cannot open a built-in font: ") + TTF_GetError());
  return font;
}

LoadedFace openFace(const TextStyle& s) {
  if (s.face == Face::SansSerif && s.px <= kLargestBitmapPx) {
    // For a bitmap-only font the size argument picks a strike.
    const int strike = s.px <= 11 ? 0 : s.px <= 13 ? 1 : 2;
    return {openBuiltIn(kMsSansSerif, kMsSansSerifSize, strike), true};
  }
  // Outline faces at 72 dpi: the size argument is the character height in pixels.
  TTF_Font* font = nullptr;
  int style = s.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
  if (s.face == Face::MVBoli) {
    font = openBuiltIn(kHandwriting, kHandwritingSize, s.px);
    if (s.bold) style |= TTF_STYLE_BOLD;
  } else {
    font = s.bold ? openBuiltIn(kSansBold, kSansBoldSize, s.px) : openBuiltIn(kSansRegular, kSansRegularSize, s.px);
  }
  TTF_SetFontStyle(font, style);
  return {font, false};
}

uint32_t faceKey(const TextStyle& s) {
  return uint32_t(s.face) | uint32_t(s.px) << 8 | uint32_t(s.bold) << 16 | uint32_t(s.italic) << 17;
}

class FontBook {
 public:
  FontBook() {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
  }
  ~FontBook() {
    for (auto& [key, face] : faces_) TTF_CloseFont(face.font);
  }
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  const LoadedFace& face(const TextStyle& s) {
    auto [it, added] = faces_.try_emplace(faceKey(s));
    if (added) it->second = openFace(s);
    return it->second;
  }

 private:
  std::map<uint32_t, LoadedFace> faces_;
};

FontBook& book() {
  static FontBook fonts;
  return fonts;
}

// Decodes one UTF-8 character at `i` and steps past it; a broken sequence reads as '?'.
char32_t nextChar(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return U'?';
  }
  char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return U'?';
    }
    c = c << 6 | (byte(i + k) & 0x3F);
  }
  i += extra + 1;
  return c;
}

// ---------------------------------------------------------------------------------------------
// 2. Bitmap strikes

// A bold bitmap glyph is smeared one pixel to the right and advances one pixel further; a slanted
// line shifts each row right by a third of its height above the bottom.
int boldExtra(const TextStyle& s) { return s.bold ? 1 : 0; }
int slantWidth(const TextStyle& s, int height) { return s.italic ? (height - 1) / 3 : 0; }
int slantShift(int height, int row) { return (height - 1 - row) / 3; }

int advanceOf(TTF_Font* font, char32_t c) {
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
  return advance;
}

int bitmapWidth(const LoadedFace& f, const TextStyle& s, std::string_view text) {
  int width = 0;
  for (size_t i = 0; i < text.size();) width += advanceOf(f.font, nextChar(text, i)) + boldExtra(s);
  return width + (width > 0 ? slantWidth(s, TTF_FontHeight(f.font)) : 0);
}

void renderBitmap(const LoadedFace& f, const TextStyle& s, std::string_view text, TextMask& mask) {
  mask.height = TTF_FontHeight(f.font);
  mask.width = bitmapWidth(f, s, text);
  mask.alpha.assign(size_t(mask.width) * mask.height, 0);
  const SDL_Color white{255, 255, 255, 255};
  int pen = 0;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = nextChar(text, i);
    if (SDL_Surface* glyph = TTF_RenderGlyph32_Blended(f.font, c, white)) {
      for (int y = 0; y < std::min(glyph->h, mask.height); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyph->pixels) + y * glyph->pitch);
        const int shift = s.italic ? slantShift(mask.height, y) : 0;
        for (int x = 0; x < glyph->w; ++x) {
          const uint8_t a = uint8_t(row[x] >> 24);
          if (!a) continue;
          for (int b = 0; b <= boldExtra(s); ++b) {
            const int tx = pen + x + b + shift;
            if (tx < 0 || tx >= mask.width) continue;
            uint8_t& dst = mask.alpha[size_t(y) * mask.width + tx];
            dst = std::max(dst, a);
          }
        }
      }
      SDL_FreeSurface(glyph);
    }
    pen += advanceOf(f.font, c) + boldExtra(s);
  }
}

// ---------------------------------------------------------------------------------------------
// 3. Outline faces

int outlineWidth(const LoadedFace& f, std::string_view text) {
  if (text.empty()) return 0;
  int w = 0, h = 0;
  return TTF_SizeUTF8(f.font, std::string(text).c_str(), &w, &h) == 0 ? w : 0;
}

void renderOutline(const LoadedFace& f, std::string_view text, TextMask& mask) {
  mask.height = TTF_FontHeight(f.font);
  mask.width = 0;
  mask.alpha.clear();
  if (text.empty()) return;
  SDL_Surface* line = TTF_RenderUTF8_Blended(f.font, std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
  if (!line) return;
  mask.width = line->w;
  mask.alpha.assign(size_t(mask.width) * mask.height, 0);
  for (int y = 0; y < std::min(line->h, mask.height); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(line->pixels) + y * line->pitch);
    for (int x = 0; x < line->w; ++x) mask.alpha[size_t(y) * mask.width + x] = uint8_t(row[x] >> 24);
  }
  SDL_FreeSurface(line);
}

// ---------------------------------------------------------------------------------------------
// 4. Rendered texts

// Texts that change every second (the clock labels) would otherwise pile up over a long run.
constexpr size_t kMaxKeptTexts = 4096;

std::unordered_map<std::string, TextMask>& keptTexts() {
  static std::unordered_map<std::string, TextMask> texts;
  return texts;
}

}  // namespace

const TextMask& render(const TextStyle& style, std::string_view text) {
  auto& texts = keptTexts();
  std::string key(4, '\0');
  const uint32_t face = faceKey(style);
  for (int i = 0; i < 4; ++i) key[i] = char(face >> (8 * i));
  key.append(text);
  if (auto it = texts.find(key); it != texts.end()) return it->second;
  if (texts.size() >= kMaxKeptTexts) texts.clear();
  const LoadedFace& f = book().face(style);
  TextMask& mask = texts[key];
  if (f.bitmap) renderBitmap(f, style, text, mask);
  else renderOutline(f, text, mask);
  return mask;
}

int textWidth(const TextStyle& style, std::string_view text) {
  const LoadedFace& f = book().face(style);
  return f.bitmap ? bitmapWidth(f, style, text) : outlineWidth(f, text);
}

int lineHeight(const TextStyle& style) { return TTF_FontHeight(book().face(style).font); }

size_t offsetAt(const TextStyle& style, std::string_view text, int x) {
  size_t best = 0;
  int bestDistance = std::abs(x);
  for (size_t i = 0; i < text.size();) {
    nextChar(text, i);
    const int distance = std::abs(textWidth(style, text.substr(0, i)) - x);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace skid::fonts
