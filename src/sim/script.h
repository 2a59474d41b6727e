// The script runner: one command a line, run against a headless session.
#pragma once
#include <iosfwd>
#include <string>

#include "sim/session.h"

namespace skid::sim {

enum ExitCode { kScriptOk = 0, kExpectFailed = 1, kScriptError = 2 };

// Runs the script read from `in` (named `file` in messages). Output of print goes to `out`,
// failures and errors (with file and line) to `err`.
int runScript(Session& session, std::istream& in, const std::string& file, std::ostream& out, std::ostream& err);

// A recording's first line sets the seed, the screen and the program, as they were when it was made;
// `in` is left at its start. Throws std::runtime_error with the file and line for a damaged header.
void takeRecordingHeader(std::istream& in, const std::string& file, SessionOptions& options);

}  // namespace skid::sim
