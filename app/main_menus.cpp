#include "app/main_menus.h"

#include <QMenu>
#include <QMenuBar>

namespace fudemaru {

namespace {

QMenu *menu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QAction *item(QMenu *menu, const char *name, const QString &caption, bool enabled = true)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
    return action;
}

} // namespace

void MainMenus::createMenus(QWidget &window)
{
    MainMenu1 = new QMenuBar(&window);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenuBar *bar = MainMenu1;
    F1 = menu(bar, "F1", QStringLiteral("ﾌｧｲﾙ (&F)"));
    cmdAdd = item(F1, "cmdAdd", QStringLiteral("漢字の追加 (&A)"));
    F1->addSeparator();
    cmdExit = item(F1, "cmdExit", QStringLiteral("終了 (&X)"));

    L1 = menu(bar, "L1", QStringLiteral("学習 (&L)"));
    cmdStart1 = item(L1, "cmdStart1", QStringLiteral("始める (&S)"));
    cmdResult1 = item(L1, "cmdResult1", QStringLiteral("結果 (&R)"), false);
    cmdClear1 = item(L1, "cmdClear1", QStringLiteral("消す (&C)"), false);
    cmdStop1 = item(L1, "cmdStop1", QStringLiteral("止める (&G)"), false);
    L1->addSeparator();
    cmdProgress = item(L1, "cmdProgress", QStringLiteral("学習の記録 (&K)..."));

    S1 = menu(bar, "S1", QStringLiteral("設定 (&S)"));
    cmdErrorShow = item(S1, "cmdErrorShow", QStringLiteral("間違えの表示"));
    S1->addSeparator();
    cmdSetup = item(S1, "cmdSetup", QStringLiteral("基本設定 (&B)"));
    cmdAccepted = item(S1, "cmdAccepted", QStringLiteral("正解にした書き方 (&K)..."));
    cmdTolerant = item(S1, "cmdTolerant", QStringLiteral("ゆるやかに判定する (&Y)"));
    cmdTolerant->setCheckable(true);

    H1 = menu(bar, "H1", QStringLiteral("ﾍﾙﾌﾟ (&A)"));
    cmdHelp = item(H1, "cmdHelp", QStringLiteral("ﾍﾙﾌﾟ (&H)"));
    cmdAbout = item(H1, "cmdAbout", QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報 (&I)"));
    cmdHomepage = item(H1, "cmdHomepage", QStringLiteral("ﾎｰﾑﾍﾟｰｼﾞへ (&P)"));

    PopupMenu1 = new QMenu(&window);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    cmdStart2 = item(PopupMenu1, "cmdStart2", QStringLiteral("始める (&S)"));
    cmdResult2 = item(PopupMenu1, "cmdResult2", QStringLiteral("結果 (&R)"), false);
    cmdClear2 = item(PopupMenu1, "cmdClear2", QStringLiteral("消す (&C)"), false);
    cmdStop2 = item(PopupMenu1, "cmdStop2", QStringLiteral("止める (&G)"), false);
    PopupMenu1->addSeparator();
    cmdShowError1 = item(PopupMenu1, "cmdShowError1", QStringLiteral("間違えの表示 (&M)"));
    cmdAdd1 = item(PopupMenu1, "cmdAdd1", QStringLiteral("漢字の追加 (&A)"));
    cmdSetup1 = item(PopupMenu1, "cmdSetup1", QStringLiteral("基本設定 (&B)"));
    PopupMenu1->addSeparator();
    cmdExit1 = item(PopupMenu1, "cmdExit1", QStringLiteral("終了 (&X)"));
}

} // namespace fudemaru
