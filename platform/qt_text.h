#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace fudemaru {

// The one crossing between the program's Shift-JIS byte strings and the toolkit's text.

// Invalid bytes show as U+FFFD; never fails.
QString fromCp932(std::string_view bytes);

// Raises cp932::EncodeError for a character with no Shift-JIS form.
std::string toCp932(const QString &text);

} // namespace fudemaru
