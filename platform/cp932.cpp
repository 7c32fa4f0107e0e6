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
    // growth: the most bytes of output one byte of input can give.
    Converter(const char *to, const char *from, std::size_t growth) : cd_(iconv_open(to, from)), growth_(growth)
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts as much as it can, handing each piece of output to `take`; returns false
    // at an invalid, incomplete or unconvertible sequence, leaving in/inLeft at it.
    template <typename Take>
    bool convert(const char *&in, std::size_t &inLeft, Take take)
    {
        // Both codes are stateless: this only clears what an earlier failure left.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[1 << 16];
        while (inLeft > 0) {
            // As much input at a time as the buffer holds the output of at the most, so
            // that the output always fits. (The library starts a conversion whose output
            // fills up over again, at a cost.)
            std::size_t piece = std::min(inLeft, sizeof buffer / growth_);
            const std::size_t pieceSize = piece;
            char *outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            // iconv's input is not const in its declaration, but it never writes to it.
            char *input = const_cast<char *>(in);
            const std::size_t rc = iconv(cd_, &input, &piece, &outPtr, &outLeft);
            in = input;
            inLeft -= pieceSize - piece;
            take(std::string_view(buffer, static_cast<std::size_t>(outPtr - buffer)));
            // A character cut off by the end of the piece goes on in the next one.
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG && !(errno == EINVAL && piece < inLeft))
                return false;
        }
        return true;
    }

    bool convert(const char *&in, std::size_t &inLeft, std::string &out)
    {
        return convert(in, inLeft, [&out](std::string_view piece) { out.append(piece); });
    }

private:
    iconv_t cd_;
    std::size_t growth_;
};

// One converter each way for each thread, opened when first needed: opening one costs
// more than converting a line.
Converter &toCp932()
{
    // A character of UTF-8 is never shorter than its Shift-JIS form.
    thread_local Converter converter("CP932", "UTF-8", 1);
    return converter;
}

Converter &fromCp932()
{
    // A half-width katakana takes one byte, and three in UTF-8.
    thread_local Converter converter("UTF-8", "CP932", 3);
    return converter;
}

// Decodes to the library's own form of characters, one step with no output to write
// (UTF-8 would be a second), for checking that a text decodes.
Converter &cp932Checker()
{
    thread_local Converter converter("WCHAR_T", "CP932", sizeof(wchar_t));
    return converter;
}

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
    const char *in = utf8.data();
    std::size_t inLeft = utf8.size();
    std::string out;
    out.reserve(utf8.size());
    if (!toCp932().convert(in, inLeft, out)) {
        const auto offset = static_cast<std::size_t>(in - utf8.data());
        throw EncodeError(characterIndex(utf8, offset), decodeAt(utf8, offset));
    }
    return out;
}

std::string toUtf8(std::string_view bytes)
{
    static constexpr char replacement[] = "\xEF\xBF\xBD";
    if (isAscii(bytes))
        return std::string(bytes);
    const char *in = bytes.data();
    std::size_t inLeft = bytes.size();
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    Converter &converter = fromCp932();
    while (!converter.convert(in, inLeft, out)) {
        out += replacement;
        ++in;
        --inLeft;
    }
    return out;
}

std::size_t firstInvalid(std::string_view bytes)
{
    const char *in = bytes.data();
    std::size_t inLeft = bytes.size();
    if (cp932Checker().convert(in, inLeft, [](std::string_view) {}))
        return std::string_view::npos;
    return static_cast<std::size_t>(in - bytes.data());
}

} // namespace fudemaru::cp932
