#include "quiz/question_pool.h"

#include "quiz/entry.h"

#include <algorithm>
#include <unordered_set>

namespace fudemaru {

Word wordOf(WordList list, std::string_view entryLine)
{
    const EntryParts parts = splitEntry(entryLine);
    return {list, std::string(parts.headword), std::string(parts.reading)};
}

QuestionPool questionPool(std::vector<std::string> entryLines, const DrillOptions &options,
                          const WordGradeOf &gradeOf, const KnownCards &cards, std::int64_t dueBy,
                          const RecallOf &recall)
{
    struct Candidate {
        std::string *line;
        double key; // what the order sorts by, ascending
    };
    std::vector<Candidate> inRange, due, fresh, known;
    QuestionPool pool;
    std::unordered_set<Word, WordHash, WordEqual> only;
    if (options.words)
        only.insert(options.words->begin(), options.words->end());
    for (std::string &line : entryLines) {
        const EntryParts parts = splitEntry(line);
        if (!options.range.contains(gradeOf(parts.headword)))
            continue;
        if (options.words && !only.contains(WordView{options.list, parts.headword, parts.reading}))
            continue;
        ++pool.qualifying;
        if (options.order == DrillOrder::Usual)
            inRange.push_back({&line, 0});
        const auto card = cards.find(WordView{options.list, parts.headword, parts.reading});
        if (card == cards.end()) {
            if (options.order == DrillOrder::Due)
                fresh.push_back({&line, 0});
            continue;
        }
        if (card->second.due <= dueBy) {
            ++pool.due;
            if (options.order == DrillOrder::Due)
                due.push_back({&line, static_cast<double>(card->second.due)});
        }
        if (options.order == DrillOrder::Weak)
            known.push_back({&line, recall(card->second)});
    }
    const auto byKey = [](const Candidate &a, const Candidate &b) { return a.key < b.key; };
    const auto take = [&pool](const std::vector<Candidate> &candidates) {
        for (const Candidate &c : candidates)
            pool.lines.push_back(std::move(*c.line));
    };
    switch (options.order) {
    case DrillOrder::Usual:
        take(inRange);
        break;
    case DrillOrder::Due:
        std::stable_sort(due.begin(), due.end(), byKey);
        take(due);
        take(fresh);
        break;
    case DrillOrder::Weak:
        std::stable_sort(known.begin(), known.end(), byKey);
        take(known);
        break;
    }
    return pool;
}

} // namespace fudemaru
