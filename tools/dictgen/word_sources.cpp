#include "tools/dictgen/word_sources.h"

#include "platform/text_file.h"
#include "tools/dictgen/dictgen.h"

#include <iconv.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace fudemaru::dictgen {

std::map<char32_t, int> parseJoyoList(std::string_view utf8)
{
    std::map<char32_t, int> grades;
    int lineNumber = 0;
    for (const std::string_view line : splitLines(utf8)) {
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        const auto fail = [lineNumber](const std::string &what) {
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + what);
        };
        const std::size_t tab = line.find('\t');
        if (tab != 1 || line[0] < '1' || line[0] > '8' || line[0] == '7')
            fail("expected GRADE TAB KANJI, the grade 1 to 6 or 8");
        const int grade = line[0] - '0';
        const std::u32string kanji = toCodePoints(line.substr(tab + 1));
        if (kanji.empty())
            fail("no kanji");
        for (const char32_t c : kanji) {
            if (c < 0x3400)
                fail("not a kanji");
            if (!grades.emplace(c, grade).second)
                fail("a kanji listed twice");
        }
    }
    return grades;
}

namespace {

// Hands each line of EUC-JP text to `take` as UTF-8. A line that does not convert holds
// nothing a Shift-JIS list could ship and is skipped.
template <typename Take>
void forEachEucJpLine(std::string_view eucJp, Take take)
{
    const std::unique_ptr<void, int (*)(iconv_t)> cd(iconv_open("UTF-8", "EUC-JP"), iconv_close);
    if (cd.get() == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv cannot read EUC-JP");
    for (const std::string_view raw : splitLines(eucJp)) {
        std::string in(raw);
        std::string line(raw.size() * 2 + 4, '\0');
        char *inPtr = in.data();
        std::size_t inLeft = in.size();
        char *out = line.data();
        std::size_t outLeft = line.size();
        iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd.get(), &inPtr, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
            continue;
        line.resize(line.size() - outLeft);
        take(std::string_view(line));
    }
}

} // namespace

std::map<char32_t, int> parseKanjidicGrades(std::string_view eucJp)
{
    std::map<char32_t, int> grades;
    forEachEucJpLine(eucJp, [&grades](std::string_view line) {
        if (line.starts_with('#'))
            return;
        std::string_view fields = line.substr(0, line.find('{'));
        const std::u32string kanji = toCodePoints(fields.substr(0, fields.find(' ')));
        while (kanji.size() == 1 && !fields.empty()) {
            const std::size_t space = fields.find(' ');
            const std::string_view field = fields.substr(0, space);
            fields.remove_prefix(space == std::string_view::npos ? fields.size() : space + 1);
            if (field.size() >= 2 && field.size() <= 3 && field.front() == 'G'
                && std::all_of(field.begin() + 1, field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                grades.emplace(kanji.front(), std::stoi(std::string(field.substr(1))));
                return;
            }
        }
    });
    if (grades.empty())
        throw std::runtime_error("no kanji with a grade (G1 to G10)");
    return grades;
}

SkkDictionary::SkkDictionary(std::string_view eucJp)
{
    bool okuriNasi = false;
    forEachEucJpLine(eucJp, [&](std::string_view line) {
        if (line.starts_with(";; okuri-nasi entries")) {
            okuriNasi = true;
            return;
        }
        if (!okuriNasi || line.empty() || line.front() == ';')
            return;
        const std::size_t space = line.find(" /");
        if (space == std::string_view::npos)
            return;
        std::vector<std::string> &candidates = entries_[std::string(line.substr(0, space))];
        std::size_t pos = space + 2;
        while (pos < line.size()) {
            std::size_t slash = line.find('/', pos);
            if (slash == std::string_view::npos)
                slash = line.size();
            std::string candidate(line.substr(pos, slash - pos));
            candidate.erase(std::min(candidate.find(';'), candidate.size()));
            if (!candidate.empty())
                candidates.push_back(std::move(candidate));
            pos = slash + 1;
        }
    });
    if (entries_.empty())
        throw std::runtime_error("no okuri-nasi entries");
}

const std::vector<std::string> &SkkDictionary::candidates(const std::string &reading) const
{
    static const std::vector<std::string> none;
    const auto found = entries_.find(reading);
    return found == entries_.end() ? none : found->second;
}

bool SkkDictionary::lists(const std::string &reading, const std::string &word) const
{
    const std::vector<std::string> &list = candidates(reading);
    return std::find(list.begin(), list.end(), word) != list.end();
}

std::string SkkDictionary::first(const std::string &reading) const
{
    const std::vector<std::string> &list = candidates(reading);
    return list.empty() ? std::string() : list.front();
}

void forEachEdictWord(std::string_view eucJp, const std::function<void(const EdictWord &word)> &word)
{
    static constexpr std::string_view kRareTags[] = {"(ik)", "(ok)", "(iK)", "(oK)", "(io)", "(arch)", "(obs)"};
    forEachEucJpLine(eucJp, [&word](std::string_view line) {
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos)
            return;
        EdictWord entry;
        entry.headword = line.substr(0, space);
        entry.reading = entry.headword;
        if (line.substr(space + 1).starts_with('[')) {
            const std::size_t close = line.find("] ", space);
            if (close == std::string_view::npos)
                return;
            entry.reading = line.substr(space + 2, close - space - 2);
        }
        entry.common = line.find("/(P)/") != std::string_view::npos;
        entry.rare = std::any_of(std::begin(kRareTags), std::end(kRareTags),
                                 [line](std::string_view tag) { return line.find(tag) != std::string_view::npos; });
        word(entry);
    });
}

namespace {

void addOnce(std::vector<std::string> &readings, const std::string &reading)
{
    if (std::find(readings.begin(), readings.end(), reading) == readings.end())
        readings.push_back(reading);
}

const std::vector<std::string> &readingsOf(const std::map<std::string, std::vector<std::string>> &table,
                                           const std::string &headword)
{
    static const std::vector<std::string> none;
    const auto found = table.find(headword);
    return found == table.end() ? none : found->second;
}

} // namespace

EdictWords::EdictWords(std::string_view eucJp)
{
    forEachEdictWord(eucJp, [this](const EdictWord &word) {
        if (word.common)
            addOnce(common_[word.headword], word.reading);
        if (!word.rare)
            addOnce(plain_[word.headword], word.reading);
    });
    if (common_.empty())
        throw std::runtime_error("no word marked common (P)");
}

const std::vector<std::string> &EdictWords::commonReadings(const std::string &headword) const
{
    return readingsOf(common_, headword);
}

bool EdictWords::isCommon(const std::string &headword, const std::string &reading) const
{
    const std::vector<std::string> &readings = commonReadings(headword);
    return std::find(readings.begin(), readings.end(), reading) != readings.end();
}

const std::vector<std::string> &EdictWords::plainReadings(const std::string &headword) const
{
    return readingsOf(plain_, headword);
}

} // namespace fudemaru::dictgen
