// The font files built into the programs (generated from the installed font packages at build time).
#pragma once
#include <cstddef>

namespace skid::fonts {

extern const unsigned char kMsSansSerif[];  // bitmap strikes of 13, 16 and 20 px
extern const size_t kMsSansSerifSize;
extern const unsigned char kSansRegular[];  // metric-compatible with Arial
extern const size_t kSansRegularSize;
extern const unsigned char kSansBold[];
extern const size_t kSansBoldSize;
extern const unsigned char kHandwriting[];  // stands in for MV Boli
extern const size_t kHandwritingSize;

}  // namespace skid::fonts
