// Measures the shipped idiom meanings in the main window's question box, with the font the
// idiom drill gives it: nearly all must show whole, without scrolling.

#include "platform/cp932.h"
#include "tools/dictgen/question_box.h"

#include <QString>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fudemaru {
namespace {

std::vector<QString> shippedMeanings()
{
    std::ifstream in(FUDEMARU_SHIPPED_YOJI, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<QString> meanings;
    for (const QString &line : QString::fromStdString(cp932::toUtf8(bytes)).split(QStringLiteral("\r\n"))) {
        const qsizetype star = line.indexOf(QLatin1Char('*'));
        if (star >= 0)
            meanings.push_back(line.mid(star + 1));
    }
    return meanings;
}

TEST(IdiomQuestionBoxTest, MeasuresTheBoxInTheIdiomDrillsFont)
{
    const IdiomQuestionBox box;
    // The box is 297 px wide; its frame and margins take a few pixels.
    EXPECT_GT(box.textRoom(), 280);
    EXPECT_LT(box.textRoom(), 297);
    // 12 points: every full-width kanji is 16 px wide.
    EXPECT_EQ(box.textWidth(QStringLiteral("意味")), 32);
    EXPECT_TRUE(box.fitsWhole(QStringLiteral("一つの行いで二つの得をすること。")));
    EXPECT_FALSE(box.fitsWhole(QString(19, QChar(u'漢'))));
}

TEST(IdiomQuestionBoxTest, AtLeast90PercentOfTheShippedMeaningsFitWhole)
{
    const IdiomQuestionBox box;
    const std::vector<QString> meanings = shippedMeanings();
    ASSERT_FALSE(meanings.empty());
    std::size_t fitting = 0;
    for (const QString &meaning : meanings)
        fitting += box.fitsWhole(meaning);
    EXPECT_GE(fitting * 100, meanings.size() * 90) << fitting << " of " << meanings.size();
}

} // namespace
} // namespace fudemaru
