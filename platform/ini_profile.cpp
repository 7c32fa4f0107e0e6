#include "platform/ini_profile.h"

#include "platform/cp932.h"
#include "platform/file_replace.h"
#include "platform/integer_text.h"
#include "platform/learner_file.h"
#include "platform/library_error.h"
#include "platform/text_file.h"

#include <vector>

namespace fudemaru {

namespace {

constexpr std::size_t maxValueLength = 2047;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

unsigned char foldAscii(unsigned char b) { return b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - 32) : b; }

// Compares names without regard to ASCII case, leaving the second byte of a Shift-JIS
// double-byte character unfolded.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (cp932::isLeadByte(ca)) {
            if (ca != cb || i + 1 >= a.size() || a[i + 1] != b[i + 1])
                return false;
            ++i;
        } else if (foldAscii(ca) != foldAscii(cb)) {
            return false;
        }
    }
    return true;
}

// One line of the text with its own line end, kept so unchanged lines are written back as read.
struct Line {
    std::string_view content;
    std::string_view ending;
};

std::vector<Line> linesOf(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({text.substr(start), {}});
            break;
        }
        std::size_t next = end + 1;
        if (text[end] == '\r' && next < text.size() && text[next] == '\n')
            ++next;
        lines.push_back({text.substr(start, end - start), text.substr(end, next - end)});
        start = next;
    }
    return lines;
}

// The section name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trimmed(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trimmed(line.substr(1, close - 1));
}

// The key of a "key=value" line, or nothing when the line has no "=".
std::optional<std::string_view> keyName(std::string_view line)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return trimmed(line.substr(0, eq));
}

// The whole text, or nothing when the file is missing, cannot be read or is too large.
std::optional<std::string> readText(const FileDescriptor &file)
{
    std::string text;
    if (fileSize(file) > static_cast<std::int64_t>(IniProfile::sizeLimit) || !readWholeFile(file, text, IniProfile::sizeLimit)
        || text.size() > IniProfile::sizeLimit)
        return std::nullopt;
    return text;
}

} // namespace

std::optional<std::string> iniValue(std::string_view text, std::string_view section, std::string_view key)
{
    bool inSection = false;
    for (const Line &line : linesOf(text)) {
        if (const auto name = sectionName(line.content)) {
            inSection = sameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        const auto name = keyName(line.content);
        if (name && sameName(*name, key)) {
            std::string_view value = trimmed(line.content.substr(line.content.find('=') + 1));
            if (value.size() > maxValueLength)
                value = value.substr(0, maxValueLength); // trimmed before the cut, not after
            return std::string(value);
        }
    }
    return std::nullopt;
}

std::string iniWithValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value)
{
    const std::vector<Line> lines = linesOf(text);
    const std::string newLine = std::string(key) + "=" + std::string(value);

    std::optional<std::size_t> replaceAt;
    std::optional<std::size_t> insertAfter; // last non-blank line of the section
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size() && !replaceAt; ++i) {
        if (const auto name = sectionName(lines[i].content)) {
            if (inSection)
                break;
            inSection = sameName(*name, section);
            if (inSection)
                insertAfter = i;
            continue;
        }
        if (!inSection)
            continue;
        if (!trimmed(lines[i].content).empty())
            insertAfter = i;
        const auto name = keyName(lines[i].content);
        if (name && sameName(*name, key))
            replaceAt = i;
    }

    std::string out;
    out.reserve(text.size() + newLine.size() + section.size() + 8);
    auto appendLine = [&out](std::string_view content, std::string_view ending) {
        out.append(content);
        out.append(ending.empty() ? std::string_view("\r\n") : ending);
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (replaceAt && i == *replaceAt) {
            appendLine(newLine, lines[i].ending);
            continue;
        }
        const bool last = i + 1 == lines.size();
        // A last line without its line end keeps it that way unless something follows it.
        if (last && lines[i].ending.empty() && (replaceAt || (insertAfter && *insertAfter != i)))
            out.append(lines[i].content);
        else
            appendLine(lines[i].content, lines[i].ending);
        if (!replaceAt && insertAfter && i == *insertAfter)
            appendLine(newLine, {});
    }
    if (!replaceAt && !insertAfter) {
        out += "[";
        out += section;
        out += "]\r\n";
        appendLine(newLine, {});
    }
    return out;
}

bool IniProfile::tooLarge() const
{
    return fileSize(openLearnerFile(path_, OpenFor::Reading)) > static_cast<std::int64_t>(sizeLimit);
}

void IniProfile::removeLeftovers() const
{
    removeReplaceLeftovers(path_);
}

std::string IniProfile::readString(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    if (const auto text = readText(openLearnerFile(path_, OpenFor::Reading))) {
        if (auto value = iniValue(*text, section, key))
            return *value;
    }
    while (!defaultValue.empty() && isBlank(defaultValue.back()))
        defaultValue.remove_suffix(1);
    return std::string(defaultValue);
}

std::int32_t IniProfile::readInteger(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    return toInteger(readString(section, key, defaultValue));
}

void IniProfile::writeString(std::string_view section, std::string_view key, std::string_view value) const
{
    const auto withValue = [&](const std::string *text) -> std::optional<std::string> {
        return iniWithValue(text ? *text : std::string_view(), section, key, value);
    };
    switch (replaceWholeFile(path_, sizeLimit, withValue)) {
    case ReplaceResult::Replaced:
    case ReplaceResult::Declined:
        return;
    case ReplaceResult::TooLarge:
        throw FileTooLargeError(path_, sizeLimit);
    case ReplaceResult::Failed:
        throw FileWriteError(path_, FileWriteError::File::AsItWas);
    case ReplaceResult::Unsure:
        throw FileWriteError(path_, FileWriteError::File::MayHoldTheNewText);
    }
}

} // namespace fudemaru
