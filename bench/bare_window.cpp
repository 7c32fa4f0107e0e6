// The yardstick for start-up: a bare Qt Widgets window of the main window's size and
// fonts (a few labels, buttons and an edit), started the same way.
#include "platform_ui/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    fudemaru::bindJapaneseFaces();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFont(fudemaru::windowFont());
    window.setFixedSize(313, 253);
    window.move(178, 105);
    auto *prompt = new QLabel(QStringLiteral("次の漢字の読みはなに？"), &window);
    prompt->setGeometry(8, 8, 297, 17);
    auto *kanji = new QLabel(QStringLiteral("問題"), &window);
    kanji->setFont(fudemaru::minchoFont(53, true));
    kanji->setGeometry(8, 32, 297, 65);
    auto *answer = new QLineEdit(&window);
    answer->setFont(fudemaru::minchoFont(16));
    answer->setGeometry(8, 120, 297, 24);
    const QString captions[] = {QStringLiteral("始める"), QStringLiteral("結果"), QStringLiteral("消す"), QStringLiteral("止める")};
    for (int i = 0; i < 4; ++i)
        (new QPushButton(captions[i], &window))->setGeometry(16 + 72 * i, 224, 65, 25);
    window.show();
    return application.exec();
}
