#pragma once

#include "tools/dictgen/dictgen.h"
#include "tools/fudemaru-dict/list_kind.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fudemaru {

// Why a line of a table could not become an entry line.
struct Refusal {
    std::size_t line;  // from 1
    std::string field; // "headword", "reading" or "meaning"; empty for the whole line
    std::string reason;
};

struct ImportResult {
    // Shift-JIS entry lines, each ending in CR LF, in table order. Empty when anything
    // was refused: a list is imported whole or not at all.
    std::string entries;
    std::vector<Refusal> refusals; // in line order
};

// Turns a UTF-8 table into entry lines: headword TAB reading for the compounds, idiom TAB
// reading TAB meaning for the idioms; blank lines and lines starting with "#" are
// skipped and a CR that ends a line is dropped. A compound's stroke code is computed from
// `strokes` as the generator computes the shipped ones (the idioms need no strokes).
// Refused: a wrong number of fields, an empty field, text that is not UTF-8 or has no
// Shift-JIS form, what the drill would split otherwise ("=" in the headword, "*" in the
// reading, a CR or NUL anywhere) and a compound with a character missing from `strokes`.
ImportResult importList(std::string_view utf8, ListKind kind, const dictgen::StrokeTable &strokes);

} // namespace fudemaru
