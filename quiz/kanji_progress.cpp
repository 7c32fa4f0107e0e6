#include "quiz/kanji_progress.h"

#include "data/kanji_grades.h"
#include "platform/cp932.h"
#include "quiz/fsrs.h"

#include <algorithm>
#include <unordered_map>

namespace fudemaru {

namespace {

// The two bytes of a character as one number.
std::size_t codeOf(unsigned char lead, unsigned char trail)
{
    return static_cast<std::size_t>(lead) << 8 | trail;
}

// Calls f with the code of each two-byte character of the headword.
template <typename F>
void eachDoubleByte(std::string_view headword, F f)
{
    for (std::size_t i = 0; i < headword.size();) {
        const auto lead = static_cast<unsigned char>(headword[i]);
        if (!cp932::isLeadByte(lead) || i + 1 == headword.size()) {
            ++i;
            continue;
        }
        f(codeOf(lead, static_cast<unsigned char>(headword[i + 1])));
        i += 2;
    }
}

std::size_t codeOf(std::string_view kanji)
{
    return codeOf(static_cast<unsigned char>(kanji[0]), static_cast<unsigned char>(kanji[1]));
}

} // namespace

KanjiGrid kanjiGrid(std::vector<std::pair<Word, CardState>> cards, std::int64_t nowSeconds)
{
    KanjiGrid grid;
    grid.words = std::move(cards);
    const std::vector<JoyoKanji> &joyo = joyoKanji();
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::vector<std::size_t> cellOf(0x10000, none);
    grid.cells.reserve(joyo.size());
    for (const JoyoKanji &kanji : joyo) {
        cellOf[codeOf(kanji.kanji)] = grid.cells.size();
        grid.cells.push_back({&kanji, {}, 0});
    }
    std::vector<double> sums(grid.cells.size(), 0);
    for (std::size_t w = 0; w < grid.words.size(); ++w) {
        const auto &[word, card] = grid.words[w];
        const double recall = retrievability(card, nowSeconds);
        eachDoubleByte(word.headword, [&](std::size_t code) {
            const std::size_t c = cellOf[code];
            if (c == none || (!grid.cells[c].words.empty() && grid.cells[c].words.back() == w))
                return;
            grid.cells[c].words.push_back(w);
            sums[c] += recall;
        });
    }
    for (int grade = 1; grade <= secondaryGrade; ++grade)
        grid.grades.push_back({grade, 0, 0, 0});
    for (std::size_t c = 0; c < grid.cells.size(); ++c) {
        KanjiCell &cell = grid.cells[c];
        if (cell.asked())
            cell.recall = sums[c] / static_cast<double>(cell.words.size());
        GradeCounts &counts = grid.grades[static_cast<std::size_t>(cell.kanji->grade - 1)];
        ++counts.kanji;
        counts.seen += cell.asked();
        counts.known += cell.known();
        grid.seen += cell.asked();
        grid.known += cell.known();
    }
    return grid;
}

std::vector<CellWord> cellWords(const KanjiGrid &grid, const KanjiCell &cell, HistoryFile &history,
                                std::int64_t nowSeconds)
{
    std::vector<CellWord> words;
    std::unordered_map<Word, std::size_t, WordHash, WordEqual> place;
    bool lists[2] = {false, false};
    for (const std::size_t w : cell.words) {
        const auto &[word, card] = grid.words[w];
        place.emplace(word, words.size());
        words.push_back({word, card, {}});
        lists[static_cast<std::size_t>(word.list)] = true;
    }
    for (const WordList list : {WordList::Compounds, WordList::Idioms}) {
        if (!lists[static_cast<std::size_t>(list)])
            continue;
        for (const ReviewRecord &review : history.answersContaining(list, cell.kanji->kanji)) {
            const auto found = place.find(review.word);
            if (found == place.end())
                continue;
            std::vector<ReviewVerdict> &last = words[found->second].lastAnswers;
            if (last.size() < cellAnswers)
                last.push_back(review.verdict);
        }
    }
    std::stable_sort(words.begin(), words.end(), [nowSeconds](const CellWord &a, const CellWord &b) {
        return retrievability(a.card, nowSeconds) < retrievability(b.card, nowSeconds);
    });
    return words;
}

} // namespace fudemaru
