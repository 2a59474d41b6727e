// Loads .ico files relative to a base folder (the game's working directory).
#pragma once
#include <string>
#include <unordered_map>

#include "app/data_file.h"
#include "app/ico_decode.h"
#include "app/icon_loader.h"

namespace skid {

class IconFileLoader final : public IconLoader {
 public:
  explicit IconFileLoader(std::string baseDir = ".") : baseDir_(std::move(baseDir)) {}
  std::shared_ptr<const Pixmap> load(const std::string& path) override;

 private:
  // The jet reloads its three icons several times a second: a file whose identity, size and
  // modification time are unchanged is not decoded again. A file that went away or changed is
  // read afresh, so a missing or broken file still fails at its next load.
  struct Cached {
    FileStamp stamp;
    std::shared_ptr<const Pixmap> pixels;
  };

  std::string baseDir_;
  std::unordered_map<std::string, Cached> cache_;
};

}  // namespace skid
