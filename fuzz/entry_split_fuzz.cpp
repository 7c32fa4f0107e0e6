// The entry split on any line: headword, "=" and the rest give back the line; the
// reading and the third field give back the rest; neither cut falls inside a field; and
// the question, answer and code of each of the four question modes are those parts.
#include "quiz/entry.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char *>(data), size);
    const fudemaru::EntryParts parts = fudemaru::splitEntry(line);

    const bool hasEquals = line.find('=') != std::string_view::npos;
    const std::string_view rest = hasEquals ? line.substr(line.find('=') + 1) : line;
    const bool hasStar = rest.find('*') != std::string_view::npos;
    require(parts.headword.find('=') == std::string_view::npos);
    require(parts.reading.find('*') == std::string_view::npos);
    require(hasEquals ? std::string(parts.headword) + "=" + std::string(rest) == line : parts.headword.empty());
    require(hasStar ? std::string(parts.reading) + "*" + std::string(parts.third) == rest
                    : parts.reading.empty() && parts.third == rest);

    for (const std::int32_t yojiMode : {0, 1}) {
        for (const std::int32_t writeMode : {0, 1}) {
            const fudemaru::Question q = fudemaru::questionFromEntry(line, yojiMode, writeMode);
            for (const std::string *text : {&q.questionText, &q.answerText, &q.answerCode})
                require(line.find(*text) != std::string_view::npos);
            const bool fromMeaning = writeMode == 1 && yojiMode == 1;
            const bool fromReading = writeMode == 1 && yojiMode == 0;
            require(q.questionText == (fromMeaning ? parts.third : fromReading ? parts.reading : parts.headword));
            require(q.answerText == (writeMode == 1 ? parts.headword : parts.reading));
            require(q.answerCode == (fromMeaning ? parts.reading : parts.third));
        }
    }
    return 0;
}
