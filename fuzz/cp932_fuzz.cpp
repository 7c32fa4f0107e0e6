// The Shift-JIS codec on any bytes: decoding never fails, and text decoded without a
// replacement character encodes and decodes back to itself.
#include "platform/cp932.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::string text = fudemaru::cp932::toUtf8(bytes);
    if (text.find("\xEF\xBF\xBD") == std::string::npos) {
        const std::string encoded = fudemaru::cp932::fromUtf8(text);
        if (fudemaru::cp932::toUtf8(encoded) != text)
            std::abort();
    }
    try {
        fudemaru::cp932::fromUtf8(bytes);
    } catch (const fudemaru::cp932::EncodeError &) {
    }
    return 0;
}
