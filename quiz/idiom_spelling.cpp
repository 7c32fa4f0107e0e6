#include "quiz/idiom_spelling.h"

#include "platform/cp932.h"

#include <vector>

namespace fudemaru {

namespace {

constexpr SpellingSource kList = SpellingSource::RewritingList;
constexpr SpellingSource kEdict = SpellingSource::Edict;

// The rewriting list's entries as the list writes them, but 顛 for its 顚, which Shift-JIS
// lacks; and the idioms EDICT gives in two standard spellings.
constexpr IdiomSpelling kSpellings[] = {
    {"一攫千金", "一獲千金", kList},
    {"波瀾", "波乱", kList},
    {"混淆", "混交", kList},
    {"濫造", "乱造", kList},
    {"銷沈", "消沈", kList},
    {"気焔", "気炎", kList},
    {"顛倒", "転倒", kList},
    {"一所懸命", "一生懸命", kEdict},
    {"岡目八目", "傍目八目", kEdict},
    {"天下太平", "天下泰平", kEdict},
    {"独り相撲", "一人相撲", kEdict},
    {"意気軒高", "意気軒昂", kEdict},
    {"前人未到", "前人未踏", kEdict},
    {"呆然自失", "茫然自失", kEdict},
    {"疾風怒濤", "疾風怒涛", kEdict},
    {"泰山鳴動", "大山鳴動", kEdict},
    {"浅学菲才", "浅学非才", kEdict},
    {"絢爛豪華", "豪華絢爛", kEdict},
    {"商売繁昌", "商売繁盛", kEdict},
    {"五穀豊饒", "五穀豊穣", kEdict},
    {"自由豁達", "自由闊達", kEdict},
    {"百戦練磨", "百戦錬磨", kEdict},
    {"暗中摸索", "暗中模索", kEdict},
};

constexpr std::string_view kRepeatMark = "々";
constexpr std::string_view kUnreadable = "\xEF\xBF\xBD"; // U+FFFD, what toUtf8 leaves for bad bytes

// The characters of UTF-8 text, each as its bytes.
std::vector<std::string_view> characters(std::string_view utf8)
{
    std::vector<std::string_view> result;
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = start + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            ++end;
        result.push_back(utf8.substr(start, end - start));
        start = end;
    }
    return result;
}

void replaceAll(std::string &text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::span<const IdiomSpelling> idiomSpellings()
{
    return kSpellings;
}

std::string idiomSpellingKey(std::string_view utf8)
{
    std::string key;
    std::string_view previous;
    for (std::string_view character : characters(utf8)) {
        if (character == kRepeatMark && !previous.empty())
            character = previous;
        key += character;
        previous = character;
    }
    for (const IdiomSpelling &pair : kSpellings)
        replaceAll(key, pair.other, pair.usual);
    return key;
}

bool isStandardIdiomSpelling(std::string_view utf8)
{
    for (const IdiomSpelling &pair : kSpellings) {
        if (pair.source == SpellingSource::RewritingList && utf8.find(pair.other) != std::string_view::npos)
            return false;
    }
    const std::vector<std::string_view> chars = characters(utf8);
    for (std::size_t i = 1; i < chars.size(); ++i) {
        if (chars[i] == chars[i - 1])
            return false;
    }
    return true;
}

bool sameIdiom(std::string_view typed, std::string_view expected)
{
    if (typed == expected)
        return true;
    const std::string typedText = cp932::toUtf8(typed);
    const std::string expectedText = cp932::toUtf8(expected);
    if (typedText.find(kUnreadable) != std::string::npos || expectedText.find(kUnreadable) != std::string::npos)
        return false;
    return idiomSpellingKey(typedText) == idiomSpellingKey(expectedText);
}

} // namespace fudemaru
