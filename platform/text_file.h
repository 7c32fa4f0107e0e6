#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fudemaru {

class FileDescriptor;

// A CP932 path as the file system spells it.
std::filesystem::path nativePath(std::string_view cp932Path);

// Splits text into lines: a line ends at CR LF, LF or CR; a line end after the last line
// makes no further empty line; the text ends at its first NUL byte.
std::vector<std::string> splitLines(std::string_view bytes);

// Splits text that arrives piece by piece into lines as splitLines does. The first
// `skip` lines are only counted; each later line goes to the visitor as soon as it is
// complete, as a view that lasts for the visitor's call. A line that spans pieces is
// kept as its pieces and joined once, into a string of its own size, when it ends: a
// line of any length costs about twice its size while it is joined, then once.
class LineSplitter {
public:
    // Returns false when no further line is wanted.
    using Visitor = std::function<bool(std::string_view line)>;

    explicit LineSplitter(Visitor visit, std::uint64_t skip = 0) : visit_(std::move(visit)), skip_(skip) {}

    // False once no more text is wanted: the visitor said so, or a NUL ended the text.
    bool feed(std::string_view piece);
    // The end of the text: a last line without a line end is still a line.
    void finish();

    // The lines found so far, counted or handed on.
    std::int64_t lines() const { return lines_; }
    // A NUL byte ended the text before its end.
    bool endedAtNul() const { return endedAtNul_; }
    // The visitor said no more.
    bool stopped() const { return stopped_; }
    // After that: the line it was handed last, handed over whole, with no further copy
    // of a joined line.
    std::string takeStoppedLine() { return std::move(joined_); }

private:
    bool takeLine(std::string_view rest);

    Visitor visit_;
    std::uint64_t skip_;
    std::int64_t lines_ = 0;
    bool inLine_ = false;             // a line begun in an earlier piece goes on
    std::vector<std::string> pieces_; // its start, piece by piece, when it is to be handed on
    std::string joined_;              // a line that spanned pieces; the stopped line
    bool afterCr_ = false;            // the last piece ended with a CR: an LF first belongs to it
    bool done_ = false;
    bool endedAtNul_ = false;
    bool stopped_ = false;
};

// Feeds a file through the splitter once from start to end through a small buffer, until
// the splitter wants no more; nothing of the file is kept. False when the file cannot be
// opened or read.
bool readLines(std::string_view cp932Path, LineSplitter &splitter);

// Reads a whole file and splits it as splitLines does. A file that cannot be opened or
// read raises FileOpenError with the path as given.
std::vector<std::string> loadLines(std::string_view cp932Path);

// Reads an open file whole, but never more than one byte past `limit` (more than the
// limit tells the caller the file is too large). False when it cannot be read.
bool readWholeFile(const FileDescriptor &file, std::string &bytes, std::uint64_t limit = UINT64_MAX);

// Reads a whole learner's file as bytes; false when it cannot be opened or read, is no
// regular file, or holds more than `limit` bytes. A file whose size is past the limit is
// refused before anything of it is read.
bool readWholeFile(std::string_view cp932Path, std::string &bytes, std::uint64_t limit = UINT64_MAX);

// Appends the line and CR LF to a learner's file, creating the file (not its folder), in
// one write. The line is added whole or the file is left as it was: false when the file
// cannot be opened, when another program keeps it locked for longer than lockPatience
// (nothing is written then), or when the write fails (a full disk, say), after cutting
// off what the write added (never a line another program appended after it). Other
// appends of the program wait while one is under way. When the file does not end with a line end, one is written first,
// so the line starts a line of its own and the last one is left as it was.
bool appendLine(std::string_view cp932Path, std::string_view line);

} // namespace fudemaru
