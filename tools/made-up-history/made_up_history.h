#pragma once

#include "data/word.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace fudemaru {

// What a made-up history holds: answers on each of the last `days` local days (today
// among them), about `perDay` a day, in the evening.
struct MadeUpHistory {
    int days = 7;
    int perDay = 40;
    std::int64_t nowMs = 0; // today, milliseconds since 1970-01-01 UTC
    unsigned seed = 1;
};

// Writes a history of made-up answers about the words into a new history file at `file`
// (made by the program's own open): new words met day by day, earlier ones asked again,
// each answer right with the scheduler's chance of recall, and every card as the
// scheduler leaves it. The rows go in in one transaction, so that a large history takes
// seconds, not the minutes of one synced transaction per answer.
void writeMadeUpHistory(const std::filesystem::path &file, const std::vector<Word> &words, const MadeUpHistory &made);

// The words of a word list file (Shift-JIS, one entry a line).
std::vector<Word> wordsOfList(const std::filesystem::path &listFile, WordList list);

} // namespace fudemaru
