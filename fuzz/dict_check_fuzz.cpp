// fudemaru-dict check on any bytes, as either list: no crash, exit status 0 or 1, 0
// exactly when nothing is reported, and every report is "FILE:LINE: message" with the
// line in the file (or the one after its last, for a NUL there), in line order, and the
// message plain ASCII.
#include "platform/text_file.h"
#include "tools/fudemaru-dict/dict_check.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void requireWellFormedReport(const std::string &report, std::size_t lineCount)
{
    const std::string prefix = "list.txt:";
    std::istringstream lines(report);
    std::size_t previous = 1;
    for (std::string line; std::getline(lines, line);) {
        require(line.starts_with(prefix));
        std::size_t digits = 0;
        const std::size_t number = std::stoul(line.substr(prefix.size()), &digits);
        require(number >= previous && number <= lineCount + 1);
        const std::string message = line.substr(prefix.size() + digits);
        require(message.size() > 2 && message.starts_with(": "));
        for (const char c : message)
            require(c >= 0x20 && c < 0x7F);
        previous = number;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::size_t lineCount = fudemaru::splitLines(bytes).size();
    for (const fudemaru::ListKind kind : {fudemaru::ListKind::Compounds, fudemaru::ListKind::Idioms}) {
        std::ostringstream out;
        const int status = fudemaru::reportCheck("list.txt", bytes, kind, out);
        require(status == 0 || status == 1);
        require((status == 0) == out.str().empty());
        requireWellFormedReport(out.str(), lineCount);
    }
    return 0;
}
