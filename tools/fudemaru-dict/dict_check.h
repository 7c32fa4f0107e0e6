#pragma once

#include "tools/fudemaru-dict/list_kind.h"

#include <cstddef>
#include <cstdint>
#include <functional>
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
// Shift-JIS text, no control character (told by its byte's value, never as itself),
// both separators, no empty field and no headword or reading of spaces only, stroke
// codes made of valid pairs (compound list only), no line twice and no headword with the
// same reading twice, no empty line, every line ending in CR LF and no NUL byte. Each
// finding goes to `report` as soon as it is found, in line order, one per thing found; a
// line found again is told against the first line with its headword and reading. Besides
// the text the check holds about five bytes a non-empty line (bench/dict_check_memory.sh
// measures the peak). False, with nothing reported, for a text larger than maxCheckedSize.
bool checkList(std::string_view bytes, ListKind kind, const std::function<void(const Finding &)> &report);

// Lines are found by 32-bit offsets: 4 GB, far more than any word list.
constexpr std::uint64_t maxCheckedSize = UINT32_MAX;

// The exit status of a text too large to check.
constexpr int tooLargeToCheck = 2;

// fudemaru-dict check on a file's bytes: writes every finding as "LABEL:LINE: message"
// and returns the exit status, 0 when there is none, 1 otherwise, tooLargeToCheck when
// checkList refuses the text.
int reportCheck(std::string_view label, std::string_view bytes, ListKind kind, std::ostream &out);

// The kind a dictionary file's name stands for: jyukugo.txt the compounds, yoji.txt the
// idioms; nothing for any other name.
std::optional<ListKind> listKindOfFile(std::string_view path);

} // namespace fudemaru
