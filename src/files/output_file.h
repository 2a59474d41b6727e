// A file the script runner writes, such as a screenshot: a regular file, made or emptied, or one of
// the sinks /dev/null, /dev/zero and /dev/full. Whatever else stands at that name would stall the
// writer (a FIFO nobody reads waits in the open, one whose reader quits ends the writer) or send
// the bytes where they do not belong (a terminal, a disk): it is refused before anything is written.
#pragma once
#include <cstdio>
#include <string>

namespace skid {

// The file opened for writing, or null with `why` saying why not. Opening never waits.
std::FILE* createOutputFile(const std::string& path, std::string& why);

}  // namespace skid
