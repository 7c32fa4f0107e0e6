// The settings reader on any bytes, and a write followed by a read: the value written is
// the value read back (trimmed and cut as every read is), and other keys keep theirs.
#include "platform/ini_profile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string trimmedCut(std::string value)
{
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!value.empty() && blank(value.front()))
        value.erase(value.begin());
    while (!value.empty() && blank(value.back()))
        value.pop_back();
    if (value.size() > 2047) {
        value.resize(2047);
        while (!value.empty() && blank(value.back()))
            value.pop_back();
    }
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // First byte: length of the value to write; the value has no line ends.
    const std::size_t valueLength = std::min<std::size_t>(data[0], size - 1);
    std::string value(reinterpret_cast<const char *>(data + 1), valueLength);
    for (char &c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
    const std::string_view text(reinterpret_cast<const char *>(data + 1 + valueLength), size - 1 - valueLength);

    const auto before = fudemaru::iniValue(text, "DIR", "SOUND");
    const std::string written = fudemaru::iniWithValue(text, "SETUP", "SeikaiSound", value);
    if (fudemaru::iniValue(written, "SETUP", "SeikaiSound") != trimmedCut(value))
        std::abort();
    if (fudemaru::iniValue(written, "DIR", "SOUND") != before)
        std::abort();
    return 0;
}
