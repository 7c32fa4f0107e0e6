#include "platform/checked_table.h"

namespace fudemaru::checked_table {

namespace {

std::uint32_t fnv1a(std::string_view bytes)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

void putWord(std::string &out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t word(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

} // namespace

std::string frame(std::string_view magic, std::uint32_t count, std::string_view records)
{
    std::string out(magic);
    putWord(out, count);
    putWord(out, fnv1a(records));
    out += records;
    return out;
}

std::optional<Body> open(std::string_view bytes, std::string_view magic)
{
    if (bytes.size() < headerSize || bytes.substr(0, magic.size()) != magic)
        return std::nullopt;
    const std::string_view records = bytes.substr(headerSize);
    if (fnv1a(records) != word(bytes, 12))
        return std::nullopt;
    return Body{word(bytes, 8), records};
}

} // namespace fudemaru::checked_table
