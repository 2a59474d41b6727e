// Loads .ico files relative to a base folder (the game's working directory).
#pragma once
#include <string>

#include "files/ico_decode.h"
#include "files/icon_loader.h"
#include "files/stamped_cache.h"

namespace skid {

class IconFileLoader final : public IconLoader {
 public:
  explicit IconFileLoader(std::string baseDir = ".") : baseDir_(std::move(baseDir)) {}
  std::shared_ptr<const Pixmap> load(const std::string& path) override;

 private:
  std::string baseDir_;
  StampedCache<Pixmap> decoded_;
};

}  // namespace skid
