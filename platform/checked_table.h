#pragma once

#include "platform/cp932.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The frame of a binary table of the program's own, which makes any damage to it evident:
// an eight-byte magic naming the table and its version, the number of records and an
// FNV-1a hash of the records (both 32-bit, little-endian), then the records.
namespace fudemaru::checked_table {

inline constexpr std::size_t headerSize = 16;

// The size of the largest file a table keyed by kanji can be whose records are at most
// `largestRecord` bytes: one record for every key its reader takes, two bytes whose first
// is a Shift-JIS lead byte (60 of them) and whose second is any byte. A larger file would
// hold a key twice or one its reader refuses: it is damaged, whatever it holds.
constexpr std::uint64_t largestKanjiTable(std::uint64_t largestRecord)
{
    std::uint64_t leadBytes = 0;
    for (int byte = 0; byte < 256; ++byte)
        leadBytes += cp932::isLeadByte(static_cast<unsigned char>(byte)) ? 1 : 0;
    return headerSize + leadBytes * 256 * largestRecord;
}

// The file: the header for the records, then the records. The magic is eight bytes.
std::string frame(std::string_view magic, std::uint32_t count, std::string_view records);

// What the header says and the records after it.
struct Body {
    std::uint32_t count;
    std::string_view records;
};

// The count and the records when the bytes start with the magic and the records hash as
// the header says; nothing otherwise. Whether the count fits the records is the table's
// own check.
std::optional<Body> open(std::string_view bytes, std::string_view magic);

} // namespace fudemaru::checked_table
