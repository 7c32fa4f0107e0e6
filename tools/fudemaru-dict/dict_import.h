#pragma once

#include "tools/dictgen/dictgen.h"
#include "tools/fudemaru-dict/list_kind.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace fudemaru {

// Why a line of a table could not become an entry line.
struct Refusal {
    std::size_t line;  // from 1
    std::string field; // "headword", "reading" or "meaning"; empty for the whole line
    std::string reason;
};

// Tells of a refusal as soon as it is found, in line order.
using RefusalReport = std::function<void(const Refusal &)>;

// More refusals than this and the table is no word table gone slightly wrong: the import
// stops there.
constexpr std::size_t maxRefusals = 300;

struct ImportResult {
    // Shift-JIS entry lines, each ending in CR LF, in table order. Empty when anything
    // was refused: a list is imported whole or not at all.
    std::string entries;
    std::size_t refusals = 0;
    bool stopped = false; // maxRefusals were reached and the rest was not looked at
};

// Turns a UTF-8 table into entry lines: headword TAB reading for the compounds, idiom TAB
// reading TAB meaning for the idioms. Lines end at LF, CR LF or a lone CR; a UTF-8 byte
// order mark at the start is skipped; blank lines and lines starting with "#" are
// skipped. A compound's stroke code is computed from `strokes` as the generator computes
// the shipped ones (the idioms need no strokes). Each refusal goes to `report`:
// a wrong number of fields, an empty field, a headword or reading of spaces only, text
// that is not UTF-8 or has no Shift-JIS form, a control character (below a space, DEL,
// U+0080 to U+009F), what the drill would split otherwise ("=" in the headword, "*" in
// the reading, a NUL anywhere), an "=" in the reading, which would split its line in the
// accepted answers, and a compound with a character missing from `strokes`.
ImportResult importList(std::string_view utf8, ListKind kind, const dictgen::StrokeTable &strokes,
                        const RefusalReport &report);

} // namespace fudemaru
