#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

// A word as its parts lie in an entry line, without copies: for looking a word up.
struct WordView {
    WordList list = WordList::Compounds;
    std::string_view headword;
    std::string_view reading;
};

// Hashing and comparing words and views alike, so that a table of words is searched by a
// view without making a word.
struct WordHash {
    using is_transparent = void;
    std::size_t operator()(const WordView &w) const
    {
        const std::size_t h = std::hash<std::string_view>{}(w.headword);
        return (h * 31 + std::hash<std::string_view>{}(w.reading)) * 2 + static_cast<std::size_t>(w.list);
    }
    std::size_t operator()(const Word &w) const { return (*this)(WordView{w.list, w.headword, w.reading}); }
};
struct WordEqual {
    using is_transparent = void;
    static WordView view(const Word &w) { return {w.list, w.headword, w.reading}; }
    static WordView view(const WordView &w) { return w; }
    template <typename A, typename B>
    bool operator()(const A &a, const B &b) const
    {
        const WordView x = view(a), y = view(b);
        return x.list == y.list && x.headword == y.headword && x.reading == y.reading;
    }
};

} // namespace fudemaru
