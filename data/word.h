#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace fudemaru {

// The two word lists of the program folder.
enum class WordList : std::int32_t {
    Compounds = 0, // dictionary/jyukugo.txt
    Idioms = 1,    // dictionary/yoji.txt
};

// How a word is asked.
enum class QuestionType : std::int32_t {
    Reading = 0, // its reading typed, the word shown
    Writing = 1, // the compound drawn, its reading shown
    Meaning = 2, // the idiom typed, its meaning shown
};

// A word the learner is asked about: its list, its headword and its reading, both
// Shift-JIS as the list holds them. The history and the choice of questions know a word
// by this alone.
struct Word {
    WordList list = WordList::Compounds;
    std::string headword;
    std::string reading;

    auto operator<=>(const Word &) const = default;
};

} // namespace fudemaru
