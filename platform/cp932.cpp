#include "platform/cp932.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iconv.h>

namespace fudemaru::cp932 {

namespace {

// Owns one iconv conversion descriptor.
class Converter {
public:
    Converter(const char *to, const char *from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts as much as it can; returns false at an invalid or unconvertible sequence,
    // leaving in/inLeft at that sequence.
    bool convert(char *&in, std::size_t &inLeft, std::string &out)
    {
        char buffer[4096];
        while (inLeft > 0) {
            char *outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG)
                return false;
        }
        return true;
    }

private:
    iconv_t cd_;
};

// Length of the UTF-8 sequence that starts with byte b, or 0 when b cannot start one.
std::size_t utf8Length(unsigned char b)
{
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}

char32_t decodeAt(std::string_view utf8, std::size_t offset)
{
    const auto b = static_cast<unsigned char>(utf8[offset]);
    const std::size_t n = utf8Length(b);
    if (n == 0 || offset + n > utf8.size())
        return b;
    char32_t c = n == 1 ? b : (b & (0xFF >> (n + 1)));
    for (std::size_t i = 1; i < n; ++i)
        c = (c << 6) | (static_cast<unsigned char>(utf8[offset + i]) & 0x3F);
    return c;
}

std::size_t characterIndex(std::string_view utf8, std::size_t byteOffset)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < byteOffset; ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80)
            ++count;
    return count;
}

// Text of ASCII characters only, which UTF-8 and CP932 write alike: it needs no
// converter (and a short-lived tool loads none).
bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string describe(std::size_t position, char32_t character)
{
    char text[80];
    std::snprintf(text, sizeof text, "character U+%04X at position %zu has no Shift-JIS form",
                  static_cast<unsigned>(character), position);
    return text;
}

} // namespace

EncodeError::EncodeError(std::size_t position, char32_t character)
    : std::runtime_error(describe(position, character)), position_(position), character_(character)
{
}

std::string fromUtf8(std::string_view utf8)
{
    if (isAscii(utf8))
        return std::string(utf8);
    Converter converter("CP932", "UTF-8");
    std::string buffer(utf8);
    char *in = buffer.data();
    std::size_t inLeft = buffer.size();
    std::string out;
    out.reserve(buffer.size());
    if (!converter.convert(in, inLeft, out)) {
        const auto offset = static_cast<std::size_t>(in - buffer.data());
        throw EncodeError(characterIndex(utf8, offset), decodeAt(utf8, offset));
    }
    return out;
}

std::string toUtf8(std::string_view bytes)
{
    static constexpr char replacement[] = "\xEF\xBF\xBD";
    if (isAscii(bytes))
        return std::string(bytes);
    Converter converter("UTF-8", "CP932");
    std::string buffer(bytes);
    char *in = buffer.data();
    std::size_t inLeft = buffer.size();
    std::string out;
    out.reserve(buffer.size() * 3 / 2);
    while (!converter.convert(in, inLeft, out)) {
        out += replacement;
        ++in;
        --inLeft;
    }
    return out;
}

} // namespace fudemaru::cp932
