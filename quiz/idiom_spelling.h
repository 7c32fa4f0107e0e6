#pragma once

// The spellings of a four-character idiom that count as the same answer. An input method
// may offer an idiom with 々 or with the kanji written twice (是々非々, 是是非非), with the
// jōyō kanji of the official rewriting list or the older kanji it replaces (一獲千金,
// 一攫千金), or in a second spelling that dictionaries give as standard beside the one the
// word list uses (岡目八目, 傍目八目); either is correct Japanese, so either is taken.

#include <span>
#include <string>
#include <string_view>

namespace fudemaru {

// Where a pair of spellings comes from.
enum class SpellingSource {
    // 「同音の漢字による書きかえ」 (国語審議会, 1956): the other spelling is the older one the
    // list replaces, and not standard.
    RewritingList,
    // EDICT gives both spellings as headwords of the idiom, neither tagged as an irregular
    // or outdated writing: both are standard, and the word list uses one.
    Edict,
};

// One pair: the other spelling and the one the word lists use (UTF-8). A pair of the
// rewriting list is a word inside idioms (波瀾, 波乱); a dictionary's pair a whole idiom.
struct IdiomSpelling {
    std::string_view other;
    std::string_view usual;
    SpellingSource source;
};

// The pairs that the idioms of the word lists need, each with its source.
std::span<const IdiomSpelling> idiomSpellings();

// The idiom with every 々 written out as the kanji it repeats and every other spelling of
// the pairs replaced by the usual one (UTF-8 in, UTF-8 out): two spellings of one idiom
// give the same text.
std::string idiomSpellingKey(std::string_view utf8);

// Whether an idiom (UTF-8) is in its standard spelling: none of the rewriting list's
// older spellings, and 々 wherever a kanji follows itself.
bool isStandardIdiomSpelling(std::string_view utf8);

// Whether a typed idiom is the expected one (both Shift-JIS bytes): the same bytes, or the
// same idiom in its other spelling. Bytes that are not Shift-JIS text match only exactly.
bool sameIdiom(std::string_view typed, std::string_view expected);

} // namespace fudemaru
