#include "quiz/question_pool.h"

#include "quiz/entry.h"

#include <algorithm>

namespace fudemaru {

Word wordOf(WordList list, std::string_view entryLine)
{
    const EntryParts parts = splitEntry(entryLine);
    return {list, std::string(parts.headword), std::string(parts.reading)};
}

QuestionPool questionPool(const std::vector<std::string> &entryLines, const DrillOptions &options,
                          const WordGradeOf &gradeOf, const KnownCards &cards, std::int64_t dueBy,
                          const RecallOf &recall)
{
    struct Candidate {
        const std::string *line;
        double key; // what the order sorts by, ascending
    };
    std::vector<Candidate> inRange, due, fresh, known;
    QuestionPool pool;
    for (const std::string &line : entryLines) {
        const Word word = wordOf(options.list, line);
        if (!options.range.contains(gradeOf(word.headword)))
            continue;
        ++pool.qualifying;
        inRange.push_back({&line, 0});
        const auto card = cards.find(word);
        if (card == cards.end()) {
            fresh.push_back({&line, 0});
            continue;
        }
        if (card->second.due <= dueBy) {
            ++pool.due;
            due.push_back({&line, static_cast<double>(card->second.due)});
        }
        known.push_back({&line, options.order == DrillOrder::Weak ? recall(card->second) : 0.0});
    }
    const auto byKey = [](const Candidate &a, const Candidate &b) { return a.key < b.key; };
    const auto take = [&pool](const std::vector<Candidate> &candidates) {
        for (const Candidate &c : candidates)
            pool.lines.push_back(*c.line);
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
