#pragma once

#include "tools/fudemaru-dict/dict_tool.h"

#include <sstream>
#include <string>
#include <vector>

namespace fudemaru::test {

// What one run of fudemaru-dict gave.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Runs fudemaru-dict with the arguments after the program name.
inline ToolRun runTool(const std::vector<std::string> &args)
{
    std::vector<const char *> argv{"fudemaru-dict"};
    for (const std::string &arg : args)
        argv.push_back(arg.c_str());
    std::ostringstream out, err;
    const int status = runDictTool(argv, out, err);
    return {status, out.str(), err.str()};
}

} // namespace fudemaru::test
