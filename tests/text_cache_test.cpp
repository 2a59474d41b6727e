// The painter's text stays small and quick whatever the player types: kept captions live within a
// budget of bytes, a text field draws only the characters that show and keeps none of them, and
// finding a place in a line measures a few prefixes instead of every one, with the same answers
// and the same pixels as measuring and drawing the whole line.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/controls.h"
#include "app/window.h"
#include "paint/canvas.h"
#include "paint/fonts.h"
#include "paint/looks.h"
#include "paint/text_cache.h"
#include "paint/text_field.h"
#include "text_style_of.h"

namespace skid {
namespace {

using fonts::TextMask;

// The bitmap strikes (glyph by glyph, bold and slant made here) and the outline faces (whole lines,
// kerned and shaped), at the sizes the game's controls use.
const std::vector<TextStyle> kBitmapStyles = {
    styleOf(Face::SansSerif, 11), styleOf(Face::SansSerif, 13, true), styleOf(Face::SansSerif, 16, true),
    styleOf(Face::SansSerif, 16, false, true), styleOf(Face::SansSerif, 11, true, true)};
const std::vector<TextStyle> kOutlineStyles = {
    styleOf(Face::SansSerif, 19, true), styleOf(Face::SansSerif, 24, false, true), styleOf(Face::MVBoli, 16)};

std::string nameOf(const TextStyle& s) {
  return std::to_string(s.px) + " px" + (s.bold ? " bold" : "") + (s.italic ? " italic" : "") +
         (s.face == Face::MVBoli ? " handwriting" : " sans");
}

std::string repeated(std::string_view piece, size_t times) {
  std::string s;
  for (size_t i = 0; i < times; ++i) s += piece;
  return s;
}

// Bytes that are no UTF-8 read as '?', one for each byte that cannot start a character.
const std::string kBrokenText = "ab\xC3(\xE2\x82 z\xF0\x9F";

const std::vector<std::string> kTexts = {
    "",
    "Level 1",
    "Car Jump-Set = Exposed",
    "AVAWAYToTa Wo fi ffl",  // kerning pairs and ligatures
    "Gr\xC3\xB6\xC3\x9F" "e \xC3\xBC" "ber 5 \xE2\x82\xAC na\xC3\xAFve",  // two- and three-byte characters
    "a  b   c",
    repeated("Skidmoor 0123 AV jumps! ", 12),
};

// ---------------------------------------------------------------------------------------------
// The kept captions

class KeptTexts : public ::testing::Test {
 protected:
  static TextMask mask(int width) { return {width, 10, std::vector<uint8_t>(size_t(width) * 10, 255)}; }
  // Room for three 100-pixel masks with their keys, not for four.
  fonts::TextCache cache{3 * (100 * 10 + 200)};
};

TEST_F(KeptTexts, TheLeastRecentlyDrawnTextMakesRoomAndTheBytesStayWithinTheBudget) {
  cache.keep("clock 1", mask(100));
  cache.keep("caption", mask(100));
  cache.keep("clock 2", mask(100));
  ASSERT_NE(cache.find("clock 1"), nullptr);  // drawn again: now the most recent

  cache.keep("clock 3", mask(100));
  EXPECT_EQ(cache.find("caption"), nullptr);
  EXPECT_NE(cache.find("clock 1"), nullptr);
  EXPECT_NE(cache.find("clock 2"), nullptr);
  EXPECT_NE(cache.find("clock 3"), nullptr);
  EXPECT_LE(cache.bytes(), size_t(3 * (100 * 10 + 200)));
  EXPECT_GE(cache.bytes(), size_t(3 * 100 * 10));
}

TEST_F(KeptTexts, ATextLargerThanTheBudgetStaysAloneUntilTheNextOne) {
  cache.keep("caption", mask(100));
  const TextMask& huge = cache.keep("banner", mask(1000));
  EXPECT_EQ(huge.width, 1000);
  EXPECT_EQ(cache.find("caption"), nullptr);
  cache.keep("caption", mask(100));
  EXPECT_EQ(cache.find("banner"), nullptr);
  EXPECT_LT(cache.bytes(), size_t(100 * 10 + 200));
}

TEST(KeptCaptions, ManyChangingTextsStayWithinTheBudgetAndASteadyCaptionStaysKept) {
  const TextStyle bold = styleOf(Face::SansSerif, 16, true);
  const TextMask* caption = &fonts::render(bold, "Game Code:");
  const std::string line = repeated("0123456789", 20);
  for (int i = 0; i < 300; ++i) {
    fonts::render(bold, std::to_string(i) + line);  // 300 texts of about 36 KB: more than the budget
    EXPECT_EQ(&fonts::render(bold, "Game Code:"), caption) << "the caption drawn at every repaint is not drawn anew";
  }
  EXPECT_LE(fonts::keptBytes(), fonts::kKeptTextBudget);
}

// ---------------------------------------------------------------------------------------------
// A text field's text

class FieldText : public ::testing::Test {
 protected:
  Window window{"Test"};
  Pixmap picture{400, 60, 0xFF000000u};

  Edit& e = window.add(std::make_unique<Edit>(window, "Field"), nullptr);

  void SetUp() override { e.setBounds(10, 10, 201, 28); }
  static Rect boundsOf(const Control& c) { return {c.left(), c.top(), c.width(), c.height()}; }
};

TEST_F(FieldText, TypingIntoAFieldKeepsNothingOfItsText) {
  e.setStyle(styleOf(Face::SansSerif, 16, true));
  std::string typed;
  looks::edit(Canvas(picture), e, boundsOf(e), true);
  const size_t before = fonts::keptBytes();
  for (int i = 0; i < 200; ++i) {
    typed += char('a' + i % 26);
    e.setText(typed);
    e.setCaret(typed.size(), false);
    looks::edit(Canvas(picture), e, boundsOf(e), true);
  }
  EXPECT_EQ(fonts::keptBytes(), before);
}

// The field as it looked when the whole line was drawn: its text scrolled and clipped to the field.
TEST_F(FieldText, AFieldScrolledAlongALongTextShowsTheSamePixelsAsTheWholeLine) {
  for (const TextStyle& s : kBitmapStyles) {
    e.setStyle(s);
    const std::string text = kTexts.back();
    e.setText(text);
    for (size_t caret : {size_t(0), size_t(40), size_t(150), text.size()}) {
      e.setCaret(caret, false);
      Pixmap shown = picture, expected = picture;
      looks::edit(Canvas(shown), e, boundsOf(e), false);

      const EditLayout l = editLayout(e, boundsOf(e));
      const Canvas inside = Canvas(expected).within(l.inside);
      inside.fill(l.inside, pixelOf(e.color()));
      inside.text(fonts::render(s, text), l.textX, l.textY, pixelOf(s.color));
      for (int64_t y = l.inside.y; y < l.inside.bottom(); ++y)
        for (int64_t x = l.inside.x; x < l.inside.right(); ++x)
          ASSERT_EQ(shown.at(int(x), int(y)), expected.at(int(x), int(y)))
              << nameOf(s) << ", caret " << caret << ", at " << x << "," << y;
    }
  }
}

// The pixels of a part within [left, right) against the whole line's.
void expectPartMatchesWholeLine(const TextStyle& s, std::string_view text, int left, int right) {
  const TextMask& whole = fonts::render(s, text);
  const fonts::TextPart part = fonts::renderPart(s, text, left, right);
  ASSERT_EQ(part.mask.height, whole.height);
  const auto at = [](const TextMask& m, int x, int y) {
    return x < 0 || x >= m.width ? 0 : int(m.alpha[size_t(y) * m.width + x]);
  };
  for (int y = 0; y < whole.height; ++y)
    for (int x = std::max(left, 0); x < std::min(right, whole.width); ++x)
      ASSERT_EQ(at(part.mask, x - part.x, y), at(whole, x, y))
          << "[" << left << ", " << right << ") at " << x << "," << y;
}

TEST(TextPart, AnyStretchOfABitmapLineDrawsAsInTheWholeLine) {
  std::vector<std::string> texts = kTexts;
  texts.push_back(kBrokenText);
  for (const TextStyle& s : kBitmapStyles)
    for (const std::string& text : texts) {
      SCOPED_TRACE(nameOf(s) + ": " + text);
      const int width = fonts::textWidth(s, text);
      for (int left = -5; left < width; left += 7) {
        expectPartMatchesWholeLine(s, text, left, left + 3);
        expectPartMatchesWholeLine(s, text, left, left + 197);
      }
    }
}

// Kerning and shaping put an outline face's characters at fractions of a pixel, so only a whole
// line is sure to be pixel for pixel the same: that is every text that fits its field.
TEST(TextPart, AnOutlineLineThatFitsDrawsWhole) {
  for (const TextStyle& s : kOutlineStyles)
    for (const std::string& text : kTexts) {
      SCOPED_TRACE(nameOf(s) + ": " + text);
      const int width = fonts::textWidth(s, text);
      if (width > 200) continue;
      const fonts::TextPart part = fonts::renderPart(s, text, -1, 199);
      EXPECT_EQ(part.x, 0);
      EXPECT_EQ(part.mask.alpha, fonts::render(s, text).alpha);
    }
}

TEST(TextPart, ALongLineDrawsOnlyAboutThePixelsAsked) {
  for (const TextStyle& s : {kBitmapStyles[2], kOutlineStyles[2]}) {
    const std::string text = repeated(kTexts.back(), 10);
    const int width = fonts::textWidth(s, text);
    const fonts::TextPart part = fonts::renderPart(s, text, width / 2, width / 2 + 200);
    EXPECT_LE(part.x, width / 2);
    EXPECT_GE(part.x + part.mask.width, width / 2 + 200);
    EXPECT_LT(part.mask.width, 200 + 6 * fonts::lineHeight(s));
  }
}

// ---------------------------------------------------------------------------------------------
// Places in a line: the same answers as measuring every prefix from the start

// The caret's place for every x from -3 to 3 pixels past the end, measuring every prefix from the start.
std::vector<size_t> offsetsByEveryPrefix(const TextStyle& s, std::string_view text) {
  std::vector<std::pair<size_t, int>> prefixes = {{0, 0}};
  for (size_t i = 1; i <= text.size(); ++i)
    if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
      prefixes.emplace_back(i, fonts::textWidth(s, text.substr(0, i)));
  std::vector<size_t> offsets;
  for (int x = -3; x <= prefixes.back().second + 3; ++x) {
    const auto nearest = std::min_element(prefixes.begin(), prefixes.end(), [x](const auto& a, const auto& b) {
      return std::abs(a.second - x) < std::abs(b.second - x);
    });
    offsets.push_back(nearest->first);
  }
  return offsets;
}

TEST(PlacesInALine, TheCaretGoesToTheNearestCharacterBoundaryAsByMeasuringEveryPrefix) {
  std::vector<TextStyle> styles = kBitmapStyles;
  styles.insert(styles.end(), kOutlineStyles.begin(), kOutlineStyles.end());
  for (const TextStyle& s : styles)
    for (std::string_view text : kTexts) {
      text = text.substr(0, 120);  // longer only takes longer
      const std::vector<size_t> expected = offsetsByEveryPrefix(s, text);
      for (int x = -3; x < int(expected.size()) - 3; ++x)
        ASSERT_EQ(fonts::offsetAt(s, text, x), expected[size_t(x + 3)]) << nameOf(s) << ": " << text << " at " << x;
    }
}

// The memo's lines as wrapped by measuring every word from the start of its line.
std::vector<MemoLine> wrapByEveryWord(const Memo& memo, int avail) {
  const std::string_view text = memo.text();
  const auto width = [&](std::string_view t) { return fonts::textWidth(memo.style(), t); };
  std::vector<MemoLine> lines;
  for (size_t begin = 0;;) {
    const size_t paragraphEnd = std::min(text.find('\n', begin), text.size());
    size_t lineBegin = begin;
    do {
      const std::string_view rest = text.substr(lineBegin, paragraphEnd - lineBegin);
      size_t end = rest.size();
      if (width(rest) > avail) {
        size_t fits = std::string_view::npos;
        for (size_t sp = rest.find(' ', 1); sp != std::string_view::npos; sp = rest.find(' ', sp + 1)) {
          if (width(rest.substr(0, sp)) > avail) break;
          fits = sp;
        }
        end = fits;
        if (fits == std::string_view::npos) {
          end = 1;
          while (end < rest.size() && width(rest.substr(0, end + 1)) <= avail) ++end;
          while (end < rest.size() && (static_cast<unsigned char>(rest[end]) & 0xC0) == 0x80) ++end;
        }
      }
      lines.push_back({lineBegin, lineBegin + end});
      lineBegin += end;
      if (lineBegin < paragraphEnd && text[lineBegin] == ' ') ++lineBegin;
    } while (lineBegin < paragraphEnd);
    if (paragraphEnd == text.size()) return lines;
    begin = paragraphEnd + 1;
  }
}

TEST(PlacesInALine, TheMemoWrapsAsByMeasuringEveryWord) {
  Window window{"Test"};
  Memo& memo = window.add(std::make_unique<Memo>(window, "Memo"), nullptr);
  const std::vector<std::string> texts = {
      "", "Skidmoor", repeated("Drive over the platforms on stilts, past the jet. ", 8),
      "Credits\n\nProgram: the game's own\nMusic:  two  tracks  \n",
      repeated("W", 200) + " short " + repeated("i", 300),
      repeated("na\xC3\xAFve \xE2\x82\xAC ", 30)};
  for (const TextStyle& s : {styleOf(Face::SansSerif, 11), styleOf(Face::SansSerif, 13, true, true)})
    for (const std::string& text : texts)
      for (int32_t width : {40, 120, 489}) {
        memo.setStyle(s);
        memo.setText(text);
        const MemoLayout l = memoLayout(memo, {0, 0, width, 200});
        const std::vector<MemoLine> expected = wrapByEveryWord(memo, int(l.inside.w) - 4);
        ASSERT_EQ(l.lines.size(), expected.size()) << width << " px: " << text;
        for (size_t i = 0; i < expected.size(); ++i) {
          EXPECT_EQ(l.lines[i].begin, expected[i].begin) << width << " px, line " << i << ": " << text;
          EXPECT_EQ(l.lines[i].end, expected[i].end) << width << " px, line " << i << ": " << text;
        }
      }
}

}  // namespace
}  // namespace skid
