// Fuzz target: the script runner on whatever script the fuzzer writes, against the full program
// with the game's own data files. A handler that throws (caught by the per-event guard) is a
// finding too: the game would go on with half an event done.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "sim/script.h"

namespace {

namespace fs = std::filesystem;

// The fuzzer is to find faults, not to wait: a script that would advance the virtual clock by more
// than ten minutes in all (the longest of our scenario scripts takes seven and a half), press more
// keys than a long race takes, or take more screenshots than our screenshot scripts is not run.
constexpr double kMaxVirtualMs = 10 * 60 * 1000;
constexpr double kMaxPresses = 10000;
constexpr int kMaxScreenshots = 10;
constexpr double kKeyRepeatMs = 33;

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The line's words as the runner splits them, up to a comment; quotes do not matter here.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  for (size_t i = 0; i < line.size();) {
    if (isSpace(line[i])) { ++i; continue; }
    if (line[i] == '#') break;
    const size_t start = i;
    while (i < line.size() && !isSpace(line[i])) ++i;
    out.push_back(line.substr(start, i - start));
  }
  return out;
}

// A number as the runner reads it; 0 when it is not one, for then the runner stops at that line.
double number(std::string_view word) {
  const std::string text(word);
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  return end != text.c_str() && v >= 0 ? v : 0;
}

struct Budget {
  double virtualMs = 0, presses = 0;
  int screenshots = 0;
  bool screenshotOutside = false;

  void count(std::string_view line) {
    const std::vector<std::string_view> w = words(line);
    if (w.empty()) return;
    if (w[0] == "wait" && w.size() > 1) virtualMs += number(w[1]);
    if (w[0] == "hold" && w.size() > 2) {
      virtualMs += number(w[2]);
      presses += number(w[2]) / kKeyRepeatMs;
    }
    if (w[0] == "key") presses += w.size() > 2 && w[2].size() > 1 ? number(w[2].substr(1)) : 1;
    if (w[0] == "screenshot") {
      ++screenshots;
      // Pictures stay in the scratch folder: a name with a folder in it could land anywhere.
      screenshotOutside = screenshotOutside || line.find('/') != std::string_view::npos;
    }
  }
  bool fits() const {
    return virtualMs <= kMaxVirtualMs && presses <= kMaxPresses && screenshots <= kMaxScreenshots && !screenshotOutside;
  }
};

bool withinBudget(std::string_view script) {
  Budget budget;
  for (size_t start = 0; start <= script.size();) {
    const size_t end = std::min(script.find('\n', start), script.size());
    budget.count(script.substr(start, end - start));
    start = end + 1;
  }
  return budget.fits();
}

// Screenshots go to the working directory: a script runs in a scratch folder of our own, emptied
// after it, and the fuzzer's own paths keep meaning what they meant.
class InScratchFolder {
 public:
  explicit InScratchFolder(const fs::path& scratch) : previous_(fs::current_path()), scratch_(scratch) {
    fs::current_path(scratch_);
  }
  ~InScratchFolder() {
    fs::current_path(previous_);
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch_)) fs::remove_all(entry.path());
  }

 private:
  fs::path previous_, scratch_;
};

// Made on the first input and removed when the fuzzer ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    char name[] = "/tmp/skid-script-fuzz-XXXXXX";
    if (!::mkdtemp(name)) {
      std::perror("script_fuzz: scratch folder");
      std::exit(1);
    }
    path_ = name;
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

const fs::path& scratchFolder() {
  static const ScratchFolder folder;
  return folder.path();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  if (!withinBudget(script)) return -1;  // not kept in the corpus
  skid::sim::Session session({.seed = 1, .dataDir = SKID_FUZZ_DATA_DIR});
  {
    InScratchFolder scratch(scratchFolder());
    std::istringstream in(script);
    std::ostringstream out, err;
    skid::sim::runScript(session, in, "fuzz.scn", out, err);
  }
  if (!session.faults().empty()) {
    std::fprintf(stderr, "a handler failed:\n%s", session.faults().c_str());
    __builtin_trap();
  }
  return 0;
}
