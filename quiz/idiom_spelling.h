#pragma once

// The spellings of a four-character idiom that count as the same answer. An input method
// may offer an idiom with 々 or with the kanji written twice (是々非々, 是是非非), and
// with the jōyō kanji of the official rewriting list or the older kanji it replaces
// (一獲千金, 一攫千金); either is correct Japanese, so either is taken.

#include <span>
#include <string>
#include <string_view>

namespace fudemaru {

// One entry of the rewriting list: the older spelling and the one that replaces it (UTF-8).
struct IdiomRewriting {
    std::string_view older;
    std::string_view standard;
};

// The entries of 「同音の漢字による書きかえ」 (国語審議会, 1956) that the idioms of the word
// lists contain.
std::span<const IdiomRewriting> idiomRewritings();

// The idiom with every 々 written out as the kanji it repeats and every older spelling of
// the rewriting list replaced by its standard one (UTF-8 in, UTF-8 out): two spellings of
// one idiom give the same text.
std::string idiomSpellingKey(std::string_view utf8);

// Whether an idiom (UTF-8) is in its standard spelling: none of the list's older
// spellings, and 々 wherever a kanji follows itself.
bool isStandardIdiomSpelling(std::string_view utf8);

// Whether a typed idiom is the expected one (both Shift-JIS bytes): the same bytes, or the
// same idiom in its other spelling. Bytes that are not Shift-JIS text match only exactly.
bool sameIdiom(std::string_view typed, std::string_view expected);

} // namespace fudemaru
