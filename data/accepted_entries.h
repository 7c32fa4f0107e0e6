#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fudemaru {

// The accepted-answers file as a list of its lines, for looking at what it holds and
// taking a line back. Lines are split as the lookup reads them: a line ends at LF, a CR
// right before it dropped; a CR elsewhere belongs to the line.

// One line and where it stands in the file's text.
struct AcceptedEntry {
    std::size_t start = 0;   // its first byte
    std::size_t length = 0;  // without its line end
    std::size_t end = 0;     // past its line end
    bool wellFormed = false; // a question, "=", and a stroke code of whole digit pairs (maybe none)
    std::string question;    // before the first "=" (when well formed)
    std::string code;        // after it (when well formed)

    std::size_t strokes() const { return code.size() / 2; }
};

struct AcceptedEntries {
    std::string text; // the file as it was read
    std::vector<AcceptedEntry> entries;

    // The line as it stands, without its line end.
    std::string_view line(const AcceptedEntry &entry) const { return std::string_view(text).substr(entry.start, entry.length); }
};

// The list holds the file whole: a file larger than this is not listed (a learner's file
// of a few thousand accepted drawings is well under a megabyte).
constexpr std::uint64_t acceptedFileSizeLimit = std::uint64_t{64} << 20;

// The lines of the text, in file order.
AcceptedEntries acceptedEntries(std::string text);

// Reads the file at the Shift-JIS path. A missing file holds no lines; nothing when it
// cannot be read, is no regular file or is larger than acceptedFileSizeLimit.
std::optional<AcceptedEntries> readAcceptedEntries(std::string_view path);

// The current text without the line `index` of asRead, when the current text still holds
// that line where it stood: the same bytes up to its end, and a line end or the end of
// the text after them (lines appended since are kept). Nothing when the text has changed
// otherwise, so that no other line is ever taken out.
std::optional<std::string> withoutEntry(std::string_view current, const AcceptedEntries &asRead, std::size_t index);

enum class Removal {
    Removed,
    Changed, // the file no longer holds the line where it stood: nothing was changed
    Failed,  // the file could not be read or replaced: it is as it was
};

// Takes line `index` of asRead out of the file at path, every other line kept byte for
// byte; the file is replaced whole or left as it was.
Removal removeAcceptedEntry(std::string_view path, const AcceptedEntries &asRead, std::size_t index);

} // namespace fudemaru
