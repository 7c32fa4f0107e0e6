#include "app/main_menus.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace fudemaru {

namespace {

QAction *item(QMenu *menu, const QString &caption, bool enabled = true)
{
    QAction *action = menu->addAction(caption);
    action->setEnabled(enabled);
    return action;
}

} // namespace

void MainMenus::createMenus(QMainWindow &window)
{
    QMenuBar *bar = window.menuBar();
    F1 = bar->addMenu(QStringLiteral("ﾌｧｲﾙ (&F)"));
    cmdAdd = item(F1, QStringLiteral("漢字の追加 (&A)"));
    F1->addSeparator();
    cmdExit = item(F1, QStringLiteral("終了 (&X)"));

    L1 = bar->addMenu(QStringLiteral("学習 (&L)"));
    cmdStart1 = item(L1, QStringLiteral("始める (&S)"));
    cmdResult1 = item(L1, QStringLiteral("結果 (&R)"), false);
    cmdClear1 = item(L1, QStringLiteral("消す (&C)"), false);
    cmdStop1 = item(L1, QStringLiteral("止める (&G)"), false);
    L1->addSeparator();
    cmdProgress = item(L1, QStringLiteral("学習の記録 (&K)..."));

    S1 = bar->addMenu(QStringLiteral("設定 (&S)"));
    cmdErrorShow = item(S1, QStringLiteral("間違えの表示"));
    S1->addSeparator();
    cmdSetup = item(S1, QStringLiteral("基本設定 (&B)"));
    cmdAccepted = item(S1, QStringLiteral("正解にした書き方 (&K)..."));
    cmdTolerant = item(S1, QStringLiteral("ゆるやかに判定する (&Y)"));
    cmdTolerant->setCheckable(true);

    H1 = bar->addMenu(QStringLiteral("ﾍﾙﾌﾟ (&A)"));
    cmdHelp = item(H1, QStringLiteral("ﾍﾙﾌﾟ (&H)"));
    cmdAbout = item(H1, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報 (&I)"));
    cmdHomepage = item(H1, QStringLiteral("ﾎｰﾑﾍﾟｰｼﾞへ (&P)"));

    PopupMenu1 = new QMenu(&window);
    cmdStart2 = item(PopupMenu1, QStringLiteral("始める (&S)"));
    cmdResult2 = item(PopupMenu1, QStringLiteral("結果 (&R)"), false);
    cmdClear2 = item(PopupMenu1, QStringLiteral("消す (&C)"), false);
    cmdStop2 = item(PopupMenu1, QStringLiteral("止める (&G)"), false);
    PopupMenu1->addSeparator();
    cmdShowError1 = item(PopupMenu1, QStringLiteral("間違えの表示 (&M)"));
    cmdAdd1 = item(PopupMenu1, QStringLiteral("漢字の追加 (&A)"));
    cmdSetup1 = item(PopupMenu1, QStringLiteral("基本設定 (&B)"));
    PopupMenu1->addSeparator();
    cmdExit1 = item(PopupMenu1, QStringLiteral("終了 (&X)"));
}

} // namespace fudemaru
