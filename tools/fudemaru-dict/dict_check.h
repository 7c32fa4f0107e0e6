#pragma once

#include "tools/fudemaru-dict/list_kind.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace fudemaru {

// Something in a dictionary file that the drill would read otherwise than meant.
struct Finding {
    std::size_t line; // from 1
    std::string message;
};

// Checks a dictionary file's bytes through the drill's own line reader and entry split:
// Shift-JIS text, both separators, no empty field, stroke codes made of valid pairs
// (compound list only), no line twice and no headword with the same reading twice, no
// empty line, every line ending in CR LF and no NUL byte. Findings come in line order,
// one per thing found.
std::vector<Finding> checkList(std::string_view bytes, ListKind kind);

// fudemaru-dict check on a file's bytes: writes every finding as "LABEL:LINE: message"
// and returns the exit status, 0 when there is none and 1 otherwise.
int reportCheck(std::string_view label, std::string_view bytes, ListKind kind, std::ostream &out);

// The kind a dictionary file's name stands for: jyukugo.txt the compounds, yoji.txt the
// idioms; nothing for any other name.
std::optional<ListKind> listKindOfFile(std::string_view path);

} // namespace fudemaru
