#pragma once

#include <QObject>
#include <QString>

namespace fudemaru {

// Parts of the program that bring large libraries with them (the charts, the sound
// stack) are modules of their own, kept out of the start: each is a Qt plugin,
// libfudemaru_<name>.so in the "modules" folder beside the executable, loaded when first
// needed and then kept until the program ends.

// The module's root object, or nullptr with the reason in *why (the toolkit's words).
QObject *loadProgramModule(const QString &name, QString *why);

// The module's root object as the interface it serves, or nullptr with the reason.
template <class Interface>
Interface *programModule(const QString &name, QString *why)
{
    QObject *root = loadProgramModule(name, why);
    auto *module = qobject_cast<Interface *>(root);
    if (root && !module && why)
        *why = QStringLiteral("%1 is not the module this program expects").arg(name);
    return module;
}

// Where modules are looked for from now on: the "modules" folder beside the executable
// until this is called. Tests and benchmarks, which run from other folders, point it at
// the build's.
void setProgramModuleFolder(const QString &folder);

} // namespace fudemaru
