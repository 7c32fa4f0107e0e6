#include "platform_ui/file_chooser.h"

#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace fudemaru;

namespace {

// Acts as the user in the toolkit's file dialog once it is open.
void whenTheDialogOpens(std::function<void(QFileDialog &)> act)
{
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

QLineEdit &fileNameBox(QFileDialog &dialog) { return *dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")); }

TEST(FileChooser, TheToolkitDialogStartsInTheFolderWithThePresetNameAndTakesATypedNewName)
{
    test::TempDir dir;
    dir.write("sounds/ok.wav", "RIFF");
    const QString folder = QString::fromStdString(dir.dir()) + QStringLiteral("sounds");
    QString shownFolder;
    QString shownFilter;
    QString shownName;
    bool ownDialog = false;
    whenTheDialogOpens([&](QFileDialog &dialog) {
        shownFolder = dialog.directory().absolutePath();
        shownFilter = dialog.selectedNameFilter();
        shownName = fileNameBox(dialog).text();
        ownDialog = dialog.testOption(QFileDialog::DontUseNativeDialog);
        fileNameBox(dialog).setText(QStringLiteral("新しい.wav"));
        QTest::keyClick(&fileNameBox(dialog), Qt::Key_Return);
    });

    const std::optional<QString> chosen = fileChooser().chooseFile(
        nullptr, {QStringLiteral("WAVファイル (*.wav)"), folder, QStringLiteral("/elsewhere/last.wav")});

    EXPECT_EQ(shownFolder, folder);
    EXPECT_EQ(shownFilter, QStringLiteral("WAVファイル (*.wav)"));
    EXPECT_EQ(shownName, QStringLiteral("last.wav"));
    EXPECT_TRUE(ownDialog);
    EXPECT_EQ(chosen, folder + QStringLiteral("/新しい.wav"));
}

TEST(FileChooser, CancellingChoosesNothingAndKeepsThePresetFile)
{
    test::TempDir dir;
    OpenFileDialog opn(QStringLiteral("WAVファイル (*.wav)"));
    opn.initialDir = QString::fromStdString(dir.dir());
    opn.fileName = QStringLiteral("/elsewhere/last.wav");
    whenTheDialogOpens([](QFileDialog &dialog) { dialog.reject(); });

    EXPECT_FALSE(opn.execute(nullptr));
    EXPECT_EQ(opn.fileName, QStringLiteral("/elsewhere/last.wav"));
}

} // namespace
