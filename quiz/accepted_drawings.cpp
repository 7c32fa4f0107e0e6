#include "quiz/accepted_drawings.h"

#include "data/accepted_answers.h"
#include "platform/text_file.h"
#include "quiz/drill_state.h"
#include "quiz/entry.h"

#include <algorithm>
#include <map>

namespace fudemaru {

std::vector<std::vector<std::string>> compoundsByReading(const AcceptedEntries &file, std::string_view listPath)
{
    std::vector<std::vector<std::string>> compounds(file.entries.size());
    std::map<std::string, std::vector<std::size_t>, std::less<>> byReading;
    for (std::size_t i = 0; i < file.entries.size(); ++i)
        if (file.entries[i].wellFormed)
            byReading[file.entries[i].question].push_back(i);
    if (byReading.empty())
        return compounds;
    LineSplitter splitter([&](std::string_view line) {
        const EntryParts parts = splitEntry(line);
        const auto found = byReading.find(parts.reading);
        if (found == byReading.end())
            return true;
        for (const std::size_t i : found->second) {
            std::vector<std::string> &headwords = compounds[i];
            if (std::find(headwords.begin(), headwords.end(), parts.headword) == headwords.end())
                headwords.emplace_back(parts.headword);
        }
        return true;
    });
    readLines(listPath, splitter);
    return compounds;
}

std::optional<AcceptedDrawings> readAcceptedDrawings(const DrillState &state)
{
    std::optional<AcceptedEntries> file = readAcceptedEntries(acceptedAnswersPath(state.appDir));
    if (!file)
        return std::nullopt;
    std::vector<std::vector<std::string>> compounds =
        compoundsByReading(*file, state.appDir + "dictionary/jyukugo.txt");
    return AcceptedDrawings{std::move(*file), std::move(compounds)};
}

Removal removeAcceptedDrawing(const DrillState &state, const AcceptedDrawings &asRead, std::size_t index)
{
    return removeAcceptedEntry(acceptedAnswersPath(state.appDir), asRead.file, index);
}

} // namespace fudemaru
