#pragma once

// Builds the shipped word lists: turns the curated UTF-8 tables into the Shift-JIS,
// CR LF files the drill reads, computing each compound's stroke code from the
// kanjidraw stroke data.

#include "handwriting/reference_strokes.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fudemaru::dictgen {

class EdictWords;
class SkkDictionary;

// One stroke of the stroke data: press and release points in a 0..255 box, y down.
struct Stroke {
    int x1;
    int y1;
    int x2;
    int y2;
};

// Each kanji's strokes in writing order.
using StrokeTable = std::unordered_map<char32_t, std::vector<Stroke>>;

// Reads kanjidraw's data.json: an object keyed by stroke count ("1", "2", ...), each an
// object mapping a one-character key to its list of [x1, y1, x2, y2] strokes.
// Throws std::runtime_error when the document does not have that shape.
StrokeTable parseStrokeData(std::string_view json);

inline constexpr int kPadWidth = padWidth;
inline constexpr int kPadHeight = padHeight;
inline constexpr int kDataBox = 255;
inline constexpr double kSnapDegrees = 8.0;

// Side of the square cell each kanji gets when n kanji are laid out left to right on
// the pad: min(97, 297 / n), the real quotient (74.25 for four kanji), so the compound
// fills the pad's width without cells being squeezed to whole pixels twice.
double cellSide(int kanjiCount);

// A stroke's movement on the pad in whole pixels.
struct Movement {
    int dx;
    int dy;
    bool operator==(const Movement &) const = default;
};

// The stroke's movement scaled from the data box to a cell of the given side, each
// component rounded to whole pixels with halves away from zero.
Movement scaledMovement(const Stroke &stroke, double side);

// scaledMovement() with the 8° rule applied: a stroke whose direction in the data lies
// within 8° of horizontal is drawn level (vertical movement zeroed), one within 8° of
// vertical is drawn upright (horizontal movement zeroed). The angle is taken from the
// unrounded data so rounding a short stroke cannot tip it across the cut.
Movement padMovement(const Stroke &stroke, double side);

// The stroke code of a headword: one pair per stroke, kanji after kanji. Empty when a
// character has no stroke data.
std::optional<std::string> strokeCode(std::u32string_view headword, const StrokeTable &table);

// The pairs of one kanji in a compound of kanjiCount kanji, from the reference strokes the
// program ships, which hold the stroke data's points as they are: a compound's code is
// its kanji's pairs in turn, the same as strokeCode() gives for every kanji the file has.
std::string strokeCode(const ReferenceKanji &kanji, std::size_t kanjiCount);

// The reference-strokes file the program judges drawings with: every kanji of the data
// that Shift-JIS holds in two bytes, with its strokes' press and release points, in code
// point order. Throws std::runtime_error for a point outside the 0..255 box.
std::string buildReferenceStrokeFile(const StrokeTable &table);

// The grade table the program picks words by grade with (data/kanji_grades.h): every kanji
// KANJIDIC gives a primary-school grade (1 to 6), with that grade; the rest are secondary
// by default and left out. Takes parseKanjidicGrades() output.
std::string buildKanjiGradeFile(const std::map<char32_t, int> &kanjidicGrades);

// One row of a curated table: headword, reading and, for idioms, the meaning (UTF-8).
struct SourceRow {
    int line = 0;
    std::string headword;
    std::string reading;
    std::string meaning;
};

// Parses a tab-separated table: headword TAB reading [TAB meaning]. Blank lines and lines
// starting with '#' are skipped. Throws std::runtime_error naming the line when a row has
// the wrong number of fields, "=" in the headword, "*" in the reading, or an empty field.
std::vector<SourceRow> parseSourceTable(std::string_view utf8, bool withMeaning);

// Headwords refused after review, each with its reason: rows "HEADWORD TAB REASON" (UTF-8),
// blank lines and lines starting with '#' skipped. Throws std::runtime_error naming the
// line when a row is not of that form or names a headword twice.
std::map<std::string, std::string> parseRefusedTable(std::string_view utf8);

// A row the generator will not ship, and why.
struct Refusal {
    std::string headword;
    std::string reason;
};

// The rows to refuse: those the reviewed table names, and those with a second reading in
// common use, since a typed reading must match the one the list gives. EDICT's mark "(P)"
// is the only sign of how common a reading is that EDICT and SKK-JISYO.L carry, so a
// second reading counts as common when EDICT marks it common; and, when EDICT marks none
// of the headword's readings common, when EDICT gives it with no tag of rare use and
// SKK-JISYO.L lists the headword as a candidate of it: nothing then shows the listed
// reading to be the usual one.
std::vector<Refusal> refusals(const std::vector<SourceRow> &rows, const EdictWords &edict, const SkkDictionary &skk,
                              const std::map<std::string, std::string> &reviewed);

// How many of the idiom's characters its meaning holds, in any order: each character of
// the idiom counts as often as both hold it, 々 read as the character before it. Asked
// from its meaning, an idiom whose meaning holds two of them is half given away.
std::size_t idiomCharactersInMeaning(std::u32string_view idiom, std::u32string_view meaning);

// The compound list as the drill reads it: HEADWORD=READING*CODE lines in CP932, each
// ending CR LF, in table order. Rows with a character missing from the stroke data are
// left out and their headwords appended to *skipped. Throws cp932::EncodeError when a
// row has a character CP932 cannot hold.
std::string buildCompoundFile(const std::vector<SourceRow> &rows, const StrokeTable &table,
                              std::vector<std::string> *skipped = nullptr);

// The idiom list: IDIOM=READING*MEANING lines in CP932, each ending CR LF.
std::string buildIdiomFile(const std::vector<SourceRow> &rows);

// UTF-8 text to code points (invalid sequences become U+FFFD).
std::u32string toCodePoints(std::string_view utf8);

// Whether the text is well-formed UTF-8 (no overlong forms, surrogates or code points
// past U+10FFFF).
bool isUtf8(std::string_view text);

// One code point in UTF-8.
std::string toUtf8(char32_t character);

} // namespace fudemaru::dictgen
