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
    bool hasEquals = false;    // the line has an "="
    bool hasStar = false;      // a "*" follows the first "=" (anywhere without one)
};

EntryParts splitEntry(std::string_view line);

// An entry line from its three fields, without the line break: headword=reading*third.
std::string entryLine(std::string_view headword, std::string_view reading, std::string_view third);
// The same line appended to `out`, for a writer that reuses one buffer.
void appendEntryLine(std::string &out, std::string_view headword, std::string_view reading, std::string_view third);

// The fields of an entry line, by what may stand in them.
enum class EntryField {
    Headword,     // ends at the line's first "="
    Reading,      // ends at its "*"; an "=" would also split the line jukugo.ans keeps
                  // for a compound, so lists and their tools refuse it in every reading
    IdiomReading, // an idiom's reading as the add-entry dialog takes it: it never
                  // reaches jukugo.ans, so only the "*" would cut it short
    Third,        // the stroke code or meaning, which runs to the line's end
};

// The bytes that would cut a text short as that field of an entry line (the drill's
// split, or the line jukugo.ans keeps). Neither can be a byte of a Shift-JIS or UTF-8
// character, so the bytes of either serve.
std::string_view entryFieldSeparators(EntryField field);

// Where the first of those bytes lies in `text`; npos when there is none.
std::size_t entryFieldCut(std::string_view text, EntryField field);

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
