#pragma once

#include "handwriting/reference_strokes.h"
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

// Takes each entry line (Shift-JIS, ending in CR LF) as soon as it is made, in table
// order, while nothing has been refused.
using EntryWrite = std::function<void(std::string_view entry)>;

struct ImportResult {
    // A list is imported whole or not at all: when anything was refused, the entry lines
    // handed on before are to be dropped.
    std::size_t refusals = 0;
    bool stopped = false; // maxRefusals were reached and the rest was not looked at
};

// Turns a UTF-8 table into entry lines: headword TAB reading for the compounds, idiom TAB
// reading TAB meaning for the idioms. Lines end at LF, CR LF or a lone CR; a UTF-8 byte
// order mark at the start is skipped; blank lines and lines starting with "#" are
// skipped. A compound's stroke code is computed from the reference strokes as the
// generator computes the shipped ones (the idioms need none: `strokes` may be null for
// them). Each refusal goes to `report`: a wrong number of fields, an empty field, a
// headword or reading of spaces only, text that is not UTF-8 or has no Shift-JIS form, a
// control character (below a space, DEL, U+0080 to U+009F), what the drill would split
// otherwise ("=" in the headword, "*" in the reading, a NUL anywhere), an "=" in the
// reading, which would split its line in the accepted answers, and a compound with a
// character missing from `strokes`.
ImportResult importList(std::string_view utf8, ListKind kind, const ReferenceStrokes *strokes,
                        const RefusalReport &report, const EntryWrite &write);

} // namespace fudemaru
