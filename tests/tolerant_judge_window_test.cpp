// The judge of drawings through the real main window: drawings made from the stroke data
// with mouse events on its pad, the 設定 menu's item for the tolerant judge, the setting in
// Setup.ini, and the judge by reference strokes with the self-grading dialog's review.
#include "app/TfrmMain.h"
#include "app/window_set.h"
#include "dialogs/TfrmResult.h"
#include "dialogs/stroke_order_picture.h"
#include "dialogs/stroke_picture.h"
#include "platform_ui/drawing_pad.h"
#include "platform/cp932.h"
#include "platform_ui/fonts.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/recorded_message_boxes.h"
#include "tests/support/running_program.h"
#include "tests/support/stroke_data.h"
#include "tests/support/temp_dir.h"
#include "tools/dictgen/dictgen.h"
#include "tools/judge-stats/simulated_drawing.h"
#include "tests/support/controls.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <numeric>
#include <random>
#include <set>

using namespace fudemaru;
using test::control;
using namespace fudemaru::judgestats;
using fudemaru::test::reversed;
using fudemaru::test::strokeTable;
using fudemaru::test::without;

namespace {

std::string sjis(const std::string &utf8) { return cp932::fromUtf8(utf8); }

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
    void draw(const std::vector<PadStroke> &strokes)
    {
        for (const PadStroke &s : strokes)
            drawStroke({s.x1, s.y1}, {s.x2, s.y2});
    }

    void setJudge(bool tolerant)
    {
        if (control<QAction>(*w, "cmdTolerant")->isChecked() != tolerant)
            control<QAction>(*w, "cmdTolerant")->trigger();
        ASSERT_EQ(w->state.tolerantJudge, tolerant ? 1 : 0);
    }

    QString setupIniPath() const { return QString::fromStdString(dir.dir()) + QStringLiteral("Setup.ini"); }
};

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
        EXPECT_EQ(w->state.drawnPaths.size(), strokes.size());
        EXPECT_EQ(result(), tolerant ? row.tolerant : row.exact);
        QTest::mouseClick(control<QPushButton>(*w, "cmdStop"), Qt::LeftButton);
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
            ASSERT_EQ(control<QLineEdit>(*w, "txtQuestion")->text(), QStringLiteral("じしん"));
            draw(placeCompound(dictgen::toCodePoints(row.drawn), strokeTable(), upright));
            EXPECT_EQ(result(), row.verdict);
            QTest::mouseClick(control<QPushButton>(*w, "cmdStop"), Qt::LeftButton);
        }
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(JudgeWindow, TheSettingIsOffByDefaultAndSurvivesARestart)
{
    QAction *item = control<QAction>(*w, "cmdTolerant");
    EXPECT_EQ(item->text(), QStringLiteral("ゆるやかに判定する (&Y)"));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_EQ(control<QMenu>(*w, "S1")->actions().back(), item);
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(w->state.tolerantJudge, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Setup.ini"));

    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(w->state.tolerantJudge, 1);
    EXPECT_EQ(dir.read("Setup.ini"), "[SETUP]\r\nTolerantJudge=1\r\n");

    open();
    EXPECT_TRUE(control<QAction>(*w, "cmdTolerant")->isChecked());
    EXPECT_EQ(w->state.tolerantJudge, 1);
    EXPECT_EQ(w->state.questionTotal, 10); // the start values follow the setting

    control<QAction>(*w, "cmdTolerant")->trigger();
    EXPECT_FALSE(control<QAction>(*w, "cmdTolerant")->isChecked());
    open();
    EXPECT_FALSE(control<QAction>(*w, "cmdTolerant")->isChecked());
    EXPECT_EQ(w->state.tolerantJudge, 0);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(JudgeWindow, AnUnwritableSetupIniKeepsTheJudgeInForce)
{
    const QString failure = QStringLiteral("Unable to write to ") + setupIniPath();
    std::filesystem::create_directory(dir.path() / "Setup.ini");
    control<QAction>(*w, "cmdTolerant")->trigger();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes.boxes()[0].text, failure);
    EXPECT_FALSE(control<QAction>(*w, "cmdTolerant")->isChecked());
    EXPECT_EQ(w->state.tolerantJudge, 0);

    // Switched on while it could be written, then off while it cannot: it stays on.
    std::filesystem::remove(dir.path() / "Setup.ini");
    control<QAction>(*w, "cmdTolerant")->trigger();
    ASSERT_TRUE(control<QAction>(*w, "cmdTolerant")->isChecked());
    std::filesystem::remove(dir.path() / "Setup.ini");
    std::filesystem::create_directory(dir.path() / "Setup.ini");
    control<QAction>(*w, "cmdTolerant")->trigger();
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].text, failure);
    EXPECT_TRUE(control<QAction>(*w, "cmdTolerant")->isChecked());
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
        EXPECT_EQ(control<QAction>(*w, "cmdTolerant")->isChecked(), row.judge == 1);
        EXPECT_NE(w->state.questionTotal, 0); // the start values are set
    }
}

// A machine without the stroke-order face, while it lives: the family looked for is
// not installed.
class WithoutStrokeOrderFace {
public:
    WithoutStrokeOrderFace() { setStrokeOrderFamily(QStringLiteral("Fudemaru No Such Face")); }
    ~WithoutStrokeOrderFace() { setStrokeOrderFamily(QStringLiteral("KanjiStrokeOrders")); }
    WithoutStrokeOrderFace(const WithoutStrokeOrderFace &) = delete;
    WithoutStrokeOrderFace &operator=(const WithoutStrokeOrderFace &) = delete;
};

// The window on a program folder with the shipped reference strokes, the tolerant judge on.
class ReferenceJudgeWindow : public JudgeWindow {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir.path() / "dictionary");
        std::filesystem::copy_file(FUDEMARU_REFERENCE_STROKES, dir.path() / "dictionary/kanji-strokes.dat");
        JudgeWindow::SetUp();
        setJudge(true);
    }

    // Result with the self-grading dialog shown for a wrong answer: what it said, and a
    // picture of it, taken while it was open.
    struct Review {
        QString line;
        QImage picture; // in the dialog's pixels
        bool modelShown = false;
    };
    // inspect, when given, looks at the dialog while it is open.
    Review resultWithReview(const std::function<void()> &inspect = {})
    {
        w->state.showResult = 1;
        Review review;
        test::whileModal([&] { QTest::mouseClick(control<QPushButton>(*w, "cmdResult"), Qt::LeftButton); },
                         [&] {
                             review.line = windows->frmResult().lblReview->text();
                             const QImage grabbed = windows->frmResult().grab().toImage();
                             review.picture = grabbed.scaled(grabbed.size() / grabbed.devicePixelRatio());
                             review.modelShown = windows->frmResult().imgOrder->isVisible() || windows->frmResult().imgModel->isVisible();
                             if (inspect)
                                 inspect();
                             windows->frmResult().cmdHazure->click();
                         });
        return review;
    }

    // The compound drawn upright with the strokes given drawn backwards.
    void drawWithBackwards(const char *headword, const std::vector<std::size_t> &backwards)
    {
        const std::u32string kanji = dictgen::toCodePoints(headword);
        std::vector<PadStroke> strokes =
            placeCompound(kanji, strokeTable(), std::vector<KanjiPose>(kanji.size(), KanjiPose{}));
        for (const std::size_t stroke : backwards)
            strokes = reversed(strokes, stroke);
        draw(strokes);
    }
};

const char *const everyday[][2] = {{"学校", "がっこう"}, {"友達", "ともだち"}, {"兄弟", "きょうだい"},
                                   {"名前", "なまえ"},   {"時間", "じかん"},   {"電話", "でんわ"},
                                   {"勉強", "べんきょう"}, {"漢字", "かんじ"}};

TEST_F(ReferenceJudgeWindow, DrawingsOfAnOrdinaryHandAreTaken)
{
    std::mt19937 random(20261216);
    for (const auto &[headword, reading] : everyday) {
        for (int t = 0; t < 3; ++t) {
            SCOPED_TRACE(std::string(headword) + " drawing " + std::to_string(t));
            startDrawingDrill({compoundLine(headword, reading), compoundLine("一", "いち")});
            draw(simulateDrawing(dictgen::toCodePoints(headword), strokeTable(), ordinaryModel, random));
            EXPECT_EQ(result(), "right");
            QTest::mouseClick(control<QPushButton>(*w, "cmdStop"), Qt::LeftButton);
        }
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ReferenceJudgeWindow, AStrokeDrawnBackwardsOrLeftOutIsRefusedAndTheDialogSaysWhich)
{
    const struct {
        const char *name;
        const char *headword;
        const char *reading;
        std::function<std::vector<PadStroke>(std::vector<PadStroke>)> alter;
        const char *line;
    } rows[] = {
        // A level stroke drawn leftwards, and a downward one drawn upwards, whose code is
        // the same as the stored one.
        {"level_stroke_leftwards", "時間", "じかん", [](auto s) { return reversed(s, 2); },
         "1 字目の 3 画目の向きが違います"},
        {"two_strokes_upwards", "十日", "とおか", [](auto s) { return reversed(reversed(s, 1), 2); },
         "1 字目の 2 画目と 2 字目の 1 画目の向きが違います"},
        {"a_stroke_left_out", "名前", "なまえ", [](auto s) { return without(s, 4); },
         "画数が違います（15 画のところ 14 画）"},
        {"a_stroke_too_many", "学校", "がっこう", [](auto s) { s.push_back(s.back()); return s; },
         "画数が違います（18 画のところ 19 画）"},
    };
    std::mt19937 random(61216);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        startDrawingDrill({compoundLine(row.headword, row.reading), compoundLine("一", "いち")});
        draw(row.alter(simulateDrawing(dictgen::toCodePoints(row.headword), strokeTable(), ordinaryModel, random)));
        const QString wrong = control<QLineEdit>(*w, "txtHazureNum")->text();
        const Review review = resultWithReview();
        EXPECT_NE(control<QLineEdit>(*w, "txtHazureNum")->text(), wrong);
        EXPECT_EQ(review.line, QString::fromUtf8(row.line));
        EXPECT_TRUE(review.modelShown);
        QTest::mouseClick(control<QPushButton>(*w, "cmdStop"), Qt::LeftButton);
    }
}

// A slip to a look-alike kanji, drawn as carefully as the asked word, is refused and named;
// the asked word itself, drawn by an ordinary hand, is taken.
TEST_F(ReferenceJudgeWindow, ALookAlikeSlipIsRefusedAndTheDialogNamesTheKanji)
{
    const struct {
        const char *headword;
        const char *reading;
        const char *slip;
        const char *line;
    } rows[] = {
        {"未来", "みらい", "末来", "「末」に見えます（1 字目の 1 画目と 2 画目を見直してください）"},
        {"土地", "とち", "士地", "「士」に見えます（1 字目の 1 画目と 3 画目を見直してください）"},
        {"日記", "にっき", "曰記", "「曰」に見えます（1 字目の 1 画目、2 画目、3 画目と 4 画目を見直してください）"},
        {"女子", "じょし", "好", "2 字目が 1 字目の右に並んでいません"},
    };
    std::mt19937 random(20270102);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.slip);
        startDrawingDrill({compoundLine(row.headword, row.reading), compoundLine("一", "いち")});
        draw(placeCompound(dictgen::toCodePoints(row.slip), strokeTable(), upright));
        EXPECT_EQ(resultWithReview().line, QString::fromUtf8(row.line));
        QTest::mouseClick(control<QPushButton>(*w, "cmdStop"), Qt::LeftButton);
        for (int t = 0; t < 3; ++t) {
            startDrawingDrill({compoundLine(row.headword, row.reading), compoundLine("一", "いち")});
            draw(simulateDrawing(dictgen::toCodePoints(row.headword), strokeTable(), ordinaryModel, random));
            EXPECT_EQ(result(), "right");
            QTest::mouseClick(control<QPushButton>(*w, "cmdStop"), Qt::LeftButton);
        }
    }
}

TEST_F(ReferenceJudgeWindow, UnderTheExactJudgeTheDialogNamesTheItemThatWouldHaveTakenTheDrawing)
{
    setJudge(false);
    startDrawingDrill({compoundLine("学校", "がっこう"), compoundLine("一", "いち")});
    const std::vector<KanjiPose> smallAndTurned{{0.85, 3.0}, {0.85, -3.0}};
    draw(placeCompound(dictgen::toCodePoints("学校"), strokeTable(), smallAndTurned));
    EXPECT_EQ(resultWithReview().line, QStringLiteral("設定メニューの「ゆるやかに判定する」なら正解でした"));
    QTest::mouseClick(control<QPushButton>(*w, "cmdStop"), Qt::LeftButton);

    // Pairs that differ from the stored code are the strokes named.
    startDrawingDrill({compoundLine("時間", "じかん"), compoundLine("一", "いち")});
    draw(reversed(placeCompound(dictgen::toCodePoints("時間"), strokeTable(), upright), 2));
    EXPECT_EQ(resultWithReview().line, QStringLiteral("1 字目の 3 画目の向きが違います"));
}

// Red pixels: the misfit strokes and their numbers.
int redPixels(const QImage &image, const QRect &area)
{
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    return red;
}

TEST_F(ReferenceJudgeWindow, TheMisfitStrokesShowInRedBelowTheDescribedControls)
{
    const auto drawWrong = [this] {
        QTest::mouseClick(control<QPushButton>(*w, "cmdStop"), Qt::LeftButton);
        startDrawingDrill({compoundLine("時間", "じかん"), compoundLine("一", "いち")});
        drawWithBackwards("時間", {2});
    };
    drawWrong();
    const Review withFace = resultWithReview();
    EXPECT_GT(redPixels(withFace.picture, windows->frmResult().imgYours->geometry()), 15);
    EXPECT_EQ(redPixels(withFace.picture, QRect(0, 0, 210, 172)), 0);

    // The segments of the reference strokes show the misfits too.
    const WithoutStrokeOrderFace noFace;
    drawWrong();
    const Review withSegments = resultWithReview();
    EXPECT_GT(redPixels(withSegments.picture, windows->frmResult().imgYours->geometry()), 15);
    EXPECT_GT(redPixels(withSegments.picture, windows->frmResult().imgModel->geometry()), 15);
    EXPECT_EQ(redPixels(withSegments.picture, QRect(0, 0, 210, 172)), 0);
}

// The face needs no reference strokes; without both the drawing and the line show alone.
TEST_F(ReferenceJudgeWindow, WithoutReferenceStrokesOnlyTheFaceShowsTheCompound)
{
    std::filesystem::remove(dir.path() / "dictionary/kanji-strokes.dat");
    const auto drawWrong = [this] {
        QTest::mouseClick(control<QPushButton>(*w, "cmdStop"), Qt::LeftButton);
        startDrawingDrill({compoundLine("時間", "じかん"), compoundLine("一", "いち")});
        draw(without(placeCompound(dictgen::toCodePoints("時間"), strokeTable(), upright), 0));
    };
    drawWrong();
    const Review withFace = resultWithReview();
    EXPECT_EQ(withFace.line, QStringLiteral("画数が違います（22 画のところ 21 画）"));
    EXPECT_TRUE(windows->frmResult().imgOrder->isVisibleTo(&windows->frmResult()));

    const WithoutStrokeOrderFace noFace;
    drawWrong();
    const Review alone = resultWithReview();
    EXPECT_EQ(alone.line, withFace.line);
    EXPECT_FALSE(alone.modelShown);
    EXPECT_FALSE(windows->frmResult().lblModel->isVisibleTo(&windows->frmResult()));
}

TEST_F(ReferenceJudgeWindow, TheDescribedControlsOfTheDialogStayAsTheyWere)
{
    startDrawingDrill({compoundLine("時間", "じかん"), compoundLine("一", "いち")});
    draw(without(placeCompound(dictgen::toCodePoints("時間"), strokeTable(), upright), 0));
    w->state.showResult = 1;
    test::whileModal([&] { QTest::mouseClick(control<QPushButton>(*w, "cmdResult"), Qt::LeftButton); },
                     [&] {
                         const struct {
                             QWidget *control;
                             QRect geometry;
                             QString text;
                         } rows[] = {
                             {windows->frmResult().Panel1, {8, 8, 193, 25}, QStringLiteral("不正解です")},
                             {windows->frmResult().Label1, {8, 35, 193, 17}, QStringLiteral("正解は")},
                             {windows->frmResult().lblKanji, {48, 48, 113, 41}, QStringLiteral("時間")},
                             {windows->frmResult().Label2, {8, 96, 193, 17}, QStringLiteral("あなたの解答も正解にしますか？")},
                             {windows->frmResult().Label3, {8, 120, 121, 17}, QStringLiteral("PUSH →  ")},
                             {windows->frmResult().cmdAtari, {136, 120, 65, 17}, QStringLiteral("正解にする")},
                             {windows->frmResult().cmdHazure, {64, 144, 81, 25}, QStringLiteral("閉じる (&C)")},
                         };
                         for (const auto &row : rows) {
                             EXPECT_EQ(row.control->geometry(), row.geometry) << row.text.toStdString();
                             const auto *label = qobject_cast<QLabel *>(row.control);
                             const auto *button = qobject_cast<QPushButton *>(row.control);
                             EXPECT_EQ(label ? label->text() : button->text(), row.text);
                         }
                         EXPECT_EQ(windows->frmResult().width(), 210);
                         EXPECT_GT(windows->frmResult().height(), 172);
                         EXPECT_EQ(windows->frmResult().focusWidget(), windows->frmResult().cmdHazure);
                         EXPECT_TRUE(windows->frmResult().cmdAtari->isEnabled());
                         for (QWidget *added : std::initializer_list<QWidget *>{
                                  windows->frmResult().lblYours, windows->frmResult().lblModel, windows->frmResult().imgYours, windows->frmResult().imgOrder,
                                  windows->frmResult().imgModel, windows->frmResult().lblReview, windows->frmResult().cmdTolerant}) {
                             EXPECT_GE(added->y(), 172);
                             EXPECT_EQ(added->focusPolicy(), Qt::NoFocus);
                         }
                         QTest::keyClick(windows->frmResult().focusWidget(), Qt::Key_Return);
                     });
    EXPECT_FALSE(windows->frmResult().isVisible());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "jukugo.ans"));
}

// The controls below the described ones that show: in the dialog, none over another.
void expectTheNewAreaLaidOut(TfrmResult &result)
{
    std::vector<QWidget *> shown;
    for (QWidget *added : std::initializer_list<QWidget *>{result.lblYours, result.imgYours,
                                                           result.lblModel, result.imgOrder,
                                                           result.imgModel, result.lblReview,
                                                           result.cmdTolerant})
        if (added->isVisibleTo(&result))
            shown.push_back(added);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_GE(shown[i]->y(), 172);
        EXPECT_TRUE(result.rect().contains(shown[i]->geometry())) << i;
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry())) << i << " " << j;
    }
}

// Dark pixels: what the stroke-order face drew.
int darkPixels(const QImage &image, const QRect &area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    return dark;
}

TEST_F(ReferenceJudgeWindow, TheCompoundShowsInTheStrokeOrderFaceTwoKanjiToARowElseInItsSegments)
{
    const struct {
        const char *headword;
        const char *reading;
        int rows;
    } rows[] = {{"鍵盤", "けんばん", 1}, {"図書館", "としょかん", 2}, {"国語辞典", "こくごじてん", 2}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.headword);
        startDrawingDrill({compoundLine(row.headword, row.reading), compoundLine("一", "いち")});
        drawWithBackwards(row.headword, {2});
        const Review review = resultWithReview([&] {
            EXPECT_TRUE(windows->frmResult().imgOrder->isVisible());
            EXPECT_FALSE(windows->frmResult().imgModel->isVisible());
            EXPECT_TRUE(windows->frmResult().lblModel->isVisible());
            const std::vector<QRectF> kanji = windows->frmResult().imgOrder->kanjiRects();
            ASSERT_EQ(kanji.size(), dictgen::toCodePoints(row.headword).size());
            std::set<int> tops;
            for (std::size_t i = 0; i < kanji.size(); ++i) {
                EXPECT_TRUE(QRectF(windows->frmResult().imgOrder->rect()).contains(kanji[i])) << i; // nothing cut off
                EXPECT_GE(std::max(kanji[i].width(), kanji[i].height()), 80) << i; // large enough for its numbers
                tops.insert(static_cast<int>(kanji[i].top() / 50));
                for (std::size_t j = i + 1; j < kanji.size(); ++j)
                    EXPECT_FALSE(kanji[i].intersects(kanji[j])) << i << " " << j;
            }
            EXPECT_EQ(tops.size(), static_cast<std::size_t>(row.rows));
            expectTheNewAreaLaidOut(windows->frmResult());
        });
        EXPECT_GT(darkPixels(review.picture, windows->frmResult().imgOrder->geometry()), 400);
        QTest::mouseClick(control<QPushButton>(*w, "cmdStop"), Qt::LeftButton);
    }

    const WithoutStrokeOrderFace noFace;
    startDrawingDrill({compoundLine("鍵盤", "けんばん"), compoundLine("一", "いち")});
    drawWithBackwards("鍵盤", {2});
    resultWithReview([&] {
        EXPECT_FALSE(windows->frmResult().imgOrder->isVisible());
        EXPECT_TRUE(windows->frmResult().imgModel->isVisible());
        expectTheNewAreaLaidOut(windows->frmResult());
    });
}

// 鍵盤 with every stroke drawn backwards: 17 and 15 red numbers on a small picture.
TEST_F(ReferenceJudgeWindow, TheMisfitNumbersCountWithinTheirKanjiAndNoneCoversAnother)
{
    std::vector<std::size_t> every(32);
    std::iota(every.begin(), every.end(), 0);
    // Every stroke but 盤's fourth, a dot, which fits either way.
    std::vector<QString> expected;
    for (const int strokes : {17, 15})
        for (int n = 1; n <= strokes; ++n)
            if (strokes == 17 || n != 4)
                expected.push_back(QString::number(n));

    const auto expectApart = [&](const StrokePicture *picture) {
        std::vector<QString> texts;
        const auto &numbers = picture->numbers();
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            texts.push_back(numbers[i].text);
            EXPECT_TRUE(picture->rect().contains(numbers[i].rect)) << i;
            for (std::size_t j = i + 1; j < numbers.size(); ++j)
                EXPECT_FALSE(numbers[i].rect.adjusted(-1, -1, 1, 1).intersects(numbers[j].rect)) << i << " " << j;
        }
        EXPECT_EQ(texts, expected);
    };
    const auto drawWrong = [&] {
        QTest::mouseClick(control<QPushButton>(*w, "cmdStop"), Qt::LeftButton);
        startDrawingDrill({compoundLine("鍵盤", "けんばん"), compoundLine("一", "いち")});
        drawWithBackwards("鍵盤", every);
    };
    drawWrong();
    resultWithReview([&] { expectApart(windows->frmResult().imgYours); });

    const WithoutStrokeOrderFace noFace;
    drawWrong();
    resultWithReview([&] {
        expectApart(windows->frmResult().imgYours);
        expectApart(windows->frmResult().imgModel);
    });
}

// Under the exact judge, for a drawing the tolerant judge takes: the button, mouse only.
class TolerantJudgeButton : public ReferenceJudgeWindow {
protected:
    void SetUp() override
    {
        ReferenceJudgeWindow::SetUp();
        setJudge(false);
        startDrawingDrill({compoundLine("学校", "がっこう"), compoundLine("一", "いち")});
        const std::vector<KanjiPose> smallAndTurned{{0.85, 3.0}, {0.85, -3.0}};
        draw(placeCompound(dictgen::toCodePoints("学校"), strokeTable(), smallAndTurned));
    }
};

TEST_F(TolerantJudgeButton, TurnsTheJudgeOnAsTheMenuItemDoes)
{
    const QString wrong = control<QLineEdit>(*w, "txtHazureNum")->text();
    resultWithReview([&] {
        QPushButton *button = windows->frmResult().cmdTolerant;
        ASSERT_TRUE(button->isVisible());
        EXPECT_EQ(button->text(), QStringLiteral("「ゆるやかに判定する」にする"));
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(windows->frmResult().focusWidget(), windows->frmResult().cmdHazure);
        expectTheNewAreaLaidOut(windows->frmResult());

        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(w->state.tolerantJudge, 1);
        EXPECT_TRUE(control<QAction>(*w, "cmdTolerant")->isChecked());
        EXPECT_EQ(dir.read("Setup.ini"), "[SETUP]\r\nTolerantJudge=1\r\n");
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(windows->frmResult().focusWidget(), windows->frmResult().cmdHazure);
    });
    EXPECT_NE(control<QLineEdit>(*w, "txtHazureNum")->text(), wrong); // this answer stays wrong
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(TolerantJudgeButton, AnUnwritableSetupIniShowsTheErrorAndKeepsTheExactJudge)
{
    std::filesystem::remove(dir.path() / "Setup.ini");
    std::filesystem::create_directory(dir.path() / "Setup.ini");
    resultWithReview([&] {
        QTest::mouseClick(windows->frmResult().cmdTolerant, Qt::LeftButton);
        EXPECT_TRUE(windows->frmResult().cmdTolerant->isEnabled()); // for another try
        EXPECT_TRUE(windows->frmResult().isVisible());
    });
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Unable to write to ") + setupIniPath());
    EXPECT_EQ(w->state.tolerantJudge, 0);
    EXPECT_FALSE(control<QAction>(*w, "cmdTolerant")->isChecked());
}

// Nothing to offer when the tolerant judge is on or would refuse the drawing too.
TEST_F(ReferenceJudgeWindow, TheButtonIsOnlyOfferedWhenTheTolerantJudgeWouldTakeTheDrawing)
{
    for (const bool tolerant : {true, false}) {
        SCOPED_TRACE(tolerant ? "tolerant" : "exact");
        setJudge(tolerant);
        startDrawingDrill({compoundLine("時間", "じかん"), compoundLine("一", "いち")});
        drawWithBackwards("時間", {2});
        resultWithReview([&] { EXPECT_FALSE(windows->frmResult().cmdTolerant->isVisible()); });
        QTest::mouseClick(control<QPushButton>(*w, "cmdStop"), Qt::LeftButton);
    }
}

} // namespace
