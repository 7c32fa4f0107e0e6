#pragma once

#include <fstream>
#include <string>

namespace fudemaru::test {

// Whether the toolkit has loaded any of its image plugins into this process (one that
// reads JPEG, GIF, SVG...), from the mappings /proc gives.
inline bool imagePluginsLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("/plugins/imageformats/") != std::string::npos)
            return true;
    return false;
}

} // namespace fudemaru::test
