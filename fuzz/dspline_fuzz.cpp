// One line of the accepted-answers lookup with any line, question and drawn code:
// altMatched is only ever set to 1, and only when the question text occurs in the line;
// a line "question=code" always accepts that code for a question without "=".
#include "data/accepted_answers.h"
#include "quiz/answer_check.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Bytes 0-2: altMatched before the call, length of the question, length of the code;
    // then the question, the code and the line (or, when byte 0 is odd, what follows the
    // line "question=code").
    if (size < 3)
        return 0;
    const std::int32_t before = static_cast<std::int8_t>(data[0]);
    const std::string_view rest(reinterpret_cast<const char *>(data + 3), size - 3);
    const std::string question(rest.substr(0, data[1]));
    const std::string code(rest.substr(question.size(), data[2]));
    const std::string tail(rest.substr(question.size() + code.size()));
    const bool built = (data[0] & 1) != 0;
    const std::string line = built ? question + "=" + code : tail;

    fudemaru::DrillState state;
    state.altMatched = before;
    state.drawnCode = code;
    const auto matches = [&state](std::string_view stored) { return fudemaru::drawingMatches(state, stored); };
    if (fudemaru::dspline(line, question, 0, matches))
        state.altMatched = 1;

    if (state.altMatched != before && state.altMatched != 1)
        std::abort();
    if (state.altMatched != before && (question.empty() || line.find(question) == std::string::npos))
        std::abort();
    if (state.drawnCode != code)
        std::abort();
    if (built && !question.empty() && question.find('=') == std::string::npos && state.altMatched != 1)
        std::abort();
    return 0;
}
