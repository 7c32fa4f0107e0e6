#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fudemaru {

// An entry line cut at its first "=" and at the first "*" after that, byte by byte.
// Neither byte can be the second byte of a Shift-JIS character, so no cut splits one.
struct EntryParts {
    std::string_view headword; // before the first "="; empty without one
    std::string_view reading;  // between that "=" and the next "*"; empty without one
    std::string_view third;    // after that "*": stroke code or meaning; without a "*",
                               // everything after the "=" (the whole line without one)
};

EntryParts splitEntry(std::string_view line);

// What a question presents and expects.
struct Question {
    std::string questionText;
    std::string answerText;
    std::string answerCode;
};

// The parts of an entry line as the question of a drill: yojiMode not 0 for the idiom
// dictionary, writeMode 1 for the writing question types.
Question questionFromEntry(std::string_view line, std::int32_t yojiMode, std::int32_t writeMode);

} // namespace fudemaru
