#include "dialogs/TfrmAdd.h"

#include "platform_ui/drawing_pad.h"
#include "platform/cp932.h"
#include "platform/learner_file.h"
#include "quiz/entry.h"
#include "tests/support/hand_clock.h"
#include "tests/support/input_method.h"
#include "tests/support/lock_holder.h"
#include "tests/support/program.h"
#include "tests/support/stroke_data.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace fudemaru;
using judgestats::PadStroke;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }
QString text(const char *utf8) { return QString::fromUtf8(utf8); }

const std::string compoundFile = "dictionary/jyukugo.txt";
const std::string idiomFile = "dictionary/yoji.txt";
const std::string existingCompound = sjis("既存=きぞん*11\r\n");
const std::string existingIdiom = sjis("一石二鳥=いっせきにちょう*一つの行為で二つの利益\r\n");

// The program with both word lists in place and the add-entry dialog shown.
struct AddDialog {
    explicit AddDialog(bool withDictionaries = true)
        : program(prepared(dir, withDictionaries))
    {
        frmAdd().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frmAdd()));
    }

    static const test::TempDir &prepared(const test::TempDir &dir, bool withDictionaries)
    {
        if (withDictionaries) {
            dir.write(compoundFile, existingCompound);
            dir.write(idiomFile, existingIdiom);
        }
        return dir;
    }

    // One stroke with the left button, through the given points, as the mouse draws it.
    void stroke(QPoint from, QPoint to)
    {
        DrawingPad *pad = frmAdd().imgKanji;
        QTest::mousePress(pad, Qt::LeftButton, {}, from);
        const QPoint middle = (from + to) / 2;
        for (QPoint p : {middle, to}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(p), pad->mapToGlobal(QPointF(p)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pad, &move);
        }
        QTest::mouseRelease(pad, Qt::LeftButton, {}, to);
    }
    // 土: a stroke to the right (11), one downward (02), one to the right (11).
    void drawTsuchi()
    {
        stroke({60, 30}, {150, 32});
        stroke({105, 10}, {105, 80});
        stroke({40, 80}, {170, 80});
    }

    // Each stroke as the mouse draws it.
    void draw(const std::vector<PadStroke> &strokes)
    {
        for (const PadStroke &s : strokes)
            stroke({s.x1, s.y1}, {s.x2, s.y2});
    }

    // The program folder's reference strokes, copied from those that ship.
    void withReferenceStrokes() const
    {
        std::filesystem::copy_file(FUDEMARU_REFERENCE_STROKES, dir.path() / "dictionary/kanji-strokes.dat");
    }

    void fillCompound(const char *kanji, const char *yomi)
    {
        frmAdd().pcAdd->setCurrentWidget(frmAdd().tbsIdiom);
        test::commitText(frmAdd().txtKanji, text(kanji));
        test::commitText(frmAdd().txtYomi, text(yomi));
    }
    void fillIdiom(const QString &kanji, const QString &yomi, const QString &mean)
    {
        frmAdd().pcAdd->setCurrentWidget(frmAdd().tbs4idiom);
        test::commitText(frmAdd().txt4kanji, kanji);
        test::commitText(frmAdd().txt4yomi, yomi);
        test::commitText(frmAdd().txtMean, mean);
    }
    void add() { QTest::mouseClick(frmAdd().cmdAdd, Qt::LeftButton); }

    bool padIsWhite()
    {
        const QImage &image = frmAdd().imgKanji->surface();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }

    test::TempDir dir;
    test::Program program;
    // The dialog under test.
    TfrmAdd &frmAdd() { return program.windows.frmAdd(); }
};

TEST(AddDialog, CompoundsTabReportsTheFirstMissingItemAndWritesNothing)
{
    const struct {
        const char *name;
        const char *kanji;
        const char *yomi;
        bool draw;
        bool clearAfterDrawing;
        const char *message;
    } rows[] = {
        {"everything empty", "", "", false, false, "漢字を記入してください"},
        {"reading and drawing without the compound", "", "みやげ", true, false, "漢字を記入してください"},
        {"compound alone", "土産", "", true, false, "読みを記入してください"},
        {"nothing drawn", "土産", "みやげ", false, false, "漢字が手書きで書かれていません"},
        {"drawing cleared", "土産", "みやげ", true, true, "漢字が手書きで書かれていません"},
        {"only spaces count as text, not as a drawing", " ", " ", false, false, "漢字が手書きで書かれていません"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        AddDialog d;
        // With reference strokes, whose check of the drawing (土 for 土産) comes after these.
        d.withReferenceStrokes();
        d.fillCompound(row.kanji, row.yomi);
        if (row.draw)
            d.drawTsuchi();
        if (row.clearAfterDrawing)
            QTest::mouseClick(d.frmAdd().cmdClear, Qt::LeftButton);
        d.add();
        EXPECT_EQ(d.program.boxes.texts(), std::vector<QString>{text(row.message)});
        EXPECT_EQ(d.program.boxes.boxes()[0].kind, MessageKind::Plain);
        EXPECT_EQ(d.dir.read(compoundFile), existingCompound);
        EXPECT_EQ(d.frmAdd().jyukugoPath, d.dir.dir() + compoundFile);
        EXPECT_EQ(d.frmAdd().txtKanji->text(), text(row.kanji));
        EXPECT_TRUE(d.frmAdd().isVisible());
    }
}

TEST(AddDialog, IdiomsTabReportsTheFirstMissingItemAndWritesNothing)
{
    const struct {
        const char *name;
        const char *kanji;
        const char *yomi;
        const char *mean;
        const char *message;
    } rows[] = {
        {"everything empty", "", "", "", "漢字を記入してください"},
        {"idiom missing", "", "いちごいちえ", "一生に一度", "漢字を記入してください"},
        {"reading missing", "一期一会", "", "一生に一度", "読みを記入してください"},
        {"meaning missing", "一期一会", "いちごいちえ", "", "四字熟語の意味を記入してください"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        AddDialog d;
        d.fillCompound("土産", "みやげ"); // the other tab's fields play no part
        d.drawTsuchi();
        d.fillIdiom(text(row.kanji), text(row.yomi), text(row.mean));
        d.add();
        EXPECT_EQ(d.program.boxes.texts(), std::vector<QString>{text(row.message)});
        EXPECT_EQ(d.dir.read(idiomFile), existingIdiom);
        EXPECT_EQ(d.dir.read(compoundFile), existingCompound);
        EXPECT_EQ(d.frmAdd().yojiPath, d.dir.dir() + idiomFile);
    }
}

TEST(AddDialog, ACompoundDrawnWithTheMouseIsAppendedWithItsCode)
{
    AddDialog d;
    d.fillIdiom(text("一期一会"), text("いちごいちえ"), text("一生に一度"));
    d.fillCompound("土産", "みやげ");
    d.drawTsuchi();
    EXPECT_EQ(d.frmAdd().drawnCode, "110211");
    // Enter in an edit gives the add command (the default button).
    QTest::keyClick(d.frmAdd().txtYomi, Qt::Key_Return);

    EXPECT_EQ(d.dir.read(compoundFile), existingCompound + sjis("土産=みやげ*110211\r\n"));
    EXPECT_EQ(d.program.boxes.texts(), std::vector<QString>{text("土産=みやげ を追加しました。")});
    EXPECT_EQ(d.frmAdd().txtKanji->text(), QString());
    EXPECT_EQ(d.frmAdd().txtYomi->text(), QString());
    EXPECT_EQ(d.frmAdd().drawnCode, "");
    EXPECT_TRUE(d.padIsWhite());
    EXPECT_EQ(d.frmAdd().txt4kanji->text(), text("一期一会"));
    EXPECT_EQ(d.frmAdd().txtMean->text(), text("一生に一度"));
    EXPECT_TRUE(d.frmAdd().isVisible());

    // The same entry again stands twice; the next code counts from the clear.
    d.fillCompound("土産", "みやげ");
    d.stroke({10, 10}, {12, 12});
    d.add();
    EXPECT_EQ(d.dir.read(compoundFile), existingCompound + sjis("土産=みやげ*110211\r\n土産=みやげ*01\r\n"));
}

// A compound drawn from the stroke data, each kanji at 0.8 of its cell: the add pad is
// lower than the main pad the cells are made for.
std::vector<PadStroke> drawn(const char *headword)
{
    const std::vector<judgestats::KanjiPose> poses(4, {0.8, 0.0});
    return judgestats::placeCompound(dictgen::toCodePoints(headword), test::strokeTable(), poses);
}

const std::vector<PadStroke> oneStroke{{20, 40, 80, 40}};

std::string codeOf(const std::vector<PadStroke> &strokes)
{
    return judgestats::readOnPad(strokes).code;
}

const QStringList choices{text("このまま追加"), text("書き直す")};

TEST(AddDialog, ADrawingItsReferenceStrokesCallWrongIsQuestionedAndDrawingAgainWritesNothing)
{
    const struct {
        const char *name;
        const char *kanji;
        const char *yomi;
        std::vector<PadStroke> strokes;
        const char *question;
    } rows[] = {
        {"one stroke for the 27 of 模試", "模試", "もし", oneStroke, "画数が違います（27 画のところ 1 画）"},
        {"a stroke left out", "模試", "もし", test::without(drawn("模試"), 20), "画数が違います（27 画のところ 26 画）"},
        {"a level stroke drawn leftwards", "時間", "じかん", test::reversed(drawn("時間"), 2),
         "1 字目の 3 画目の向きが違います"},
        {"two strokes drawn upwards, one in each kanji", "十日", "とおか",
         test::reversed(test::reversed(drawn("十日"), 1), 2), "1 字目の 2 画目と 2 字目の 1 画目の向きが違います"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        AddDialog d;
        d.withReferenceStrokes();
        d.fillCompound(row.kanji, row.yomi);
        d.draw(row.strokes);
        d.add();
        ASSERT_EQ(d.program.boxes.boxes().size(), 1u);
        const auto &box = d.program.boxes.boxes()[0];
        EXPECT_EQ(box.kind, MessageKind::Question);
        EXPECT_EQ(box.text, text(row.question));
        EXPECT_EQ(box.choices, choices);
        // Drawing again: nothing written, the fields, the drawing and its code stay.
        EXPECT_EQ(d.dir.read(compoundFile), existingCompound);
        EXPECT_EQ(d.frmAdd().txtKanji->text(), text(row.kanji));
        EXPECT_EQ(d.frmAdd().txtYomi->text(), text(row.yomi));
        EXPECT_EQ(d.frmAdd().drawnCode, codeOf(row.strokes));
        EXPECT_FALSE(d.padIsWhite());

        // Cleared and drawn again as written, it is added without a question.
        QTest::mouseClick(d.frmAdd().cmdClear, Qt::LeftButton);
        d.draw(drawn(row.kanji));
        d.add();
        EXPECT_EQ(d.dir.read(compoundFile),
                  existingCompound + sjis(row.kanji) + "=" + sjis(row.yomi) + "*" + codeOf(drawn(row.kanji)) + "\r\n");
        EXPECT_EQ(d.program.boxes.boxes().size(), 2u);
        EXPECT_EQ(d.program.boxes.texts().back(), text(row.kanji) + QLatin1Char('=') + text(row.yomi) + text(" を追加しました。"));
    }
}

TEST(AddDialog, AddingAQuestionedDrawingAnywayAppendsItAsDrawn)
{
    AddDialog d;
    d.withReferenceStrokes();
    d.program.boxes.proceed = true;
    d.fillCompound("模試", "もし");
    d.draw(oneStroke);
    d.add();
    EXPECT_EQ(d.dir.read(compoundFile), existingCompound + sjis("模試=もし*11\r\n"));
    EXPECT_EQ(d.program.boxes.texts(),
              (std::vector<QString>{text("画数が違います（27 画のところ 1 画）"), text("模試=もし を追加しました。")}));
    EXPECT_EQ(d.frmAdd().txtKanji->text(), QString());
    EXPECT_EQ(d.frmAdd().drawnCode, "");
    EXPECT_TRUE(d.padIsWhite());
}

TEST(AddDialog, WhereNothingTellsAWrongDrawingTheCompoundIsAddedAtOnce)
{
    const struct {
        const char *name;
        bool referenceStrokes;
        const char *kanji;
        std::vector<PadStroke> strokes;
    } rows[] = {
        {"drawn as written", true, "模試", drawn("模試")},
        {"drawn as written, at the size of the main pad's cells", true, "時間",
         judgestats::placeCompound(dictgen::toCodePoints("時間"), test::strokeTable(), {})},
        {"kana in the compound", true, "お茶", oneStroke},
        {"no reference strokes file", false, "模試", oneStroke},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        AddDialog d;
        if (row.referenceStrokes)
            d.withReferenceStrokes();
        d.fillCompound(row.kanji, "よみ");
        d.draw(row.strokes);
        d.add();
        EXPECT_EQ(d.dir.read(compoundFile), existingCompound + sjis(row.kanji) + sjis("=よみ*") + codeOf(row.strokes) + "\r\n");
        EXPECT_EQ(d.program.boxes.texts(), std::vector<QString>{text(row.kanji) + text("=よみ を追加しました。")});
    }
}

TEST(AddDialog, StrokesOfAnEarlierShowingDoNotCountInTheCheck)
{
    AddDialog d;
    d.withReferenceStrokes();
    d.fillCompound("模試", "もし");
    d.draw(oneStroke);
    QTest::mouseClick(d.frmAdd().cmdClose, Qt::LeftButton);
    d.frmAdd().show();
    d.draw(drawn("模試"));
    d.add();
    EXPECT_EQ(d.program.boxes.texts(), std::vector<QString>{text("模試=もし を追加しました。")});
}

TEST(AddDialog, AnIdiomIsAppendedAndTheCompoundsTabIsUntouched)
{
    const struct {
        const char *name;
        QString kanji;
        QString yomi;
        QString mean;
    } rows[] = {
        {"plain", text("一期一会"), text("いちごいちえ"), text("一生に一度の出会い")},
        {"a meaning may hold both separators", text("一期一会"), text("いちごいちえ"), text("A=B*C の意")},
        {"a reading may hold \"=\"", text("一期一会"), text("いちご=いちえ"), text("一生に一度の出会い")},
        {"spaces are kept", text(" 一期一会"), text("いちごいちえ "), text(" ")},
        {"characters of Shift-JIS alone", text("①②③④"), text("～ゐゑ"), text("髙﨑")},
        {"a line longer than 499 bytes is written whole", text("一期一会"), text("いちごいちえ"),
         QString(300, QChar(0x4E00))},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        AddDialog d;
        d.fillCompound("土産", "みやげ");
        d.drawTsuchi();
        d.fillIdiom(row.kanji, row.yomi, row.mean);
        d.add();
        const std::string line = cp932::fromUtf8((row.kanji + QLatin1Char('=') + row.yomi + QLatin1Char('*') + row.mean).toStdString());
        EXPECT_EQ(d.dir.read(idiomFile), existingIdiom + line + "\r\n");
        // A drill reads the idiom, its reading and its meaning back as typed.
        const Question reading = questionFromEntry(line, 1, 0);
        EXPECT_EQ(reading.questionText, cp932::fromUtf8(row.kanji.toStdString()));
        EXPECT_EQ(reading.answerText, cp932::fromUtf8(row.yomi.toStdString()));
        EXPECT_EQ(questionFromEntry(line, 1, 1).questionText, cp932::fromUtf8(row.mean.toStdString()));
        EXPECT_EQ(d.program.boxes.texts(),
                  std::vector<QString>{row.kanji + QLatin1Char('=') + row.yomi + text(" を追加しました。")});
        EXPECT_EQ(d.frmAdd().txt4kanji->text() + d.frmAdd().txt4yomi->text() + d.frmAdd().txtMean->text(), QString());
        EXPECT_EQ(d.dir.read(compoundFile), existingCompound);
        EXPECT_EQ(d.frmAdd().txtKanji->text(), text("土産"));
        EXPECT_EQ(d.frmAdd().drawnCode, "110211");
        EXPECT_FALSE(d.padIsWhite());
    }
}

TEST(AddDialog, AMissingDictionaryFolderEndsTheCommandSilentlyAndKeepsEverything)
{
    AddDialog d(false);
    d.fillCompound("土産", "みやげ");
    d.drawTsuchi();
    d.add();
    d.fillIdiom(text("一期一会"), text("いちごいちえ"), text("一生に一度"));
    d.add();
    EXPECT_TRUE(d.program.boxes.boxes().empty());
    EXPECT_FALSE(std::filesystem::exists(d.dir.path() / "dictionary"));
    EXPECT_EQ(d.frmAdd().txtKanji->text(), text("土産"));
    EXPECT_EQ(d.frmAdd().txtYomi->text(), text("みやげ"));
    EXPECT_EQ(d.frmAdd().drawnCode, "110211");
    EXPECT_FALSE(d.padIsWhite());
    EXPECT_EQ(d.frmAdd().txt4kanji->text(), text("一期一会"));
    EXPECT_EQ(d.frmAdd().txtMean->text(), text("一生に一度"));
}

// Another program keeps the word list locked when 追加 is clicked. The window runs on while
// the click waits (a timer fires in the middle of it); the entry is added once the lock is
// free, or, when the lock does not come in time, the add ends as for a file that cannot
// be opened: silently, nothing written, every edit kept. The wait's clock moves only by
// hand.
TEST(AddDialog, AnAddWaitsForALockAnotherProgramKeepsWithTheWindowRunning)
{
    const struct {
        const char *name;
        bool idiom;
        bool lockComes;
    } rows[] = {
        {"compound, the other program lets go", false, true},
        {"compound, the lock does not come in time", false, false},
        {"idiom, the other program lets go", true, true},
        {"idiom, the lock does not come in time", true, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        AddDialog d;
        d.fillCompound("土産", "みやげ");
        d.drawTsuchi();
        if (row.idiom)
            d.fillIdiom(text("一期一会"), text("いちごいちえ"), text("一生に一度"));
        const std::string file = row.idiom ? idiomFile : compoundFile;
        const std::string before = row.idiom ? existingIdiom : existingCompound;
        const std::string line = row.idiom ? sjis("一期一会=いちごいちえ*一生に一度\r\n") : sjis("土産=みやげ*110211\r\n");
        test::HandClock clock;
        test::LockHolder other(d.dir.path() / file);
        ASSERT_TRUE(other.holding());
        bool clicking = false;
        bool ranDuringTheClick = false;
        QTimer::singleShot(0, [&] {
            ranDuringTheClick = clicking;
            EXPECT_EQ(d.dir.read(file), before);
            if (row.lockComes)
                other.release();
            else
                clock.now += lockPatience;
        });
        clicking = true;
        d.add();
        clicking = false;
        EXPECT_TRUE(ranDuringTheClick);
        other.release();
        EXPECT_EQ(d.dir.read(file), row.lockComes ? before + line : before);
        if (row.lockComes) {
            const char *added = row.idiom ? "一期一会=いちごいちえ を追加しました。" : "土産=みやげ を追加しました。";
            EXPECT_EQ(d.program.boxes.texts(), std::vector<QString>{text(added)});
        } else {
            EXPECT_TRUE(d.program.boxes.boxes().empty());
            EXPECT_EQ(d.frmAdd().txtKanji->text(), text("土産"));
            EXPECT_EQ(d.frmAdd().drawnCode, "110211");
            EXPECT_FALSE(d.padIsWhite());
            if (row.idiom) {
                EXPECT_EQ(d.frmAdd().txt4kanji->text() + d.frmAdd().txt4yomi->text() + d.frmAdd().txtMean->text(),
                          text("一期一会いちごいちえ一生に一度"));
            } else {
                EXPECT_EQ(d.frmAdd().txtYomi->text(), text("みやげ"));
            }
        }
    }
}

TEST(AddDialog, AnEntryThatWouldReadBackDifferentlyIsRefused)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        const char *name;
        bool idiom;
        QString kanji;
        QString yomi;
        QString mean;
        const char *message;
    } rows[] = {
        {"compound with =", false, text("土=産"), text("みやげ"), {}, "漢字に「=」は使えません"},
        {"compound reading with *", false, text("土産"), text("みや*げ"), {}, "読みに「*」は使えません"},
        {"compound reading with =", false, text("漢字"), text("かん=じ"), {}, "読みに「=」は使えません"},
        {"compound with an emoji", false, text("土産") + emoji, text("みやげ"), {}, "漢字に Shift-JIS で保存できない文字があります"},
        {"compound reading with an emoji", false, text("土産"), emoji, {}, "読みに Shift-JIS で保存できない文字があります"},
        {"compound reading with a line break", false, text("土産"), text("みや\nげ"), {}, "読みに改行は使えません"},
        {"the compound is checked before the reading", false, text("土=産"), text("みや*げ"), {}, "漢字に「=」は使えません"},
        {"idiom with =", true, text("一期=一会"), text("いちごいちえ"), text("意味"), "漢字に「=」は使えません"},
        {"idiom reading with *", true, text("一期一会"), text("いちご*いちえ"), text("意味"), "読みに「*」は使えません"},
        {"meaning with an emoji", true, text("一期一会"), text("いちごいちえ"), emoji, "意味に Shift-JIS で保存できない文字があります"},
        {"meaning with a line break", true, text("一期一会"), text("いちごいちえ"), text("一生に\r\n一度"), "意味に改行は使えません"},
        {"an empty field is reported first", true, text("一期=一会"), text("いちごいちえ"), {}, "四字熟語の意味を記入してください"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        AddDialog d;
        if (row.idiom) {
            d.fillIdiom(row.kanji, row.yomi, row.mean);
        } else {
            d.frmAdd().pcAdd->setCurrentWidget(d.frmAdd().tbsIdiom);
            test::commitText(d.frmAdd().txtKanji, row.kanji);
            test::commitText(d.frmAdd().txtYomi, row.yomi);
            d.drawTsuchi();
        }
        d.add();
        EXPECT_EQ(d.program.boxes.texts(), std::vector<QString>{text(row.message)});
        EXPECT_EQ(d.dir.read(compoundFile), existingCompound);
        EXPECT_EQ(d.dir.read(idiomFile), existingIdiom);
        const QLineEdit *kanji = row.idiom ? d.frmAdd().txt4kanji : d.frmAdd().txtKanji;
        EXPECT_EQ(kanji->text(), row.kanji);
    }
}

TEST(AddDialog, APathLongerThan199BytesIsWrittenWhole)
{
    test::TempDir dir;
    const std::filesystem::path programDir = dir.path() / std::string(220, 'p');
    std::filesystem::create_directories(programDir / "dictionary");
    test::Program program(QString::fromStdString(programDir.string()));
    program.windows.frmAdd().show();
    program.windows.frmAdd().pcAdd->setCurrentWidget(program.windows.frmAdd().tbs4idiom);
    test::commitText(program.windows.frmAdd().txt4kanji, text("一期一会"));
    test::commitText(program.windows.frmAdd().txt4yomi, text("いちごいちえ"));
    test::commitText(program.windows.frmAdd().txtMean, text("一生に一度"));
    QTest::mouseClick(program.windows.frmAdd().cmdAdd, Qt::LeftButton);
    EXPECT_GT(program.windows.frmAdd().yojiPath.size(), 199u);
    EXPECT_EQ(dir.read(std::string(220, 'p') + "/" + idiomFile), sjis("一期一会=いちごいちえ*一生に一度\r\n"));
}

TEST(AddDialog, EachShowingStartsOnTheCompoundsTabWithAnEmptyCodeAndAWhitePad)
{
    AddDialog d;
    d.fillCompound("土産", "みやげ");
    d.drawTsuchi();
    QTest::mousePress(d.frmAdd().imgKanji, Qt::LeftButton, {}, QPoint(5, 5)); // closed mid-stroke
    d.fillIdiom(text("一期一会"), text("いちごいちえ"), text("一生に一度"));
    QTest::mouseClick(d.frmAdd().cmdClose, Qt::LeftButton);
    EXPECT_FALSE(d.frmAdd().isVisible());

    d.frmAdd().show();
    EXPECT_EQ(d.frmAdd().pcAdd->currentWidget(), d.frmAdd().tbsIdiom);
    EXPECT_EQ(d.frmAdd().drawnCode, "");
    EXPECT_EQ(d.frmAdd().penDown, 0);
    EXPECT_TRUE(d.padIsWhite());
    EXPECT_EQ(d.frmAdd().txtKanji->text(), text("土産"));
    EXPECT_EQ(d.frmAdd().txtYomi->text(), text("みやげ"));
    EXPECT_EQ(d.frmAdd().txtMean->text(), text("一生に一度"));

    // Esc does nothing; there is no cancel button.
    QTest::keyClick(d.frmAdd().txtKanji, Qt::Key_Escape);
    EXPECT_TRUE(d.frmAdd().isVisible());
}

TEST(AddDialog, MinimisingAndRestoringKeepsTheTabTheFieldsAndTheDrawing)
{
    AddDialog d;
    d.fillCompound("土産", "みやげ");
    d.drawTsuchi();
    d.frmAdd().pcAdd->setCurrentWidget(d.frmAdd().tbs4idiom);
    d.frmAdd().setWindowState(Qt::WindowMinimized);
    d.frmAdd().setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(d.frmAdd().isVisible());
    EXPECT_EQ(d.frmAdd().pcAdd->currentWidget(), d.frmAdd().tbs4idiom);
    EXPECT_EQ(d.frmAdd().drawnCode, "110211");
    EXPECT_FALSE(d.padIsWhite());
    EXPECT_EQ(d.frmAdd().txtKanji->text(), text("土産"));
}

// The white pad lies on its page at its place and size, with no frame of its own: the
// ring of pixels just around it is the page's colour, which the pad stands out from.
TEST(AddDialog, ThePadLiesOnItsPageAtItsPlaceAndSizeWithoutAFrame)
{
    AddDialog d;
    const QRect pad = d.frmAdd().imgKanji->geometry();
    EXPECT_EQ(pad, QRect(8, 104, 217, 89));
    const QImage page = d.frmAdd().tbsIdiom->grab().toImage();
    const QRgb pageColour = page.pixel(pad.left() - 4, pad.center().y());
    EXPECT_NE(pageColour, qRgb(255, 255, 255)) << "the pad does not stand out from its page";
    const QRect ring = pad.adjusted(-1, -1, 1, 1);
    int framed = 0;
    for (int x = ring.left(); x <= ring.right(); ++x)
        for (int y : {ring.top(), ring.bottom()})
            framed += page.pixel(x, y) != pageColour;
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x : {ring.left(), ring.right()})
            framed += page.pixel(x, y) != pageColour;
    EXPECT_EQ(framed, 0) << "pixels of a frame around the pad";
}

} // namespace
