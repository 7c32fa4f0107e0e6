#pragma once

#include <string_view>

namespace fudemaru {

// Whether a field holds spaces only, half-width or the full-width space as the field's
// encoding writes it ("\x81\x40" in Shift-JIS, "\u3000" in UTF-8), and at least one.
inline bool onlySpaces(std::string_view field, std::string_view fullWidthSpace)
{
    while (!field.empty()) {
        if (field.starts_with(' '))
            field.remove_prefix(1);
        else if (field.starts_with(fullWidthSpace))
            field.remove_prefix(fullWidthSpace.size());
        else
            return false;
    }
    return true;
}

} // namespace fudemaru
