#pragma once

#include "handwriting/stroke_code.h"
#include "platform/checked_table.h"
#include "platform/table_file.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fudemaru {

// One stroke of a kanji as its model hand writes it: press and release points in a box of
// 0..255 on each axis, y down.
struct ReferenceStroke {
    std::uint8_t x1;
    std::uint8_t y1;
    std::uint8_t x2;
    std::uint8_t y2;
    bool operator==(const ReferenceStroke &) const = default;
};

inline constexpr int referenceBox = 255;

// The main pad's size in pixels.
inline constexpr int padWidth = 297;
inline constexpr int padHeight = 97;

// The side of the square cell each kanji of a compound of n kanji (n >= 1) gets when the
// compound is laid out left to right on the main pad, as the stored codes assume:
// min(97, 297 / n), the real quotient.
double compoundCellSide(std::size_t kanjiCount);

// One kanji of the file: its two Shift-JIS bytes and its strokes in writing order.
struct ReferenceKanji {
    char bytes[2];
    std::span<const ReferenceStroke> strokes;

    std::string_view character() const { return {bytes, 2}; }
    std::size_t size() const { return strokes.size(); }
};

// The strokes of a compound, kanji by kanji in writing order.
using CompoundStrokes = std::vector<ReferenceKanji>;

// The number of strokes of a compound.
std::size_t strokeCount(const CompoundStrokes &compound);

// Each reference stroke of a compound from press to release, laid out on the main pad as
// the stored codes assume: kanji i in the square cell i from the pad's left edge
// (compoundCellSide), the cells centred vertically.
std::vector<StrokePath> padLayout(const CompoundStrokes &compound);

// The reference-strokes file: each kanji (its two Shift-JIS bytes) with its strokes. The
// file is "FDMRSTK1", the number of kanji and an FNV-1a hash of the records (both 32-bit,
// little-endian), then one record per kanji: its two bytes, its stroke count (1..255) and
// four bytes per stroke. Anything else, and any change to a record, makes it damaged.
class ReferenceStrokes {
public:
    using Entry = std::pair<std::string, std::vector<ReferenceStroke>>;

    // The file's bytes for the kanji given; throws std::invalid_argument for a kanji that
    // is not two bytes, one given twice, or a stroke count outside 1..255.
    static std::string encode(const std::vector<Entry> &kanji);
    // Nothing when the bytes are not a whole, undamaged file.
    static std::optional<ReferenceStrokes> decode(std::string_view bytes);

    // The strokes of each kanji of a Shift-JIS headword; nothing when one of its
    // characters has none (a kana, a mark, a kanji the file lacks, a stray byte).
    std::optional<CompoundStrokes> compound(std::string_view headword) const;

    // The strokes of one kanji, given as its two Shift-JIS bytes; nothing when the file
    // lacks it or the bytes are no two-byte character.
    std::optional<ReferenceKanji> find(std::string_view character) const;

    std::size_t kanjiCount() const { return index_.size(); }

    // The kanji of the file with as many strokes as this one that look like it
    // (looksAlike), found when first asked for and kept.
    const std::vector<ReferenceKanji> &lookAlikes(const ReferenceKanji &kanji) const;

private:
    struct Place {
        std::uint32_t first;
        std::uint32_t count;
    };
    std::vector<ReferenceStroke> strokes_;
    // Two bytes of a kanji, as one number, to its strokes within strokes_.
    std::unordered_map<std::uint16_t, Place> index_;
    // Kanji (as index_'s keys) by stroke count.
    std::unordered_map<std::uint32_t, std::vector<std::uint16_t>> byCount_;
    mutable std::unordered_map<std::uint16_t, std::vector<ReferenceKanji>> lookAlikes_;

    ReferenceKanji kanji(std::uint16_t key, Place place) const;
};

// The reference-strokes file of a program folder (255 strokes for every kanji at most:
// about 15 MB; anything larger is not read).
inline constexpr std::uint64_t largestReferenceStrokeFile = checked_table::largestKanjiTable(3 + 255 * 4);
using ReferenceStrokeFile = TableFile<ReferenceStrokes, largestReferenceStrokeFile>;

} // namespace fudemaru
