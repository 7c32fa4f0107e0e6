#include "platform/integer_text.h"

#include "platform/library_error.h"

#include <charconv>

namespace fudemaru {

std::optional<std::int32_t> integerOf(std::string_view text)
{
    // One sign at most: from_chars takes a "-" and no "+", so "+-1" is refused here.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::int32_t toInteger(std::string_view text)
{
    if (const std::optional<std::int32_t> value = integerOf(text))
        return *value;
    throw IntegerConversionError(text);
}

} // namespace fudemaru
