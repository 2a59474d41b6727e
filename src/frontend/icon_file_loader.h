// Loads .ico files with SDL_image, relative to a base folder (the game's working directory).
#pragma once
#include <string>

#include "app/icon_loader.h"

namespace skid {

class IconFileLoader final : public IconLoader {
 public:
  explicit IconFileLoader(std::string baseDir = ".") : baseDir_(std::move(baseDir)) {}
  std::shared_ptr<const Pixmap> load(const std::string& path) override;

 private:
  std::string baseDir_;
};

}  // namespace skid
