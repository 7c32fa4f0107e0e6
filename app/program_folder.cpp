#include "app/program_folder.h"

#include <QFileInfo>

namespace fudemaru {

QString programFolder(const QString &startedAs, const QString &executable)
{
    const QFileInfo started(startedAs);
    const QFileInfo running(executable);
    if (startedAs.contains(QLatin1Char('/')) && started.exists()
        && started.canonicalFilePath() == running.canonicalFilePath())
        return started.absolutePath();
    return running.absolutePath();
}

} // namespace fudemaru
