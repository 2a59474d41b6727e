/*
 * Keeps rendered text masks in a list ordered by last use, with a map from key to list node for
 * lookup; find() moves a hit to the front, keep() drops from the back until the new mask fits.
 */
#include "paint/text_cache.h"

#include <utility>

namespace skid::fonts {

const TextMask* TextCache::find(std::string_view key) {
  const auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  // splice moves the node without invalidating iterators, so the index stays valid.
  recent_.splice(recent_.begin(), recent_, it->second);
  return &it->second->mask;
}

const TextMask& TextCache::keep(std::string key, TextMask mask) {
  Entry entry{std::move(key), std::move(mask)};
  const size_t needed = cost(entry);
  while (!recent_.empty() && bytes_ + needed > budget_) {
    bytes_ -= cost(recent_.back());
    index_.erase(recent_.back().key);
    recent_.pop_back();
  }
  recent_.push_front(std::move(entry));
  // The index's key views the string inside the list node, which never moves while the entry is
  // kept.
  index_.emplace(recent_.front().key, recent_.begin());
  bytes_ += needed;
  return recent_.front().mask;
}

}  // namespace skid::fonts
