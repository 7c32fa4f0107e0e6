#include "platform_ui/radio_group.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace fudemaru;

namespace {

// A group of two items whose handler records the selection it sees each time it runs.
struct Group {
    explicit Group(int columns = 1)
        : group(QStringLiteral("出題形式"), columns)
    {
        group.setGeometry(8, 64, 177, 49);
        group.addItem(QStringLiteral("熟語"));
        group.addItem(QStringLiteral("四字熟語"));
        group.setClickHandler([this] { seen.push_back(group.itemIndex()); });
    }
    RadioGroup group;
    std::vector<int> seen;
};

TEST(RadioGroup, SettingTheItemRunsTheHandlerOnlyOnARealChange)
{
    Group g;
    EXPECT_EQ(g.group.itemIndex(), -1);
    const struct {
        int set;
        std::vector<int> seen;
    } steps[] = {
        {0, {0}},
        {0, {0}},          // already selected
        {1, {0, 1}},
        {-1, {0, 1, -1}},  // deselects
        {-1, {0, 1, -1}},  // nothing was selected
        {5, {0, 1, -1}},   // outside the items, nothing was selected
        {0, {0, 1, -1, 0}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.set);
        g.group.setItemIndex(step.set);
        EXPECT_EQ(g.seen, step.seen);
    }
}

TEST(RadioGroup, AUsersClickRunsTheHandlerOnlyOnARealChange)
{
    Group g;
    g.group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g.group));
    // On the indicator: only it and the text take clicks.
    const auto click = [&g](int item) {
        QRadioButton *button = g.group.itemButton(item);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    };
    click(1);
    EXPECT_EQ(g.seen, std::vector<int>{1});
    click(1);
    EXPECT_EQ(g.seen, std::vector<int>{1});
    click(0);
    EXPECT_EQ(g.seen, (std::vector<int>{1, 0}));
}

TEST(RadioGroup, ClearingLeavesNothingSelectedAndRunsNothing)
{
    Group g;
    g.group.setItemIndex(1);
    g.seen.clear();
    g.group.clearItems();
    EXPECT_EQ(g.group.count(), 0);
    EXPECT_EQ(g.group.itemIndex(), -1);
    g.group.setItemIndex(0); // no items: nothing to select
    g.group.addItem(QStringLiteral("読み"));
    g.group.addItem(QStringLiteral("意味"));
    EXPECT_EQ(g.group.itemIndex(), -1);
    EXPECT_TRUE(g.seen.empty());
    EXPECT_EQ(g.group.itemText(1), QStringLiteral("意味"));
    g.group.setItemIndex(0);
    EXPECT_EQ(g.seen, std::vector<int>{0});
}

TEST(RadioGroup, ColumnsAreFilledOneAfterTheOther)
{
    const struct {
        const char *name;
        int columns;
        bool sideBySide;
    } rows[] = {{"one column", 1, false}, {"two columns", 2, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Group g(row.columns);
        const QRect first = g.group.itemButton(0)->geometry();
        const QRect second = g.group.itemButton(1)->geometry();
        EXPECT_EQ(first.top() == second.top(), row.sideBySide);
        EXPECT_EQ(first.left() == second.left(), !row.sideBySide);
        EXPECT_FALSE(first.intersects(second));
        EXPECT_TRUE(g.group.rect().contains(first.united(second)));
    }
}

TEST(RadioGroup, ItemsAddedLaterKeepTheGroupsPlaceInTheTabOrder)
{
    QWidget window;
    auto *before = new QLineEdit(&window);
    auto *group = new RadioGroup(QStringLiteral("出題形式"), 2, &window);
    group->setGeometry(0, 30, 177, 33);
    auto *after = new QLineEdit(&window);
    after->move(0, 70);
    group->addItem(QStringLiteral("読み"));
    group->addItem(QStringLiteral("書き"));
    group->setItemIndex(1);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), group->itemButton(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), group->itemButton(1));
}

} // namespace
