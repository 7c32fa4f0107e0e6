#include "platform/cp932.h"
#include "platform_ui/qt_text.h"

#include <gtest/gtest.h>

using namespace fudemaru;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

std::string times(const std::string &piece, std::size_t n)
{
    std::string text;
    for (std::size_t i = 0; i < n; ++i)
        text += piece;
    return text;
}

struct ShownCase {
    const char *name;
    std::string bytes;
    QString shown;
};

class ShownText : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownText, CutsOnlyTextsTooLongForAScreenAtACharactersEnd)
{
    EXPECT_EQ(shownText(GetParam().bytes), GetParam().shown);
}

const QString kan = QStringLiteral("漢");
const QString ellipsis = QStringLiteral("…");

INSTANTIATE_TEST_SUITE_P(
    Texts, ShownText,
    testing::Values(ShownCase{"short", sjis("土産"), QStringLiteral("土産")},
                    ShownCase{"just_fits", times(sjis("漢"), 2048), kan.repeated(2048)},
                    ShownCase{"one_byte_over", times(sjis("漢"), 2048) + "x", kan.repeated(2048) + ellipsis},
                    // The character on the edge is left out whole, not split.
                    ShownCase{"a_character_across_the_edge", "x" + times(sjis("漢"), 2048),
                              QLatin1Char('x') + kan.repeated(2047) + ellipsis},
                    // A trail byte that looks like a lead byte (字 is 8E 9A) does not shift the count.
                    ShownCase{"trail_bytes_in_the_lead_range", "x" + times(sjis("字"), 3000),
                              QLatin1Char('x') + QStringLiteral("字").repeated(2047) + ellipsis},
                    ShownCase{"single_bytes", std::string(5000, 'a'), QString(4096, QLatin1Char('a')) + ellipsis}),
    [](const testing::TestParamInfo<ShownCase> &info) { return info.param.name; });

} // namespace
