#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fudemaru::cp932 {

// A character that Shift-JIS (code page 932) cannot hold, or input that is not UTF-8.
// position() is the index of the offending character, counted in characters from 0.
class EncodeError : public std::runtime_error {
public:
    EncodeError(std::size_t position, char32_t character);
    std::size_t position() const { return position_; }
    char32_t character() const { return character_; }

private:
    std::size_t position_;
    char32_t character_;
};

// Whether a byte starts a two-byte Shift-JIS character (81–9F, E0–FC).
constexpr bool isLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// The number of characters of CP932 bytes: a lead byte and the byte after it are one.
constexpr std::size_t characterCount(std::string_view bytes)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i, ++count)
        if (isLeadByte(static_cast<unsigned char>(bytes[i])))
            ++i;
    return count;
}

// UTF-8 text to CP932 bytes. Throws EncodeError at the first character with no CP932
// form; nothing is ever replaced by '?'.
std::string fromUtf8(std::string_view utf8);

// CP932 bytes to UTF-8 text. A byte sequence that is not valid CP932 becomes U+FFFD,
// one per offending byte, and decoding goes on; it never fails.
std::string toUtf8(std::string_view bytes);

// Where the first byte of CP932 bytes stands that starts no CP932 character (as toUtf8
// would replace it), walking the text a character at a time; npos when every byte
// decodes. Nothing of the text is kept, so it suits a text of any size.
std::size_t firstInvalid(std::string_view bytes);

} // namespace fudemaru::cp932
