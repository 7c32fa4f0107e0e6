#include "app/program_folder.h"

#include <QDir>
#include <QFileInfo>

namespace fudemaru {

QString programFolder(const QString &startedAs, const QString &executable)
{
    const QFileInfo started(startedAs);
    const QFileInfo running(executable);
    if (startedAs.contains(QLatin1Char('/')) && started.exists()
        && started.canonicalFilePath() == running.canonicalFilePath()
        && QFileInfo(started.absolutePath() + QStringLiteral("/dictionary")).isDir())
        return started.absolutePath();
    return running.absolutePath();
}

QString unusableFolderMessage(const QString &folder)
{
    const QString unusable = qEnvironmentVariable("FUDEMARU_UNUSABLE_FOLDER");
    const QString reason = qEnvironmentVariable("FUDEMARU_UNUSABLE_REASON");
    const bool told = qEnvironmentVariableIsSet("FUDEMARU_UNUSABLE_FOLDER");
    // Nothing the program starts later (a sound player, a browser) inherits them.
    qunsetenv("FUDEMARU_UNUSABLE_FOLDER");
    qunsetenv("FUDEMARU_UNUSABLE_REASON");
    if (!told)
        return {};
    return QStringLiteral("学習用のフォルダを用意できなかったため、インストールされたフォルダで起動しました。\n\n"
                          "用意できなかったフォルダ: %1\n理由: %2\n\n起動したフォルダ: %3\n"
                          "ここでは単語の追加や設定の保存ができないことがあります。")
        .arg(unusable.isEmpty() ? QStringLiteral("（ホームフォルダが不明）") : unusable, reason,
             QDir::toNativeSeparators(folder));
}

} // namespace fudemaru
