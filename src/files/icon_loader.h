// Loads an icon file into a picture. Returns null when the file is missing, unreadable or not an icon.
#pragma once
#include <memory>
#include <string>

#include "files/pixmap.h"

namespace skid {

class IconLoader {
 public:
  virtual ~IconLoader() = default;
  virtual std::shared_ptr<const Pixmap> load(const std::string& path) = 0;
};

}  // namespace skid
