// Debian's emscripten (3.1.6) brings libc++ 14, whose std::ranges has the views but not yet the
// algorithms. The web build hands the game's shared code the few it uses (web/web.cmake includes
// this file ahead of every source); a newer libc++ has them and leaves this file empty.
#pragma once
#include <algorithm>
#include <ranges>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std::ranges {

template <class Range, class Predicate>
constexpr bool all_of(Range&& r, Predicate p) {
  return std::all_of(std::ranges::begin(r), std::ranges::end(r), p);
}

template <class Range, class Out>
constexpr void copy(Range&& r, Out out) {
  std::copy(std::ranges::begin(r), std::ranges::end(r), out);
}

}  // namespace std::ranges
#endif
