#include "platform/library_error.h"

#include "platform/cp932.h"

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

// The library's own message when the file is as it was; a line more when it may hold the
// new text after all, which the bare message would deny.
FileWriteError::FileWriteError(std::string_view path, File file)
    : LibraryError("Unable to write to " + std::string(path)
                   + (file == File::AsItWas
                          ? std::string()
                          : "\n" + cp932::fromUtf8("ファイルには新しい設定が入ったかもしれませんが、ディスクに残ったかは確かめられませんでした。")))
{
}

FileTooLargeError::FileTooLargeError(std::string_view path, std::uint64_t limit)
    : LibraryError(cp932::fromUtf8("設定ファイルが " + std::to_string(limit >> 20)
                                   + " MB を超えているため、壊れているものとみなしました。読み込みも書き込みもしません。\n")
                   + std::string(path))
{
}

} // namespace fudemaru
