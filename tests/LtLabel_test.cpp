#include "dialogs/LtLabel.h"
#include "platform_ui/fonts.h"
#include "tests/support/recorded_url_opener.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace fudemaru;

// Colours in failure messages, as #aarrggbb.
static void PrintTo(const QColor &color, std::ostream *out) { *out << color.name(QColor::HexArgb).toStdString(); }

namespace {

// A link label on a shown window, so that real mouse input reaches it.
struct ShownLabel {
    ShownLabel()
    {
        window.resize(240, 60);
        label = new TLightLabel(&window);
        label->setGeometry(10, 10, 160, 20);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    TLightLabel *label;
};

void enter(QWidget &widget)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&widget, &event);
}

void leave(QWidget &widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&widget, &event);
}

TFont styled(bool bold, bool italic, bool underline, QColor color)
{
    QFont font = gothicFont(12, bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return {font, color};
}

// Three looks that differ in every part.
const QColor defaultBack(Qt::yellow);
const QColor lightBack(Qt::cyan);
const QColor clickBack(Qt::magenta);
const TFont defaultText = styled(false, false, false, Qt::black);
const TFont lightText = styled(true, false, true, Qt::darkGreen);
const TFont clickText = styled(false, true, false, Qt::red);

enum class Look { Default, Light, Click };

void PrintTo(Look look, std::ostream *out)
{
    *out << (look == Look::Default ? "default look" : look == Look::Light ? "light look" : "click look");
}

Look lookOf(const TLightLabel &label)
{
    if (label.Color() == lightBack && label.Font() == lightText)
        return Look::Light;
    if (label.Color() == clickBack && label.Font() == clickText)
        return Look::Click;
    EXPECT_EQ(label.Color(), defaultBack);
    EXPECT_TRUE(label.Font() == defaultText);
    return Look::Default;
}

void giveLooks(TLightLabel &label)
{
    label.setDefaultColor(defaultBack);
    label.setDefaultFont(defaultText);
    label.setLightColor(lightBack);
    label.setLightFont(lightText);
    label.setClickColor(clickBack);
    label.setClickFont(clickText);
}

TEST(LtLabel, ANewLabelShowsPlainBlueTextAndCopiesItForTheClickLook)
{
    QWidget parent;
    QFont parentFont = gothicFont(14, true);
    parentFont.setItalic(true);
    parent.setFont(parentFont);
    TLightLabel label(&parent);

    const QColor buttonFace = label.palette().color(QPalette::Button);
    QFont plain = gothicFont(14);
    EXPECT_EQ(label.JumpType(), jtCust);
    EXPECT_TRUE(label.JumpTo().isEmpty());
    EXPECT_TRUE(label.LightEnabled() && label.DefaultEnabled() && label.ClickEnabled());

    EXPECT_EQ(label.LightColor(), buttonFace);
    QFont underlined;
    underlined.setUnderline(true);
    EXPECT_TRUE(label.LightFont() == (TFont{underlined, Qt::blue}));

    EXPECT_EQ(label.DefaultColor(), buttonFace);
    EXPECT_TRUE(label.DefaultFont() == (TFont{plain, Qt::blue}));
    EXPECT_EQ(label.Color(), buttonFace);
    EXPECT_TRUE(label.Font() == label.DefaultFont());

    EXPECT_EQ(label.ClickColor(), buttonFace);
    EXPECT_TRUE(label.ClickFont() == (TFont{plain, Qt::red}));
}

TEST(LtLabel, AClickOpensTheTargetOfItsJumpTypeThenRunsOnClick)
{
    struct Row {
        const char *name;
        TJumpType type;
        QString jumpTo;
        QString caption;
        QStringList opened;
    };
    const QString web = QStringLiteral("https://fudemaru.example.org/更新");
    const Row rows[] = {
        {"custom target as it stands", jtCust, web, QStringLiteral("ラベル"), {web}},
        {"home page as it stands", jtHome, web, QString(), {web}},
        {"mail address", jtMail, QStringLiteral("筆@example.org"), QString(),
         {QStringLiteral("mailto:筆@example.org")}},
        {"file", jtFile, QStringLiteral("/home/u/読んでね.txt"), QString(),
         {QStringLiteral("file:////home/u/読んでね.txt")}},
        {"mail with no address", jtMail, QString(), QStringLiteral("ラベル"), {}},
        {"custom with no target", jtCust, QString(), web, {}},
        {"none", jtNone, web, web, {}},
        {"caption, whatever JumpTo holds", jtCaption, QStringLiteral("無視"), web, {web}},
        {"caption without JumpTo", jtCaption, QString(), web, {web}},
        {"empty caption", jtCaption, web, QString(), {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        test::RecordedUrlOpener opener;
        ShownLabel shown;
        TLightLabel &label = *shown.label;
        label.setJumpType(row.type);
        label.setJumpTo(row.jumpTo);
        label.setText(row.caption);
        qsizetype openedBeforeOnClick = -1;
        int clicks = 0;
        label.setOnClick([&](QObject *sender) {
            EXPECT_EQ(sender, &label);
            openedBeforeOnClick = opener.opened.size();
            ++clicks;
        });

        QTest::mouseClick(&label, Qt::LeftButton);

        EXPECT_EQ(opener.opened, row.opened);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(openedBeforeOnClick, row.opened.size());
    }
}

TEST(LtLabel, OnlyALeftPressAndReleaseOnTheLabelIsAClick)
{
    test::RecordedUrlOpener opener;
    ShownLabel shown;
    TLightLabel &label = *shown.label;
    label.setJumpTo(QStringLiteral("https://fudemaru.example.org/"));
    int clicks = 0;
    label.setOnClick([&](QObject *) { ++clicks; });

    QTest::mouseClick(&label, Qt::RightButton);
    QTest::mouseClick(&label, Qt::MiddleButton);
    EXPECT_EQ(clicks, 0);

    // Pressed on the label, released beside it.
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(label.width() + 20, 5));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(opener.opened.isEmpty());

    // A double click (press, release, second press, release) opens the target once.
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseDClick(&label, Qt::LeftButton);
    QTest::mouseRelease(&label, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(opener.opened.size(), 1);
}

TEST(LtLabel, TheLookFollowsThePointerAndReleaseIgnoresLightEnabled)
{
    test::RecordedUrlOpener opener;
    ShownLabel shown;
    TLightLabel &label = *shown.label;
    label.setJumpTo(QStringLiteral("https://fudemaru.example.org/"));
    giveLooks(label);
    label.setLightEnabled(false);
    QStringList events;
    label.setOnMouseEnter([&](QObject *sender) { events << (sender == &label ? QStringLiteral("enter") : QString()); });
    label.setOnMouseLeave([&](QObject *sender) { events << (sender == &label ? QStringLiteral("leave") : QString()); });

    struct Step {
        const char *name;
        std::function<void()> act;
        Look look;
    };
    const Step steps[] = {
        {"at rest", [] {}, Look::Default},
        {"pointer enters, light look off", [&] { enter(label); }, Look::Default},
        {"right button down", [&] { QTest::mousePress(&label, Qt::RightButton); }, Look::Click},
        {"right button up over the label", [&] { QTest::mouseRelease(&label, Qt::RightButton); }, Look::Light},
        {"pointer leaves", [&] { leave(label); }, Look::Default},
        {"pointer enters again", [&] { enter(label); }, Look::Default},
        {"left button down", [&] { QTest::mousePress(&label, Qt::LeftButton); }, Look::Click},
        {"pointer leaves while held", [&] { leave(label); }, Look::Default},
        {"left button up away", [&] { QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(-8, -8)); }, Look::Default},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(lookOf(label), step.look);
    }
    EXPECT_EQ(events, (QStringList{QStringLiteral("enter"), QStringLiteral("leave"), QStringLiteral("enter"),
                                   QStringLiteral("leave")}));
    EXPECT_TRUE(opener.opened.isEmpty());

    // Without the click look, a press leaves the look as it is.
    label.setClickEnabled(false);
    QTest::mousePress(&label, Qt::LeftButton);
    EXPECT_EQ(lookOf(label), Look::Default);
    QTest::mouseRelease(&label, Qt::LeftButton);
}

TEST(LtLabel, WritingTheLightFontWhileHoveredShowsAtTheNextEnter)
{
    ShownLabel shown;
    TLightLabel &label = *shown.label;
    giveLooks(label);
    enter(label);
    ASSERT_EQ(lookOf(label), Look::Light);

    const TFont newLight = styled(true, true, false, Qt::darkBlue);
    label.setLightFont(newLight);
    EXPECT_TRUE(label.Font() == lightText);

    leave(label);
    enter(label);
    EXPECT_TRUE(label.Font() == newLight);
}

TEST(LtLabel, WritingTheDefaultLookShowsItAtOnceOnlyWhenEnabledAndChanged)
{
    ShownLabel shown;
    TLightLabel &label = *shown.label;
    giveLooks(label);
    EXPECT_EQ(lookOf(label), Look::Default);
    enter(label);
    ASSERT_EQ(lookOf(label), Look::Light);

    // The same colour again, or the label's own default font: nothing changes.
    label.setDefaultColor(defaultBack);
    label.setDefaultFont(label.DefaultFont());
    EXPECT_EQ(lookOf(label), Look::Light);

    // A new colour, or a copy of the font, shows at once, each on its own.
    const TFont copy = label.DefaultFont();
    label.setDefaultFont(copy);
    EXPECT_EQ(label.Color(), lightBack);
    EXPECT_TRUE(label.Font() == defaultText);
    label.setDefaultColor(Qt::white);
    EXPECT_EQ(label.Color(), QColor(Qt::white));

    // Not enabled: stored only.
    label.setDefaultEnabled(false);
    label.setDefaultColor(Qt::gray);
    label.setDefaultFont(clickText);
    EXPECT_EQ(label.Color(), QColor(Qt::white));
    EXPECT_TRUE(label.Font() == defaultText);
    EXPECT_EQ(label.DefaultColor(), QColor(Qt::gray));
    EXPECT_TRUE(label.DefaultFont() == clickText);
}

} // namespace
