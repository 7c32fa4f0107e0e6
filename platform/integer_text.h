#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fudemaru {

// Reads a whole text as a signed 32-bit decimal integer (an optional sign, then digits).
// Anything else, the empty text and values out of range raise IntegerConversionError.
std::int32_t toInteger(std::string_view text);

// The same reading, with nothing for a text that is no such integer.
std::optional<std::int32_t> integerOf(std::string_view text);

} // namespace fudemaru
