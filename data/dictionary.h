#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fudemaru {

// Dictionary files: one entry line per line, lines ending at CR LF, LF or CR, the text
// ending at its first NUL byte. Each call reads the file afresh, once from its start,
// through a small buffer; nothing of it is kept open, cached or indexed between calls.
// Paths are Shift-JIS bytes. A file that cannot be opened or read raises FileOpenError
// ("Cannot open file %s").

// The number of lines of the file.
std::int64_t countLines(std::string_view path);

// The same as the drill's 32-bit entry count.
std::int32_t countEntries(std::string_view path);

// Line `index` (from 0) of the file, as bytes without its line end. Reading stops at that
// line. ListIndexError ("List index out of bounds (%d)") outside 0 .. count - 1.
std::string entryLine(std::string_view path, std::int64_t index);

// Appends an entry line and CR LF to a dictionary file in one write; a missing file is
// created, a missing folder is not. When the file does not end with a line end, one is
// written first, so the entry starts its own line and the last one is left as it was.
// Lines and paths of any length are written whole. False when the file cannot be opened
// or the write fails; the file is then as it was.
bool appendEntry(std::string_view path, std::string_view line);

// When a NUL byte ends the file's text early (a power cut can leave a run of them), the
// number of lines the drill reads before it: a line appended after it would never be
// read. Nothing when the file has no NUL or cannot be read.
std::optional<std::int64_t> linesBeforeNul(std::string_view path);

} // namespace fudemaru
