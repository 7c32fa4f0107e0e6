#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace fudemaru {

// The accepted-answers file: extra stroke codes that count as correct for a question,
// one "question text=code" line each, in the program folder (given with its trailing '/').
std::string acceptedAnswersPath(std::string_view programDir);

// Whether a stored code is right for the drawing; the caller's judge in force.
using CodeJudge = std::function<bool(std::string_view storedCode)>;

// One line of the lookup: when the question text occurs in the line (as bytes, anywhere),
// the text after the line's first "=" (the whole line without one) is handed to the
// judge; true when it matches.
bool dspline(std::string_view line, std::string_view questionText, std::int32_t index, const CodeJudge &matches);

// Runs dspline over the first 32000 lines of the file at path; true when some line
// matched. Codes longer than longestCode are never handed to the judge (a drawing of n
// strokes matches no longer code, under any judge). A file that is missing or cannot be
// read accepts nothing and reports nothing; so does an empty question text.
bool acceptedAnswerFound(std::string_view path, std::string_view questionText, std::size_t longestCode,
                         const CodeJudge &matches);

// Appends questionText "=" code and CR LF to the file at path as a line of its own;
// false when the file cannot be written.
bool appendAcceptedAnswer(std::string_view path, std::string_view questionText, std::string_view code);

// The message shown when the append fails (Shift-JIS bytes).
std::string acceptedAnswerAppendFailedMessage();

} // namespace fudemaru
