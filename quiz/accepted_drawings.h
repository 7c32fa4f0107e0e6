#pragma once

#include "data/accepted_entries.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fudemaru {

struct DrillState;

// The accepted drawings of jukugo.ans beside the executable, each with the compounds it
// stands for: those of the compound list whose reading is exactly the question it was
// accepted for (the question shown is the reading, so a drawing serves each of them).
struct AcceptedDrawings {
    AcceptedEntries file;
    // Headwords for entry i of the file, in list order, each once; none for a line that is
    // not well formed.
    std::vector<std::vector<std::string>> compounds;
};

// The headwords of the compound list at listPath for each entry of the file. A list that
// is missing or cannot be read names none.
std::vector<std::vector<std::string>> compoundsByReading(const AcceptedEntries &file, std::string_view listPath);

// Reads jukugo.ans and pairs it with dictionary/jyukugo.txt; nothing when jukugo.ans
// cannot be read (a missing one holds no drawings).
std::optional<AcceptedDrawings> readAcceptedDrawings(const DrillState &state);

// Takes entry `index` of what was read out of jukugo.ans. The lookup reads the file
// afresh for every drawn answer, so the drawing is judged without it from the next one on.
Removal removeAcceptedDrawing(const DrillState &state, const AcceptedDrawings &asRead, std::size_t index);

} // namespace fudemaru
