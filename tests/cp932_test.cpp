/*
 * Checks the conversion between UTF-8 and CP932 in both directions. A table of characters is
 * encoded and then decoded, and separate tests cover bad input, which the two directions treat
 * differently: encoding throws an EncodeError, while decoding puts U+FFFD in place of what it
 * can't read.
 */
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

TEST(Cp932, InvalidUtf8IsAnError)
{
    EXPECT_THROW(cp932::fromUtf8("a\xFF"), cp932::EncodeError);
}

TEST(Cp932, InvalidBytesDecodeAsReplacementCharacters)
{
    // 0x81 0x20 is a lead byte without a valid trail; 0xA0 is unassigned.
    EXPECT_EQ(cp932::toUtf8("a\xA0z"), "a\xEF\xBF\xBDz");
    // 0xA0 is valid here as the trail of 0x82; the final 0x81 has no trail and gives one U+FFFD.
    EXPECT_EQ(cp932::toUtf8("\x82\xA0\x81"), "あ\xEF\xBF\xBD");
}

} // namespace
