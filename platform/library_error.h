#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fudemaru {

// The errors the program reports through its exception display. Messages are
// Shift-JIS (CP932) bytes, since they may carry a path or a value read from a file.
class LibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Cannot open file %s": a file that could not be opened for reading.
class FileOpenError : public LibraryError {
public:
    explicit FileOpenError(std::string_view path);
};

// "List index out of bounds (%d)".
class ListIndexError : public LibraryError {
public:
    explicit ListIndexError(std::int64_t index);
};

// "'%s' is not a valid integer value".
class IntegerConversionError : public LibraryError {
public:
    explicit IntegerConversionError(std::string_view text);
};

// "Unable to write to %s", and a line telling whether the file was left as it was or may
// hold the new text.
class FileWriteError : public LibraryError {
public:
    enum class File { AsItWas, MayHoldTheNewText };
    FileWriteError(std::string_view path, File file);
};

// A settings file too large to be anything but damaged: it is neither read nor written.
class FileTooLargeError : public LibraryError {
public:
    FileTooLargeError(std::string_view path, std::uint64_t limit);
};

} // namespace fudemaru
