#include "handwriting/reference_strokes.h"

#include "handwriting/look_alikes.h"
#include "platform/checked_table.h"
#include "platform/cp932.h"
#include "platform/text_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

namespace fudemaru {

namespace {

constexpr std::string_view magic = "FDMRSTK1";

// Records of a kanji's two bytes, its stroke count and 255 strokes of four bytes: about
// 15 MB in all, where the file the program ships is a few hundred kB.

std::uint16_t key(unsigned char lead, unsigned char trail)
{
    return static_cast<std::uint16_t>((lead << 8) | trail);
}

} // namespace

double compoundCellSide(std::size_t kanjiCount)
{
    return std::min<double>(padHeight, static_cast<double>(padWidth) / static_cast<double>(kanjiCount));
}

std::string ReferenceStrokes::encode(const std::vector<Entry> &kanji)
{
    std::string records;
    std::unordered_set<std::string> seen;
    for (const auto &[character, strokes] : kanji) {
        if (character.size() != 2 || !cp932::isLeadByte(static_cast<unsigned char>(character[0])))
            throw std::invalid_argument("a kanji of the reference strokes is not two Shift-JIS bytes");
        if (!seen.insert(character).second)
            throw std::invalid_argument("a kanji is given twice in the reference strokes");
        if (strokes.empty() || strokes.size() > 255)
            throw std::invalid_argument("a kanji of the reference strokes has no strokes or more than 255");
        records += character;
        records += static_cast<char>(strokes.size());
        for (const ReferenceStroke &s : strokes)
            for (const std::uint8_t v : {s.x1, s.y1, s.x2, s.y2})
                records += static_cast<char>(v);
    }
    return checked_table::frame(magic, static_cast<std::uint32_t>(kanji.size()), records);
}

std::optional<ReferenceStrokes> ReferenceStrokes::decode(std::string_view bytes)
{
    const auto body = checked_table::open(bytes, magic);
    if (!body)
        return std::nullopt;
    // Named one by one: the lambda below reads them, and clang 14 cannot capture a
    // structured binding.
    const std::uint32_t count = body->count;
    const std::string_view records = body->records;
    ReferenceStrokes table;
    std::size_t at = 0;
    for (std::uint32_t k = 0; k < count; ++k) {
        if (records.size() - at < 3)
            return std::nullopt;
        const auto lead = static_cast<unsigned char>(records[at]), trail = static_cast<unsigned char>(records[at + 1]);
        const auto strokes = static_cast<unsigned char>(records[at + 2]);
        at += 3;
        if (!cp932::isLeadByte(lead) || strokes == 0 || records.size() - at < 4u * strokes)
            return std::nullopt;
        const Place place{static_cast<std::uint32_t>(table.strokes_.size()), strokes};
        if (!table.index_.emplace(key(lead, trail), place).second)
            return std::nullopt;
        table.byCount_[strokes].push_back(key(lead, trail));
        for (unsigned s = 0; s < strokes; ++s, at += 4) {
            const auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(records[at + i]); };
            table.strokes_.push_back({b(0), b(1), b(2), b(3)});
        }
    }
    if (at != records.size())
        return std::nullopt;
    return table;
}

std::optional<CompoundStrokes> ReferenceStrokes::compound(std::string_view headword) const
{
    CompoundStrokes compound;
    for (std::size_t i = 0; i < headword.size(); i += 2) {
        const std::optional<ReferenceKanji> found = find(headword.substr(i, 2));
        if (!found)
            return std::nullopt;
        compound.push_back(*found);
    }
    if (compound.empty())
        return std::nullopt;
    return compound;
}

std::optional<ReferenceKanji> ReferenceStrokes::find(std::string_view character) const
{
    if (character.size() != 2 || !cp932::isLeadByte(static_cast<unsigned char>(character[0])))
        return std::nullopt;
    const auto found = index_.find(key(static_cast<unsigned char>(character[0]), static_cast<unsigned char>(character[1])));
    if (found == index_.end())
        return std::nullopt;
    return kanji(found->first, found->second);
}

ReferenceKanji ReferenceStrokes::kanji(std::uint16_t key, Place place) const
{
    return {{static_cast<char>(key >> 8), static_cast<char>(key & 0xFF)},
            std::span<const ReferenceStroke>(strokes_.data() + place.first, place.count)};
}

const std::vector<ReferenceKanji> &ReferenceStrokes::lookAlikes(const ReferenceKanji &asked) const
{
    const std::uint16_t askedKey = key(static_cast<unsigned char>(asked.bytes[0]), static_cast<unsigned char>(asked.bytes[1]));
    const auto known = lookAlikes_.find(askedKey);
    if (known != lookAlikes_.end())
        return known->second;
    std::vector<ReferenceKanji> found;
    const auto same = byCount_.find(static_cast<std::uint32_t>(asked.size()));
    if (same != byCount_.end())
        for (const std::uint16_t other : same->second) {
            if (other == askedKey)
                continue;
            const ReferenceKanji candidate = kanji(other, index_.at(other));
            if (looksAlike(asked.strokes, candidate.strokes))
                found.push_back(candidate);
        }
    return lookAlikes_.emplace(askedKey, std::move(found)).first->second;
}

std::size_t strokeCount(const CompoundStrokes &compound)
{
    std::size_t count = 0;
    for (const ReferenceKanji &kanji : compound)
        count += kanji.size();
    return count;
}

std::vector<StrokePath> padLayout(const CompoundStrokes &compound)
{
    const double side = compoundCellSide(compound.size());
    const double top = (padHeight - side) / 2;
    std::vector<StrokePath> strokes;
    for (std::size_t k = 0; k < compound.size(); ++k) {
        const auto at = [&](int x, int y) {
            return PadPoint{static_cast<std::int32_t>(std::lround(side * (static_cast<double>(k) + x / double(referenceBox)))),
                            static_cast<std::int32_t>(std::lround(top + side * y / referenceBox))};
        };
        for (const ReferenceStroke &s : compound[k].strokes)
            strokes.push_back({at(s.x1, s.y1), at(s.x2, s.y2)});
    }
    return strokes;
}

} // namespace fudemaru
