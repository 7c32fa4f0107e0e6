#include "quiz/idiom_spelling.h"

#include "platform/cp932.h"

#include <vector>

namespace fudemaru {

namespace {

// From 「同音の漢字による書きかえ」 (国語審議会報告, 1956): only the entries found in the
// idioms of the word lists, each as the list writes it.
constexpr IdiomRewriting kRewritings[] = {
    {"一攫千金", "一獲千金"},
    {"波瀾", "波乱"},
    {"混淆", "混交"},
    {"濫造", "乱造"},
    {"銷沈", "消沈"},
    {"気焔", "気炎"},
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

std::span<const IdiomRewriting> idiomRewritings()
{
    return kRewritings;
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
    for (const IdiomRewriting &rewriting : kRewritings)
        replaceAll(key, rewriting.older, rewriting.standard);
    return key;
}

bool isStandardIdiomSpelling(std::string_view utf8)
{
    for (const IdiomRewriting &rewriting : kRewritings) {
        if (utf8.find(rewriting.older) != std::string_view::npos)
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
