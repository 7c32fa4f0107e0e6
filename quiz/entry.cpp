#include "quiz/entry.h"

namespace fudemaru {

EntryParts splitEntry(std::string_view line)
{
    EntryParts parts;
    std::string_view rest = line;
    if (const std::size_t eq = line.find('='); eq != std::string_view::npos) {
        parts.headword = line.substr(0, eq);
        rest = line.substr(eq + 1);
    }
    parts.third = rest;
    if (const std::size_t star = rest.find('*'); star != std::string_view::npos) {
        parts.reading = rest.substr(0, star);
        parts.third = rest.substr(star + 1);
    }
    return parts;
}

Question questionFromEntry(std::string_view line, std::int32_t yojiMode, std::int32_t writeMode)
{
    const EntryParts p = splitEntry(line);
    const auto question = [](std::string_view q, std::string_view a, std::string_view c) {
        return Question{std::string(q), std::string(a), std::string(c)};
    };
    if (writeMode != 1)
        return question(p.headword, p.reading, p.third);
    if (yojiMode != 0)
        return question(p.third, p.headword, p.reading);
    return question(p.reading, p.headword, p.third);
}

} // namespace fudemaru
