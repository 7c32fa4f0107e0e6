#include "platform/integer_text.h"
#include "platform/library_error.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

using namespace fudemaru;

namespace {

TEST(IntegerText, ReadsASignedDecimalAndNothingElse)
{
    const struct {
        const char *name;
        std::string_view text;
        std::optional<std::int32_t> value;
    } rows[] = {
        {"digits", "1", 1},
        {"plus sign", "+7", 7},
        {"minus sign", "-1", -1},
        {"leading zeros", "007", 7},
        {"lowest", "-2147483648", -2147483647 - 1},
        {"highest", "2147483647", 2147483647},
        {"empty", "", std::nullopt},
        {"sign alone", "+", std::nullopt},
        {"two plus signs", "++1", std::nullopt},
        {"plus then minus", "+-1", std::nullopt},
        {"minus then plus", "-+1", std::nullopt},
        {"two minus signs", "--1", std::nullopt},
        {"blank inside", "1 ", std::nullopt},
        {"a word", "abc", std::nullopt},
        {"past the highest", "2147483648", std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(integerOf(row.text), row.value);
    }
}

TEST(IntegerText, ARefusedTextIsNamedInTheError)
{
    try {
        toInteger("+-1");
        FAIL() << "no error";
    } catch (const IntegerConversionError &error) {
        EXPECT_STREQ(error.what(), "'+-1' is not a valid integer value");
    }
}

} // namespace
