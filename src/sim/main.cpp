// skidgame-sim: runs the headless game from a script.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "sim/script.h"

namespace {

int usage(const std::string& problem) {
  std::cerr << "skidgame-sim: " << problem << "\n"
            << "usage: skidgame-sim [--plain] [--seed N] [--tick MS] [--screen WxH] [--data DIR] SCRIPT|-\n";
  return skid::sim::kScriptError;
}

}  // namespace

int main(int argc, char** argv) {
  skid::sim::SessionOptions options;
  std::string script;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    try {
      if (arg == "--plain") {
        options.plain = true;
      } else if (arg == "--seed") {
        options.seed = static_cast<uint32_t>(std::stoul(value()));
      } else if (arg == "--tick") {
        const double ms = std::stod(value());
        if (!(ms >= 10 && ms <= 16)) return usage("--tick must lie between 10 and 16 ms");
        options.baseTickUs = static_cast<int64_t>(ms * 1000 + 0.5);
      } else if (arg == "--screen") {
        const std::string v = value();
        const size_t x = v.find('x');
        if (x == std::string::npos) return usage("--screen takes WxH");
        options.screenWidth = std::stoi(v.substr(0, x));
        options.screenHeight = std::stoi(v.substr(x + 1));
        if (options.screenWidth <= 0 || options.screenHeight <= 0) return usage("--screen takes a positive size");
      } else if (arg == "--data") {
        options.dataDir = value();
        if (options.dataDir.empty()) return usage("--data takes a folder");
      } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
        return usage("unknown option " + arg);
      } else if (script.empty()) {
        script = arg;
      } else {
        return usage("only one script");
      }
    } catch (const std::exception&) {
      return usage("bad value for " + arg);
    }
  }
  if (script.empty()) return usage("no script");

  skid::sim::Session session(options);
  if (script == "-") return skid::sim::runScript(session, std::cin, "-", std::cout, std::cerr);
  std::ifstream file(script);
  if (!file) {
    std::cerr << "skidgame-sim: cannot open " << script << "\n";
    return skid::sim::kScriptError;
  }
  return skid::sim::runScript(session, file, script, std::cout, std::cerr);
}
