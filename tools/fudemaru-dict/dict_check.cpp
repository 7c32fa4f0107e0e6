#include "tools/fudemaru-dict/dict_check.h"

#include "platform/cp932.h"
#include "platform/text_file.h"
#include "quiz/entry.h"

#include <cstdio>
#include <unordered_map>

namespace fudemaru {

namespace {

bool decodes(std::string_view bytes)
{
    return cp932::toUtf8(bytes).find("\xEF\xBF\xBD") == std::string::npos;
}

// Offset of the first byte that does not start a Shift-JIS character, walking the text
// one character (one or two bytes) at a time.
std::optional<std::size_t> firstNonShiftJisByte(std::string_view line)
{
    if (decodes(line))
        return std::nullopt;
    std::size_t at = 0;
    while (at < line.size()) {
        if (decodes(line.substr(at, 1)))
            at += 1;
        else if (at + 1 < line.size() && decodes(line.substr(at, 2)))
            at += 2;
        else
            return at;
    }
    return std::nullopt;
}

std::string hexByte(char c)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned char>(c));
    return text;
}

// Bytes as ASCII, anything else as \xNN, so a message never carries raw bytes.
std::string shown(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        if (c >= 0x20 && c < 0x7F)
            text += c;
        else
            text += "\\x" + hexByte(c).substr(2);
    }
    return text;
}

// A stroke code is pairs of a horizontal digit 0-2 and a vertical digit 1-2.
void checkCode(std::string_view code, std::vector<std::string> &problems)
{
    if (code.size() % 2 != 0)
        problems.push_back("stroke code has an odd number of digits (" + std::to_string(code.size()) + ")");
    for (std::size_t at = 0; at + 1 < code.size(); at += 2) {
        const char horizontal = code[at];
        const char vertical = code[at + 1];
        if (horizontal < '0' || horizontal > '2' || (vertical != '1' && vertical != '2')) {
            problems.push_back("stroke code pair " + std::to_string(at / 2 + 1) + " \"" + shown(code.substr(at, 2))
                               + "\" is not a stroke (first digit 0-2, second 1-2)");
            return;
        }
    }
}

// An entry line as the drill splits it, with whether each separator is there.
struct SplitLine {
    EntryParts parts;
    bool hasEquals;
    bool hasStar; // a "*" after the first "=" (anywhere when there is no "=")
};

SplitLine splitAsTheDrill(std::string_view line)
{
    const std::size_t equals = line.find('=');
    const std::string_view rest = equals == std::string_view::npos ? line : line.substr(equals + 1);
    return {splitEntry(line), equals != std::string_view::npos, rest.find('*') != std::string_view::npos};
}

// The separators and fields of one non-empty line.
void checkFields(const SplitLine &split, ListKind kind, std::vector<std::string> &problems)
{
    const EntryParts &parts = split.parts;
    if (!split.hasEquals)
        problems.emplace_back("no \"=\" after the headword");
    else if (parts.headword.empty())
        problems.emplace_back("empty headword");
    if (!split.hasStar) {
        problems.emplace_back("no \"*\" after the reading");
        return;
    }
    if (parts.reading.empty())
        problems.emplace_back("empty reading");
    if (parts.third.empty())
        problems.emplace_back(kind == ListKind::Compounds ? "empty stroke code" : "empty meaning");
    else if (kind == ListKind::Compounds)
        checkCode(parts.third, problems);
}

// Remembers where each line and each headword with its reading first stood.
class Duplicates {
public:
    void check(std::string_view line, const SplitLine &split, std::size_t number, std::vector<std::string> &problems)
    {
        if (const auto [first, fresh] = firstOfLine_.try_emplace(line, number); !fresh) {
            problems.push_back("same line as line " + std::to_string(first->second));
            return;
        }
        if (!split.hasEquals || !split.hasStar)
            return;
        // "headword=reading" as it stands at the start of the line.
        const std::string_view key = line.substr(0, split.parts.headword.size() + 1 + split.parts.reading.size());
        if (const auto [first, fresh] = firstOfHeadwordAndReading_.try_emplace(key, number); !fresh)
            problems.push_back("same headword and reading as line " + std::to_string(first->second));
    }

private:
    std::unordered_map<std::string_view, std::size_t> firstOfLine_;
    std::unordered_map<std::string_view, std::size_t> firstOfHeadwordAndReading_;
};

// What ends the line at offset `end` of the text, when it is not CR LF.
std::string lineEndProblem(std::string_view bytes, std::size_t end)
{
    if (end == bytes.size())
        return "no line end after the last line";
    if (bytes[end] == '\n')
        return "line ends in LF alone, not CR LF";
    if (bytes[end] == '\r' && (end + 1 == bytes.size() || bytes[end + 1] != '\n'))
        return "line ends in CR alone, not CR LF";
    return {};
}

} // namespace

std::vector<Finding> checkList(std::string_view bytes, ListKind kind)
{
    const std::vector<std::string> lines = splitLines(bytes);
    const std::size_t nul = bytes.find('\0');
    std::size_t start = 0; // where the line begins in the text: lines follow each other
    Duplicates duplicates;
    std::vector<Finding> findings;
    bool nulEndsALine = false;

    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::size_t number = index + 1;
        const std::string_view line = lines[index];
        std::vector<std::string> problems;

        if (const auto offset = firstNonShiftJisByte(line))
            problems.push_back("byte " + std::to_string(*offset + 1) + " (" + hexByte(line[*offset])
                               + ") is not Shift-JIS text");
        if (line.empty()) {
            problems.emplace_back("empty line: the drill counts it as an entry");
        } else {
            const SplitLine split = splitAsTheDrill(line);
            checkFields(split, kind, problems);
            duplicates.check(line, split, number, problems);
        }
        const std::size_t end = start + line.size();
        start = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
        if (end == nul)
            nulEndsALine = true;
        else if (std::string problem = lineEndProblem(bytes, end); !problem.empty())
            problems.push_back(std::move(problem));

        for (std::string &problem : problems)
            findings.push_back({number, std::move(problem)});
    }

    if (nul != std::string_view::npos)
        findings.push_back({lines.size() + (nulEndsALine ? 0 : 1), "NUL byte: the drill reads nothing from here on"});
    return findings;
}

int reportCheck(std::string_view label, std::string_view bytes, ListKind kind, std::ostream &out)
{
    const std::vector<Finding> findings = checkList(bytes, kind);
    for (const Finding &finding : findings)
        out << label << ':' << finding.line << ": " << finding.message << '\n';
    return findings.empty() ? 0 : 1;
}

std::optional<ListKind> listKindOfFile(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name == "jyukugo.txt")
        return ListKind::Compounds;
    if (name == "yoji.txt")
        return ListKind::Idioms;
    return std::nullopt;
}

} // namespace fudemaru
