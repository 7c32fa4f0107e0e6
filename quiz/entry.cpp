#include "quiz/entry.h"

namespace fudemaru {

EntryParts splitEntry(std::string_view line)
{
    EntryParts parts;
    std::string_view rest = line;
    if (const std::size_t eq = line.find('='); eq != std::string_view::npos) {
        parts.headword = line.substr(0, eq);
        rest = line.substr(eq + 1);
        parts.hasEquals = true;
    }
    parts.third = rest;
    if (const std::size_t star = rest.find('*'); star != std::string_view::npos) {
        parts.reading = rest.substr(0, star);
        parts.third = rest.substr(star + 1);
        parts.hasStar = true;
    }
    return parts;
}

void appendEntryLine(std::string &out, std::string_view headword, std::string_view reading, std::string_view third)
{
    out.append(headword).append(1, '=').append(reading).append(1, '*').append(third);
}

std::string entryLine(std::string_view headword, std::string_view reading, std::string_view third)
{
    std::string line;
    line.reserve(headword.size() + reading.size() + third.size() + 2);
    appendEntryLine(line, headword, reading, third);
    return line;
}

std::string_view entryFieldSeparators(EntryField field)
{
    switch (field) {
    case EntryField::Headword:
        return "=";
    case EntryField::Reading:
        return "*=";
    case EntryField::IdiomReading:
        return "*";
    case EntryField::Third:
        break;
    }
    return {};
}

std::size_t entryFieldCut(std::string_view text, EntryField field)
{
    const std::string_view separators = entryFieldSeparators(field);
    return separators.empty() ? std::string_view::npos : text.find_first_of(separators);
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
