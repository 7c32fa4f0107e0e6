#include "platform/integer_text.h"

#include "platform/library_error.h"

#include <charconv>

namespace fudemaru {

std::int32_t toInteger(std::string_view text)
{
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '+')
        throw IntegerConversionError(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        throw IntegerConversionError(text);
    return value;
}

} // namespace fudemaru
