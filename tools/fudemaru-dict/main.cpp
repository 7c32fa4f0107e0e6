#include "tools/fudemaru-dict/dict_tool.h"

#include <iostream>

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    return fudemaru::runDictTool({argv, static_cast<std::size_t>(argc)}, std::cout, std::cerr);
}
