// skid-soak: hours of random play on the virtual clock. Every simulated second the game must still
// hold together (invariants.h); every simulated hour its memory must stay where it was after the
// first hour. A failure names the seed and the simulated time, so the run can be repeated.
//
// Usage: skid-soak [--minutes N] [--seed N] [--data DIR]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

#include "invariants.h"
#include "random_player.h"
#include "resident_memory.h"
#include "sim/session.h"

namespace {

using namespace skid;

constexpr int64_t kSecondUs = 1000000;
constexpr int64_t kHourUs = 3600 * kSecondUs;
// What the allocator may still take after the first hour without it being a leak.
constexpr int64_t kMemoryMarginBytes = 2 << 20;

struct Options {
  int64_t minutes = 20;
  uint32_t seed = 1;
  std::string dataDir = ".";
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i], value = argv[i + 1];
    try {
      if (arg == "--minutes") o.minutes = std::stoll(value);
      else if (arg == "--seed") o.seed = uint32_t(std::stoul(value));
      else if (arg == "--data") o.dataDir = value;
      else return false;
    } catch (const std::exception&) {
      return false;
    }
  }
  return argc % 2 == 1 && o.minutes > 0;
}

std::string clockText(int64_t us) {
  const int64_t ms = us / 1000, s = ms / 1000;
  char text[48];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%03lld", (long long)(s / 3600), (long long)(s / 60 % 60),
                (long long)(s % 60), (long long)(ms % 1000));
  return text;
}

double megabytes(int64_t bytes) { return double(bytes) / (1 << 20); }

// The first hour fills the caches and the allocator's pools; from then on the game should hold
// its memory flat.
class MemoryWatch {
 public:
  std::string sample() {
    last_ = skid::soak::residentBytes();
    if (first_ < 0) first_ = last_;
    if (last_ <= first_ + kMemoryMarginBytes) return "";
    return "resident memory grew from " + std::to_string(megabytes(first_)) + " MB after the first hour to " +
           std::to_string(megabytes(last_)) + " MB";
  }
  int64_t first() const { return first_; }
  int64_t last() const { return last_; }

 private:
  int64_t first_ = -1, last_ = -1;
};

int run(const Options& o) {
  sim::Session session({.seed = o.seed, .dataDir = o.dataDir});
  soak::RandomPlayer player(session, o.seed);
  MemoryWatch memory;
  const auto failed = [&](const std::string& what) {
    std::cerr << "soak: seed " << o.seed << ", at " << clockText(session.nowUs()) << " simulated: " << what << "\n";
    return 1;
  };

  const int64_t endUs = o.minutes * 60 * kSecondUs;
  int64_t nextActionUs = player.act(), nextCheckUs = kSecondUs, racingSeconds = 0;
  while (session.nowUs() < endUs) {
    const int64_t nextUs = std::min(nextActionUs, nextCheckUs);
    session.waitUs(nextUs - session.nowUs());
    if (nextUs == nextActionUs) nextActionUs = nextUs + player.act();
    if (nextUs != nextCheckUs) continue;
    nextCheckUs += kSecondUs;
    if (std::string broken = soak::brokenInvariant(session); !broken.empty()) return failed(broken);
    racingSeconds += soak::racing(session);
    if (nextUs % kHourUs != 0) continue;
    const std::string grown = memory.sample();
    std::cout << "soak: hour " << nextUs / kHourUs << ", resident " << megabytes(memory.last()) << " MB" << std::endl;
    if (!grown.empty()) return failed(grown);
  }

  const soak::PlayerTally& t = player.tally();
  std::cout << "soak: seed " << o.seed << ", " << o.minutes << " simulated minutes, " << racingSeconds
            << " s of them in a race; " << t.clicks << " clicks on controls, " << t.pixelClicks << " on pixels, "
            << t.keys << " keys, " << t.holds << " held keys, " << t.slides << " slides, " << t.texts << " texts";
  if (memory.first() >= 0)
    std::cout << "; resident " << megabytes(memory.first()) << " MB after the first hour, " << megabytes(memory.last())
              << " MB at the last";
  std::cout << ": ok\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::cerr << "usage: skid-soak [--minutes N] [--seed N] [--data DIR]\n";
    return 2;
  }
  return run(options);
}
