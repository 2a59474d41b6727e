/*
 * Keeps each label's measured width and line height under its form index, measuring again only
 * when the label's change mark differs from the one stored with its size.
 */
#include "paint/label_sizes.h"

#include <string_view>

#include "app/control.h"
#include "paint/fonts.h"

namespace skid {

Rect LabelSizes::boundsOf(const Control& label, int64_t x, int64_t y) {
  // Grows the table so that any form index has an entry.
  if (sizes_.size() <= label.formIndex()) sizes_.resize(label.formIndex() + 1);
  Size& size = sizes_[label.formIndex()];
  if (size.measured != label.changed()) {
    const std::string_view text = label.text().empty() ? std::string_view(" ") : std::string_view(label.text());
    size = {label.changed(), fonts::textWidth(label.style(), text), fonts::lineHeight(label.style())};
  }
  return {x, y, size.width, size.height};
}

}  // namespace skid
