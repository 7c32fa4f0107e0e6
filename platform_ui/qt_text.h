#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace fudemaru {

// The one crossing between the program's Shift-JIS byte strings and the toolkit's text.

// Invalid bytes show as U+FFFD; never fails.
QString fromCp932(std::string_view bytes);

// The text as a control shows it on screen: a text of more than 4,096 bytes is cut after
// the last whole character within them and ended with "…". No control shows more of one
// text on a screen, and the toolkit lays out all of its text at every paint, which for a
// text of millions of characters takes seconds and gigabytes.
QString shownText(std::string_view bytes);

// Raises cp932::EncodeError for a character with no Shift-JIS form.
std::string toCp932(const QString &text);

// The text as Shift-JIS bytes when they read back as the very same text; nothing when a
// character has no Shift-JIS form (an emoji) or has one that reads back as another
// character (〜 as ～, the yen sign as the backslash), so that a path would name another
// file.
std::optional<std::string> exactCp932(const QString &text);

// A hint (tooltip) that shows the text as it stands. The toolkit takes a hint that looks
// like markup for rich text, and would load whatever an <img> in it names.
QString plainHint(const QString &text);

} // namespace fudemaru
