#include "platform_ui/program_module.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPluginLoader>

namespace fudemaru {

namespace {

QMutex folderLock;
QString chosenFolder;

QString moduleFolder()
{
    const QMutexLocker locked(&folderLock);
    if (!chosenFolder.isEmpty())
        return chosenFolder;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/modules");
}

} // namespace

QObject *loadProgramModule(const QString &name, QString *why)
{
    // A full path: the module is only ever taken from the program's own folder, never
    // from the toolkit's plugin paths or the current folder.
    QPluginLoader loader(moduleFolder() + QStringLiteral("/libfudemaru_") + name + QStringLiteral(".so"));
    QObject *root = loader.instance();
    if (!root && why)
        *why = loader.errorString();
    return root;
}

void setProgramModuleFolder(const QString &folder)
{
    const QMutexLocker locked(&folderLock);
    chosenFolder = folder;
}

} // namespace fudemaru
