// Loads .ico files relative to a base folder (the game's working directory).
#pragma once
#include <string>

#include "app/ico_decode.h"
#include "app/icon_loader.h"
#include "app/stamped_cache.h"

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
