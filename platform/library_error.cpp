#include "platform/library_error.h"

namespace fudemaru {

FileOpenError::FileOpenError(std::string_view path)
    : LibraryError("Cannot open file " + std::string(path))
{
}

ListIndexError::ListIndexError(std::int64_t index)
    : LibraryError("List index out of bounds (" + std::to_string(index) + ")")
{
}

IntegerConversionError::IntegerConversionError(std::string_view text)
    : LibraryError("'" + std::string(text) + "' is not a valid integer value")
{
}

FileWriteError::FileWriteError(std::string_view path)
    : LibraryError("Unable to write to " + std::string(path))
{
}

} // namespace fudemaru
