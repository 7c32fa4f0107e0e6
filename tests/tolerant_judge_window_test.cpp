// The judge of drawings through the real main window: drawings made from the stroke data
// with mouse events on its pad, the 設定 menu's item for the tolerant judge, and the
// setting in Setup.ini.
#include "app/TfrmMain.h"
#include "app/window_set.h"
#include "handwriting/drawing_pad.h"
#include "platform/cp932.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/recorded_message_boxes.h"
#include "tests/support/temp_dir.h"
#include "tools/dictgen/dictgen.h"
#include "tools/judge-stats/simulated_drawing.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace fudemaru;
using namespace fudemaru::judgestats;

namespace {

std::string sjis(const std::string &utf8) { return cp932::fromUtf8(utf8); }

const dictgen::StrokeTable &strokeTable()
{
    static const dictgen::StrokeTable table = [] {
        QFile json(QStringLiteral(FUDEMARU_KANJIDRAW_DATA));
        EXPECT_TRUE(json.open(QIODevice::ReadOnly));
        return dictgen::parseStrokeData(json.readAll().toStdString());
    }();
    return table;
}

// An entry line of the compound list, with the stroke code the shipped list would give.
std::string compoundLine(const std::string &headword, const std::string &reading)
{
    const auto code = dictgen::strokeCode(dictgen::toCodePoints(headword), strokeTable());
    EXPECT_TRUE(code) << headword;
    return sjis(headword + "=" + reading + "*") + code.value_or("");
}

// The real window set on a program folder, its main window shown.
class JudgeWindow : public test::MainWindowFixture {
protected:
    // A drill that draws compounds, over the given lines in file order, without feedback
    // boxes or sounds: the verdicts show in the counters.
    void startDrawingDrill(const std::vector<std::string> &lines)
    {
        std::string text;
        for (const std::string &line : lines)
            text += line + "\r\n";
        dir.write("dictionary/jyukugo.txt", text);
        DrillState &s = w->state;
        s.dictPath = s.appDir + "dictionary/jyukugo.txt";
        s.yojiMode = 0;
        s.writeMode = 1;
        s.noRandom = 1;
        s.questionTotal = static_cast<std::int32_t>(lines.size());
        s.entryCount = static_cast<std::int32_t>(lines.size());
        s.showResult = 0;
        s.seikaiOn = 0;
        s.hazureOn = 0;
        w->applyLayout(TfrmMain::Layout::CompoundWriting);
        w->flow().firstDraw();
        w->enterCommandState(DrillView::CommandState::Running);
    }

    // Each stroke pressed, dragged through a few points and released, as a hand draws.
    void draw(const std::vector<PadStroke> &strokes)
    {
        QWidget *pad = w->imgKaitou;
        for (const PadStroke &s : strokes) {
            const QPoint from(s.x1, s.y1), to(s.x2, s.y2);
            QTest::mousePress(pad, Qt::LeftButton, {}, from);
            for (int step = 1; step <= 4; ++step) {
                const QPointF at = QPointF(from) + (QPointF(to) - QPointF(from)) * step / 4.0;
                QMouseEvent move(QEvent::MouseMove, at, pad->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(pad, &move);
            }
            QTest::mouseRelease(pad, Qt::LeftButton, {}, to);
        }
    }

    // Result for what is on the pad: "right" or "wrong", by the counter that grew.
    std::string result()
    {
        const QString right = w->txtAtariNum->text(), wrong = w->txtHazureNum->text();
        QTest::mouseClick(w->cmdResult, Qt::LeftButton);
        if (w->txtAtariNum->text() != right)
            return "right";
        return w->txtHazureNum->text() != wrong ? "wrong" : "not judged";
    }

    void setJudge(bool tolerant)
    {
        if (w->cmdTolerant->isChecked() != tolerant)
            w->cmdTolerant->trigger();
        ASSERT_EQ(w->state.tolerantJudge, tolerant ? 1 : 0);
    }

    QString setupIniPath() const { return QString::fromStdString(dir.dir()) + QStringLiteral("Setup.ini"); }
};

std::vector<PadStroke> without(std::vector<PadStroke> strokes, std::size_t stroke)
{
    strokes.erase(strokes.begin() + static_cast<std::ptrdiff_t>(stroke));
    return strokes;
}

std::vector<PadStroke> reversed(std::vector<PadStroke> strokes, std::size_t stroke)
{
    PadStroke &s = strokes.at(stroke);
    s = {s.x2, s.y2, s.x1, s.y1};
    return strokes;
}

struct DrawingCase {
    const char *name;
    const char *headword;
    const char *reading;
    std::vector<KanjiPose> poses;
    std::function<std::vector<PadStroke>(std::vector<PadStroke>)> alter;
    const char *exact;
    const char *tolerant;
};

void PrintTo(const DrawingCase &row, std::ostream *out)
{
    *out << row.name;
}

class PadDrawing : public JudgeWindow, public testing::WithParamInterface<DrawingCase> {};

TEST_P(PadDrawing, IsJudgedByTheJudgeInForce)
{
    const DrawingCase &row = GetParam();
    std::vector<PadStroke> strokes =
        placeCompound(dictgen::toCodePoints(row.headword), strokeTable(), row.poses);
    if (row.alter)
        strokes = row.alter(strokes);
    for (const bool tolerant : {false, true}) {
        SCOPED_TRACE(tolerant ? "tolerant" : "exact");
        setJudge(tolerant);
        startDrawingDrill({compoundLine(row.headword, row.reading), compoundLine("一", "いち")});
        draw(strokes);
        EXPECT_EQ(w->state.drawnMovements.size(), strokes.size());
        EXPECT_EQ(result(), tolerant ? row.tolerant : row.exact);
        QTest::mouseClick(w->cmdStop, Qt::LeftButton);
    }
}

const std::vector<KanjiPose> upright{{1.0, 0.0}, {1.0, 0.0}};

INSTANTIATE_TEST_SUITE_P(
    Drawings, PadDrawing,
    testing::Values(
        DrawingCase{"gakkou_as_stored", "学校", "がっこう", upright, {}, "right", "right"},
        DrawingCase{"gakkou_small_and_turned", "学校", "がっこう", {{0.85, 3.0}, {0.85, -3.0}}, {}, "wrong", "right"},
        // The stored code holds a stroke level that the stroke data leans by a few degrees.
        DrawingCase{"gakusei_as_the_stroke_data_goes", "学生", "がくせい", upright, {}, "wrong", "right"},
        DrawingCase{"tomodachi_small", "友達", "ともだち", {{0.8, 0.0}, {0.8, 0.0}}, {}, "wrong", "right"},
        DrawingCase{"tomodachi_turned_too_far", "友達", "ともだち", {{1.0, -4.0}, {1.0, 4.0}}, {}, "wrong", "wrong"},
        DrawingCase{"kyoudai_turned", "兄弟", "きょうだい", {{1.0, 3.0}, {1.0, -3.0}}, {}, "wrong", "right"},
        DrawingCase{"namae_a_stroke_left_out", "名前", "なまえ", upright,
                    [](std::vector<PadStroke> s) { return without(s, 4); }, "wrong", "wrong"},
        DrawingCase{"jikan_level_stroke_drawn_leftwards", "時間", "じかん", upright,
                    [](std::vector<PadStroke> s) { return reversed(s, 2); }, "wrong", "wrong"}),
    [](const testing::TestParamInfo<DrawingCase> &info) { return std::string(info.param.name); });

TEST_F(JudgeWindow, EveryCompoundWithTheAskedReadingIsRightInBothJudges)
{
    const std::vector<std::string> list{compoundLine("自信", "じしん"), compoundLine("地震", "じしん"),
                                        compoundLine("自身", "じしん"), compoundLine("時間", "じかん")};
    const struct {
        const char *drawn;
        const char *verdict;
    } rows[] = {{"地震", "right"}, {"自身", "right"}, {"自信", "right"}, {"時間", "wrong"}};
    for (const bool tolerant : {false, true}) {
        setJudge(tolerant);
        for (const auto &row : rows) {
            SCOPED_TRACE(std::string(row.drawn) + (tolerant ? " tolerant" : " exact"));
            startDrawingDrill(list);
            ASSERT_EQ(w->txtQuestion->text(), QStringLiteral("じしん"));
            draw(placeCompound(dictgen::toCodePoints(row.drawn), strokeTable(), upright));
            EXPECT_EQ(result(), row.verdict);
            QTest::mouseClick(w->cmdStop, Qt::LeftButton);
        }
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(JudgeWindow, TheSettingIsOffByDefaultAndSurvivesARestart)
{
    QAction *item = w->cmdTolerant;
    EXPECT_EQ(item->text(), QStringLiteral("ゆるやかに判定する (&Y)"));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_EQ(w->S1->actions().back(), item);
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(w->state.tolerantJudge, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Setup.ini"));

    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(w->state.tolerantJudge, 1);
    EXPECT_EQ(dir.read("Setup.ini"), "[SETUP]\r\nTolerantJudge=1\r\n");

    open();
    EXPECT_TRUE(w->cmdTolerant->isChecked());
    EXPECT_EQ(w->state.tolerantJudge, 1);
    EXPECT_EQ(w->state.questionTotal, 10); // the start values follow the setting

    w->cmdTolerant->trigger();
    EXPECT_FALSE(w->cmdTolerant->isChecked());
    open();
    EXPECT_FALSE(w->cmdTolerant->isChecked());
    EXPECT_EQ(w->state.tolerantJudge, 0);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(JudgeWindow, AnUnwritableSetupIniKeepsTheJudgeInForce)
{
    const QString failure = QStringLiteral("Unable to write to ") + setupIniPath();
    std::filesystem::create_directory(dir.path() / "Setup.ini");
    w->cmdTolerant->trigger();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes.boxes()[0].text, failure);
    EXPECT_FALSE(w->cmdTolerant->isChecked());
    EXPECT_EQ(w->state.tolerantJudge, 0);

    // Switched on while it could be written, then off while it cannot: it stays on.
    std::filesystem::remove(dir.path() / "Setup.ini");
    w->cmdTolerant->trigger();
    ASSERT_TRUE(w->cmdTolerant->isChecked());
    std::filesystem::remove(dir.path() / "Setup.ini");
    std::filesystem::create_directory(dir.path() / "Setup.ini");
    w->cmdTolerant->trigger();
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].text, failure);
    EXPECT_TRUE(w->cmdTolerant->isChecked());
    EXPECT_EQ(w->state.tolerantJudge, 1);
}

// Whatever the key holds, it chooses the judge and nothing else: no message, the other
// settings and the start values as without it.
TEST_F(JudgeWindow, AnyValueChangesOnlyTheJudge)
{
    const struct {
        const char *value;
        std::int32_t judge;
    } rows[] = {{"yes", 0}, {"", 0}, {"1.0", 0}, {"99999999999", 0}, {" 1 ", 1}, {"2", 2}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.value);
        dir.write("Setup.ini", std::string("[SETUP]\r\nShowError=1\r\nTolerantJudge=") + row.value + "\r\n");
        boxes.clear();
        open();
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_EQ(w->state.showError, 1);
        EXPECT_EQ(w->state.tolerantJudge, row.judge);
        EXPECT_EQ(w->cmdTolerant->isChecked(), row.judge == 1);
        EXPECT_NE(w->state.questionTotal, 0); // the start values are set
    }
}

} // namespace
