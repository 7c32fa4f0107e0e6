#include "platform/cp932.h"

#include <gtest/gtest.h>

using namespace fudemaru;

namespace {

struct RoundTrip {
    const char *name;
    const char *utf8;
    const char *cp932;
    // Differs from utf8 only for wave_dash: U+301C is stored as 81 60, which reads back as U+FF5E.
    const char *decoded; // what the bytes read back as
};

class Cp932RoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(Cp932RoundTrip, EncodesAndDecodes)
{
    const RoundTrip &row = GetParam();
    EXPECT_EQ(cp932::fromUtf8(row.utf8), row.cp932);
    EXPECT_EQ(cp932::toUtf8(row.cp932), row.decoded);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, Cp932RoundTrip,
    testing::Values(RoundTrip{"kana_and_kanji", "土産=みやげ", "\x93\x79\x8E\x59=\x82\xDD\x82\xE2\x82\xB0", "土産=みやげ"},
                    RoundTrip{"circled_one", "①", "\x87\x40", "①"},
                    RoundTrip{"fullwidth_tilde", "～", "\x81\x60", "～"},
                    // The wave dash that input methods type is stored as the same byte pair.
                    RoundTrip{"wave_dash", "〜", "\x81\x60", "～"},
                    RoundTrip{"halfwidth_katakana", "ﾐﾔｹﾞ", "\xD0\xD4\xB9\xDE", "ﾐﾔｹﾞ"},
                    RoundTrip{"backslash_byte", "\\", "\x5C", "\\"},
                    RoundTrip{"tilde_byte", "~", "\x7E", "~"},
                    RoundTrip{"empty", "", "", ""}),
    [](const testing::TestParamInfo<RoundTrip> &info) { return info.param.name; });

TEST(Cp932, CharacterWithoutShiftJisFormIsAnErrorWithItsPosition)
{
    try {
        cp932::fromUtf8("かん😀じ");
        FAIL() << "no error";
    } catch (const cp932::EncodeError &error) {
        // Counts characters from 0, not bytes: the two kana before the emoji take six bytes in
        // UTF-8.
        EXPECT_EQ(error.position(), 2u);
        EXPECT_EQ(error.character(), U'😀');
    }
}

// Every form that is not well-formed UTF-8 fails, so text that converts is UTF-8 (the
// import of a table leans on it).
TEST(Cp932, InvalidUtf8IsAnError)
{
    for (const char *text : {"a\xFF", "\xC0\x80", "\xE0\x80\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80",
                             "\xE3\x81", "\xE3\x81" "a"})
        EXPECT_THROW(cp932::fromUtf8(text), cp932::EncodeError) << testing::PrintToString(text);
}

// Where the first byte stands that starts no character, also in texts longer than the
// converter takes at once, with a character cut by the end of a piece it takes.
TEST(Cp932, FindsTheFirstInvalidByte)
{
    const std::string kanji = cp932::fromUtf8("漢");
    const std::string odd = "a" + std::string(30000, 'x'); // two-byte characters then fall across any even edge
    std::string longText = odd;
    for (int i = 0; i < 20000; ++i)
        longText += kanji;
    const struct {
        const char *name;
        std::string text;
        std::size_t invalid;
    } rows[] = {
        {"empty", "", std::string::npos},
        {"valid", "a" + kanji + "\r\n", std::string::npos},
        {"unassigned_byte", "ab\xA0z", 2},
        {"lead_byte_before_a_line_end", kanji + "\x82\r\n", 2},
        {"lead_byte_at_the_end", kanji + "\x82", 2},
        {"long_valid", longText, std::string::npos},
        {"long_with_an_invalid_byte_far_in", longText + "\x81\x20" + longText, longText.size()},
        {"long_cut_after_a_lead_byte", longText + "\x82", longText.size()},
    };
    for (const auto &row : rows)
        EXPECT_EQ(cp932::firstInvalid(row.text), row.invalid) << row.name;
}

TEST(Cp932, InvalidBytesDecodeAsReplacementCharacters)
{
    // 0x81 0x20 is a lead byte without a valid trail; 0xA0 is unassigned.
    EXPECT_EQ(cp932::toUtf8("a\xA0z"), "a\xEF\xBF\xBDz");
    // 0xA0 is valid here as the trail of 0x82; the final 0x81 has no trail and gives one U+FFFD.
    EXPECT_EQ(cp932::toUtf8("\x82\xA0\x81"), "あ\xEF\xBF\xBD");
}

} // namespace
