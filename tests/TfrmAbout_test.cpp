#include "dialogs/LtLabel.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/addresses.h"
#include "dialogs/program_icon.h"
#include "platform_ui/fonts.h"
#include "tests/support/recorded_url_opener.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace fudemaru;

namespace {

TEST(TfrmAbout, ShowsTheContactAddressAsAMailLinkWithItsStoredLooks)
{
    TfrmAbout about;
    const TLightLabel &link = *about.LightLabel1;
    const QColor buttonFace = about.palette().color(QPalette::Button);
    QFont bold = gothicFont(12, true);
    QFont boldUnderlined = bold;
    boldUnderlined.setUnderline(true);

    EXPECT_EQ(link.text(), contactAddress());
    EXPECT_EQ(link.JumpTo(), contactAddress());
    EXPECT_EQ(link.JumpType(), jtMail);
    EXPECT_EQ(link.Color(), buttonFace);
    EXPECT_TRUE(link.Font() == (TFont{gothicFont(12), Qt::black}));
    EXPECT_EQ(link.LightColor(), buttonFace);
    EXPECT_TRUE(link.LightFont() == (TFont{boldUnderlined, Qt::black}));
    EXPECT_EQ(link.DefaultColor(), buttonFace);
    EXPECT_TRUE(link.DefaultFont() == (TFont{gothicFont(12), Qt::black}));
    EXPECT_EQ(link.ClickColor(), buttonFace);
    EXPECT_TRUE(link.ClickFont() == (TFont{bold, Qt::blue}));
    EXPECT_TRUE(link.LightEnabled() && link.DefaultEnabled() && link.ClickEnabled());
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);

    EXPECT_EQ(about.windowTitle(), QStringLiteral("Fudemaruにつぃて"));
    EXPECT_EQ(about.Label1->text(), QStringLiteral("Fudemaru"));
    EXPECT_EQ(about.Label2->text(), QStringLiteral("Version 1.0"));
    EXPECT_EQ(about.Label3->text(), QStringLiteral("ご意見、ご感想をこちらまでお願いします"));
    EXPECT_EQ(about.Button1->text(), QStringLiteral("閉じる (&C)"));
    EXPECT_FALSE(about.Image1->pixmap().isNull());
    EXPECT_EQ(about.Image1->pixmap().toImage(), programIcon32().toImage());
}

// Label1 is centred both ways; the version, the invitation and the address are centred
// across their boxes and stand at their tops.
TEST(TfrmAbout, OnlyTheNameIsCentredVertically)
{
    TfrmAbout about;
    const struct {
        const char *name;
        const QLabel *label;
        Qt::Alignment alignment;
    } rows[] = {
        {"Label1", about.Label1, Qt::AlignCenter},
        {"Label2", about.Label2, Qt::AlignHCenter | Qt::AlignTop},
        {"Label3", about.Label3, Qt::AlignHCenter | Qt::AlignTop},
        {"LightLabel1", about.LightLabel1, Qt::AlignHCenter | Qt::AlignTop},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.label->alignment(), row.alignment);
    }
}

TEST(TfrmAbout, ClickingTheAddressOpensAMailAndLeavesTheBoxOpenUntilEnter)
{
    test::RecordedUrlOpener opener;
    TfrmAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));

    QTest::mouseClick(about.LightLabel1, Qt::LeftButton);
    EXPECT_EQ(opener.opened, QStringList{QStringLiteral("mailto:") + contactAddress()});
    EXPECT_TRUE(about.isVisible());

    QTest::keyClick(&about, Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());

    about.show();
    QTest::mouseClick(about.Button1, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

} // namespace
