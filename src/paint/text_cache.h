// Rendered texts kept for the next repaint, within a budget of bytes. Captions and labels come back
// at every repaint and stay; texts that changed (a clock label, a renamed button) age out, the least
// recently drawn first, so the memory stays the same however long the game runs.
#pragma once
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "paint/fonts.h"

namespace skid::fonts {

class TextCache {
 public:
  explicit TextCache(size_t budgetBytes) : budget_(budgetBytes) {}
  TextCache(const TextCache&) = delete;  // the index points into the kept keys
  TextCache& operator=(const TextCache&) = delete;

  // The mask kept under `key`, which becomes the most recently used; null when none is.
  const TextMask* find(std::string_view key);
  // Keeps `mask` under a new `key`, first dropping the least recently used texts until it fits. A
  // mask larger than the whole budget is kept alone, until the next keep().
  const TextMask& keep(std::string key, TextMask mask);

  // What the kept keys and masks take.
  size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::string key;
    TextMask mask;
  };
  static size_t cost(const Entry& e) { return sizeof(Entry) + e.key.size() + e.mask.alpha.size(); }

  size_t budget_;
  size_t bytes_ = 0;
  std::list<Entry> recent_;  // the most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
};

}  // namespace skid::fonts
