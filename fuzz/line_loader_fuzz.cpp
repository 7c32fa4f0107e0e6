// The line splitter of every text file: lines never contain a line end or a NUL, and
// joining them with LF gives back the text up to its first NUL with CR LF and CR as LF.
#include "platform/text_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const auto lines = fudemaru::splitLines(bytes);

    std::string text(bytes.substr(0, bytes.find('\0')));
    std::string expected;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        expected += text[i] == '\r' ? '\n' : text[i];
    }
    if (!expected.empty() && expected.back() != '\n')
        expected += '\n';
    std::string joined;
    for (const auto &line : lines) {
        if (line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
            std::abort();
        joined += line + '\n';
    }
    if (joined != expected)
        std::abort();
    return 0;
}
