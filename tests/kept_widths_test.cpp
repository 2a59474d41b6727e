// Labels are measured at every repaint, so measured widths are kept, within a budget. A kept width
// must be the width of what is drawn, for the style it was measured in and no other, also after
// what the player types has filled the budget and everything is measured afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paint/fonts.h"
#include "text_style_of.h"

namespace skid {
namespace {

// Bitmap strikes (bold and slant made by the game) and outline faces (kerned and shaped lines).
const std::vector<TextStyle> kStyles = {
    styleOf(Face::SansSerif, 11),          styleOf(Face::SansSerif, 11, true, true), styleOf(Face::SansSerif, 16, true),
    styleOf(Face::SansSerif, 19, true),    styleOf(Face::SansSerif, 24, false, true), styleOf(Face::Arial, 16),
    styleOf(Face::MVBoli, 16),             styleOf(Face::MVBoli, 16, true)};
const std::vector<std::string> kTexts = {"", " ", "Start", "Start levels", "AVAVA Wolke", "Punkte: 120.", "\xC3\xA4\xC3\xB6\xC3\xBC \xE2\x82\xAC"};

void expectWidthsOfWhatIsDrawn() {
  for (int pass = 0; pass < 2; ++pass)  // measured, then kept
    for (const TextStyle& s : kStyles)
      for (const std::string& text : kTexts)
        EXPECT_EQ(fonts::textWidth(s, text), fonts::render(s, text).width)
            << "face " << int(s.face) << " px " << int(s.px) << " bold " << s.bold << " italic " << s.italic
            << " \"" << text << "\" pass " << pass;
}

TEST(KeptWidths, AreTheWidthsOfWhatIsDrawnInEachStyle) { expectWidthsOfWhatIsDrawn(); }

TEST(KeptWidths, StayRightAfterTypedTextsFilledTheBudget) {
  expectWidthsOfWhatIsDrawn();
  std::string typed;
  for (int i = 0; i < 3000; ++i) {  // a field's whole text after each key: far past the budget
    typed += char('a' + i % 26);
    fonts::textWidth(kStyles[i % kStyles.size()], typed);
  }
  expectWidthsOfWhatIsDrawn();
}

}  // namespace
}  // namespace skid
