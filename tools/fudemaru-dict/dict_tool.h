#pragma once

#include <ostream>
#include <span>

namespace fudemaru {

// fudemaru-dict: looks into a dictionary file through the program's own reader.
//   fudemaru-dict count FILE    prints the number of entry lines
//   fudemaru-dict line N FILE   prints entry line N (from 0) as stored, then a newline
// Returns the exit status: 0 done, 1 the reader's error on `err`, 2 a usage error.
int runDictTool(std::span<const char *const> args, std::ostream &out, std::ostream &err);

} // namespace fudemaru
