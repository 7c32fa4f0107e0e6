#include "data/joyo_kanji.h"

#include "data/kanji_grades.h"
#include "platform/cp932.h"

#include <algorithm>
#include <string_view>

namespace fudemaru {

namespace {

// joyo.txt as it is in the sources: comment lines after "#", then lines of a grade (1 to
// 6, or 8 for secondary school), a TAB and the kanji of that grade in UTF-8.
constexpr std::string_view joyoText =
#include "joyo_text.inc"
    ;

std::vector<JoyoKanji> parse()
{
    std::vector<JoyoKanji> kanji;
    std::string_view rest = joyoText;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.size() < 3 || line.front() == '#' || line[1] != '\t')
            continue;
        const int grade = line[0] == '8' ? secondaryGrade : line[0] - '0';
        const std::string bytes = cp932::fromUtf8(line.substr(2));
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            kanji.push_back({bytes.substr(i, 2), grade});
    }
    std::stable_sort(kanji.begin(), kanji.end(), [](const JoyoKanji &a, const JoyoKanji &b) { return a.grade < b.grade; });
    return kanji;
}

} // namespace

const std::vector<JoyoKanji> &joyoKanji()
{
    static const std::vector<JoyoKanji> kanji = parse();
    return kanji;
}

} // namespace fudemaru
