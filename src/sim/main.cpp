// skidgame-sim: runs the headless game from a script.
#include <charconv>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "input/script_text.h"
#include "sim/script.h"

namespace {

using skid::sim::kScriptError;

// A screen this size already takes a gigabyte per picture; a bigger one is a typo, not a screen.
constexpr int64_t kLargestScreenSide = 16384;

struct BadCommandLine : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  skid::sim::SessionOptions options;
  std::string script;
};

// Digits only: no sign, no spaces, nothing after them.
uint64_t parseUnsigned(const std::string& text, const std::string& option) {
  uint64_t v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw BadCommandLine("bad value for " + option + ": " + text);
  return v;
}

int32_t screenSide(const std::string& text) {
  const uint64_t side = parseUnsigned(text, "--screen");
  if (side < 1 || side > kLargestScreenSide)
    throw BadCommandLine("--screen takes sides of 1 to " + std::to_string(kLargestScreenSide) + " pixels");
  return int32_t(side);
}

CommandLine parse(int argc, char** argv) {
  CommandLine line;
  skid::sim::SessionOptions& options = line.options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (arg == "--plain") {
      options.plain = true;
    } else if (arg == "--seed") {
      const uint64_t seed = parseUnsigned(value(), arg);
      if (seed > UINT32_MAX) throw BadCommandLine("--seed takes 0 to " + std::to_string(UINT32_MAX));
      options.seed = uint32_t(seed);
    } else if (arg == "--tick") {
      const std::string v = value();
      size_t used = 0;
      double ms = 0;
      try { ms = std::stod(v, &used); } catch (const std::exception&) { used = 0; }
      if (used == 0 || used != v.size() || !(ms >= 10 && ms <= 16))
        throw BadCommandLine("--tick must lie between 10 and 16 ms");
      options.baseTickUs = static_cast<int64_t>(ms * 1000 + 0.5);
    } else if (arg == "--screen") {
      const std::string v = value();
      const size_t x = v.find('x');
      if (x == std::string::npos) throw BadCommandLine("--screen takes WxH");
      options.screenWidth = screenSide(v.substr(0, x));
      options.screenHeight = screenSide(v.substr(x + 1));
    } else if (arg == "--data") {
      options.dataDir = value();
      if (options.dataDir.empty()) throw BadCommandLine("--data takes a folder");
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      throw BadCommandLine("unknown option " + arg);
    } else if (line.script.empty()) {
      line.script = arg;
    } else {
      throw BadCommandLine("only one script");
    }
  }
  if (line.script.empty()) throw BadCommandLine("no script");
  return line;
}

int run(CommandLine line) {
  if (line.script == "-") {
    skid::sim::Session session(line.options);
    return skid::sim::runScript(session, std::cin, "-", std::cout, std::cerr);
  }
  std::ifstream file(line.script);
  if (!file) throw std::runtime_error("cannot open " + line.script);
  skid::sim::takeRecordingHeader(file, line.script, line.options);
  skid::sim::Session session(line.options);
  return skid::sim::runScript(session, file, line.script, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that quits (the end of a pipe, `| head`) makes a write fail, which the run reports, as
  // it does any other failed write, rather than ending the runner without a word.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    const int code = run(parse(argc, argv));
    // Output that never arrived (a full disk, a closed pipe) is a failed run, whatever the script said.
    if (!std::cout.flush()) throw std::runtime_error("cannot write the output");
    return code;
  } catch (const BadCommandLine& e) {
    std::cerr << "skidgame-sim: " << skid::escapeControls(e.what()) << "\n"
              << "usage: skidgame-sim [--plain] [--seed N] [--tick MS] [--screen WxH] [--data DIR] SCRIPT|-\n";
  } catch (const std::exception& e) {
    std::cerr << "skidgame-sim: " << skid::escapeControls(e.what()) << "\n";
  } catch (...) {
    std::cerr << "skidgame-sim: stopped by an unknown error\n";
  }
  return kScriptError;
}
