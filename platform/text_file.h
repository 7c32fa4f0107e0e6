#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fudemaru {

// A CP932 path as the file system spells it.
std::filesystem::path nativePath(std::string_view cp932Path);

// Splits text into lines: a line ends at CR LF, LF or CR; a line end after the last line
// makes no further empty line; the text ends at its first NUL byte.
std::vector<std::string> splitLines(std::string_view bytes);

// The same lines as views into the text, which must outlive them.
std::vector<std::string_view> lineViews(std::string_view bytes);

// Reads a whole file and splits it as splitLines does. A file that cannot be opened or
// read raises FileOpenError with the path as given.
std::vector<std::string> loadLines(std::string_view cp932Path);

// Reads a whole file as bytes; false when it cannot be opened or read.
bool readWholeFile(std::string_view cp932Path, std::string &bytes);

// Appends the line and CR LF to the file, creating the file (not its folder). False when
// the file cannot be opened or when any part of the write fails (a full disk, say).
bool appendLine(std::string_view cp932Path, std::string_view line);

} // namespace fudemaru
