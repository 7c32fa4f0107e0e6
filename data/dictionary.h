#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fudemaru {

// The lines of a dictionary file, read whole in one pass. Nothing of the file is kept
// open or cached: each load reads it afresh.
class Dictionary {
public:
    // Reads the file at a Shift-JIS path. Lines end at CR LF, LF or CR and the text at
    // its first NUL byte. FileOpenError ("Cannot open file %s") when the file cannot be
    // opened or read.
    static Dictionary load(std::string_view path);

    std::int32_t count() const { return static_cast<std::int32_t>(lines_.size()); }

    // Line index from 0, as bytes without its line end. ListIndexError ("List index out
    // of bounds (%d)") outside 0 .. count() - 1.
    std::string_view line(std::int64_t index) const;

private:
    explicit Dictionary(std::unique_ptr<const std::string> bytes);

    std::unique_ptr<const std::string> bytes_; // held apart so the views survive a move
    std::vector<std::string_view> lines_;
};

// Appends an entry line and CR LF to a dictionary file; a missing file is created, a
// missing folder is not. When the file does not end with a line end, one is written
// first, so the entry starts its own line and the last one is left as it was. Lines and
// paths of any length are written whole. False when the file cannot be opened or the
// write fails.
bool appendEntry(std::string_view path, std::string_view line);

} // namespace fudemaru
