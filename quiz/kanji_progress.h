#pragma once

#include "data/card.h"
#include "data/history.h"
#include "data/joyo_kanji.h"
#include "data/word.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace fudemaru {

// A kanji counts as known when the mean chance of recall of its words is at least this.
inline constexpr double knownRecall = 0.9;

// A jōyō kanji with the words asked so far that hold it.
struct KanjiCell {
    const JoyoKanji *kanji = nullptr;
    std::vector<std::size_t> words; // indices into KanjiGrid::words
    double recall = 0;              // the mean chance of recall of those words; 0 without any

    bool asked() const { return !words.empty(); }
    bool known() const { return asked() && recall >= knownRecall; }
};

// How many kanji of a grade there are, have been asked and are known.
struct GradeCounts {
    int grade = 0; // 1 to 6, or secondaryGrade
    int kanji = 0;
    int seen = 0;
    int known = 0;
};

// Every jōyō kanji with what the learner knows of it.
struct KanjiGrid {
    std::vector<std::pair<Word, CardState>> words; // every word asked, of both lists
    std::vector<KanjiCell> cells;                  // in the order of joyoKanji()
    std::vector<GradeCounts> grades;               // 1 to 6, then secondaryGrade
    int seen = 0;
    int known = 0;
};

// The grid of the cards of both lists at nowSeconds. A word counts for each jōyō kanji
// of its headword, once however often the kanji is in it.
KanjiGrid kanjiGrid(std::vector<std::pair<Word, CardState>> cards, std::int64_t nowSeconds);

// A word of a cell with its latest answers.
struct CellWord {
    Word word;
    CardState card;
    std::vector<ReviewVerdict> lastAnswers; // at most cellAnswers, the newest first
};
inline constexpr std::size_t cellAnswers = 5;

// The words of a cell, the weakest first, with their latest answers from the history.
std::vector<CellWord> cellWords(const KanjiGrid &grid, const KanjiCell &cell, HistoryFile &history,
                                std::int64_t nowSeconds);

} // namespace fudemaru
