// Index:
//   1. Faces: which built-in font file, at which size, serves a text style
//   2. Bitmap strikes: the small sans serif, laid out glyph by glyph, with the bold and slant the
//      desktop makes for bitmap fonts
//   3. Outline faces: whole lines from SDL_ttf
//   4. Measuring prefixes: where a width falls in a line
//   5. Rendered texts and widths: the kept captions and their widths, the parts of a player's text
#include "paint/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "paint/embedded_fonts.h"
#include "paint/text_cache.h"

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

int bitmapAdvance(const LoadedFace& f, const TextStyle& s, char32_t c) { return advanceOf(f.font, c) + boldExtra(s); }
// The width of bitmap text whose characters advance the pen by `pen`: the slant leans past the end.
int bitmapWidthAt(const LoadedFace& f, const TextStyle& s, int pen) {
  return pen + (pen > 0 ? slantWidth(s, TTF_FontHeight(f.font)) : 0);
}

int bitmapWidth(const LoadedFace& f, const TextStyle& s, std::string_view text) {
  int pen = 0;
  for (size_t i = 0; i < text.size();) pen += bitmapAdvance(f, s, nextChar(text, i));
  return bitmapWidthAt(f, s, pen);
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
    pen += bitmapAdvance(f, s, c);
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
// 4. Measuring prefixes

// The prefixes of a text at its character boundaries: boundary 0 is the empty prefix, boundary k
// ends the k-th character, and past the last boundary stands the whole text. A bitmap strike's
// characters add up, so its prefixes are measured as the text is decoded. An outline face's kerning
// and shaping do not, and measuring one of its prefixes lays out the whole prefix; but the widths
// never decrease as the prefixes grow (kerning moves a character, never back past the ink before
// it), so a search measures a few of them, not every one. Either way the text is decoded only as
// far as a search looks.
class Prefixes {
 public:
  Prefixes(const TextStyle& style, std::string_view text) : style_(style), face_(book().face(style)), text_(text) {}

  bool has(size_t k) {
    while (ends_.size() <= k && ends_.back() < text_.size()) {
      size_t i = ends_.back();
      const char32_t c = nextChar(text_, i);
      ends_.push_back(i);
      pens_.push_back(pens_.back() + (face_.bitmap ? bitmapAdvance(face_, style_, c) : advanceOf(face_.font, c)));
      widths_.push_back(kUnmeasured);
    }
    return k < ends_.size();
  }
  size_t offset(size_t k) { return ends_[within(k)]; }
  int width(size_t k) {
    k = within(k);
    if (face_.bitmap) return bitmapWidthAt(face_, style_, pens_[k]);
    if (widths_[k] == kUnmeasured) {
      widths_[k] = outlineWidth(face_, text_.substr(0, ends_[k]));  // a player's text: not kept
      kerning_ = widths_[k] - pens_[k];
    }
    return widths_[k];
  }

  // The first boundary whose prefix is wider than x; one past the last boundary when none is.
  // The characters' advances tell where to look: exactly for a bitmap strike, and for an outline
  // face once shifted by what kerning and shaping added up to at the last prefix measured. From
  // there the search steps out, doubling, until x lies between two boundaries, and halves the
  // stretch between them.
  size_t firstWider(int x) {
    if (x < 0) return 0;
    size_t start = guess(x);
    if (!face_.bitmap && has(start)) {
      width(start);  // the kerning near x
      start = guess(x);
    }
    size_t fits = start, wider = start;  // width(fits) <= x; wider is past the end or wider than x
    if (!has(start) || width(start) > x) {
      for (size_t step = 1;; step *= 2) {
        fits = wider > step ? wider - step : 0;
        if (width(fits) <= x) break;  // boundary 0 at the latest: it is 0 wide
        wider = fits;
      }
    } else {
      for (size_t step = 1;; step *= 2) {
        wider = fits + step;
        if (!has(wider) || width(wider) > x) break;
        fits = wider;
      }
    }
    while (wider - fits > 1) {
      const size_t mid = fits + (wider - fits) / 2;
      if (has(mid) && width(mid) <= x) fits = mid;
      else wider = mid;
    }
    return wider;
  }

 private:
  static constexpr int kUnmeasured = -1;

  size_t within(size_t k) { return has(k) ? k : ends_.size() - 1; }
  // The first boundary past 0 where the advances, shifted by the last kerning measured, pass x.
  size_t guess(int x) {
    size_t k = 1;
    while (has(k) && pens_[k] + kerning_ <= x) ++k;
    return k;
  }

  const TextStyle& style_;
  const LoadedFace& face_;
  std::string_view text_;
  std::vector<size_t> ends_{0};
  std::vector<int> pens_{0};    // the sum of the advances up to each boundary
  std::vector<int> widths_{0};  // outline faces: the widths measured so far
  int kerning_ = 0;             // outline faces: the last width measured less its advances
};

// ---------------------------------------------------------------------------------------------
// 5. Rendered texts

TextMask renderUnkept(const TextStyle& style, std::string_view text) {
  const LoadedFace& f = book().face(style);
  TextMask mask;
  if (f.bitmap) renderBitmap(f, style, text, mask);
  else renderOutline(f, text, mask);
  return mask;
}

TextCache& keptTexts() {
  static TextCache texts(kKeptTextBudget);
  return texts;
}

// The style's face and the text, as one key.
std::string keyOf(const TextStyle& style, std::string_view text) {
  std::string key(4, '\0');
  const uint32_t face = faceKey(style);
  for (int i = 0; i < 4; ++i) key[i] = char(face >> (8 * i));
  key.append(text);
  return key;
}

// Every repaint measures every label it shows (labels size themselves to their text), and laying a
// line out through HarfBuzz costs far more than looking its width up. The same few captions come
// back frame after frame; when what the player types fills the budget, all is measured afresh.
class KeptWidths {
 public:
  int width(const TextStyle& style, std::string_view text) {
    Widths& ofFace = faces_[faceKey(style)];
    if (const auto it = ofFace.find(text); it != ofFace.end()) return it->second;
    const LoadedFace& f = book().face(style);
    const int w = f.bitmap ? bitmapWidth(f, style, text) : outlineWidth(f, text);
    const size_t cost = text.size() + kEntryBytes;
    if (bytes_ + cost > kBudgetBytes) {
      faces_.clear();
      bytes_ = 0;
    }
    bytes_ += cost;
    faces_[faceKey(style)].emplace(text, w);
    return w;
  }

 private:
  static constexpr size_t kBudgetBytes = 256 << 10;  // far more than every caption of every screen
  // What the map keeps beside a text's own bytes: its node, hash and width. A race's clock label
  // adds a short text every second, which would otherwise cost several times what it counts.
  static constexpr size_t kEntryBytes = sizeof(std::string) + 4 * sizeof(void*);

  struct TextHash {
    using is_transparent = void;  // looked up by string_view, without making a string
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Widths = std::unordered_map<std::string, int, TextHash, std::equal_to<>>;
  std::unordered_map<uint32_t, Widths> faces_;
  size_t bytes_ = 0;
};

KeptWidths& keptWidths() {
  static KeptWidths widths;
  return widths;
}

}  // namespace

const TextMask& render(const TextStyle& style, std::string_view text) {
  std::string key = keyOf(style, text);
  TextCache& kept = keptTexts();
  if (const TextMask* mask = kept.find(key)) return *mask;
  return kept.keep(std::move(key), renderUnkept(style, text));
}

size_t keptBytes() { return keptTexts().bytes(); }

TextPart renderPart(const TextStyle& style, std::string_view text, int left, int right) {
  // Ink reaches past a character's advance (slant, bold, swashes) by less than a line's height, so
  // the characters within a line's height beyond [left, right) draw every pixel of it.
  const int reach = lineHeight(style);
  Prefixes prefixes(style, text);
  const size_t last = prefixes.firstWider(right + reach);
  const size_t end = prefixes.offset(last);
  const size_t begin = prefixes.offset(std::max<size_t>(prefixes.firstWider(left - reach), 1) - 1);
  // Placed by its end: whatever the characters before `begin` do to the pen, the part's last
  // character lies where the whole line's prefix ends.
  TextPart part{renderUnkept(style, text.substr(begin, end - begin)), 0};
  part.x = prefixes.width(last) - part.mask.width;
  return part;
}

int textWidth(const TextStyle& style, std::string_view text) { return keptWidths().width(style, text); }

int lineHeight(const TextStyle& style) { return TTF_FontHeight(book().face(style).font); }

size_t offsetAt(const TextStyle& style, std::string_view text, int x) {
  // The nearest boundary is the last prefix at most x wide or the first wider one; of prefixes
  // equally wide (characters that draw nothing), the first.
  Prefixes prefixes(style, text);
  const size_t wider = prefixes.firstWider(x);
  if (wider == 0) return 0;
  const int below = prefixes.width(wider - 1);
  const bool belowIsNearer = !prefixes.has(wider) || x - below <= prefixes.width(wider) - x;
  return prefixes.offset(belowIsNearer ? prefixes.firstWider(below - 1) : wider);
}

size_t fittingLength(const TextStyle& style, std::string_view text, int width) {
  Prefixes prefixes(style, text);
  const size_t wider = prefixes.firstWider(width);
  return wider == 0 ? 0 : prefixes.offset(wider - 1);
}

}  // namespace skid::fonts
