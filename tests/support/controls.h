#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace fudemaru::test {

// The window's control of the given class that has the given name, the one the window's
// layout gives it. A name the window does not hold ends the run, saying which.
template <typename Control>
Control *control(const QObject &window, const char *name)
{
    auto *found = window.findChild<Control *>(QString::fromLatin1(name));
    if (!found)
        qFatal("the window holds no control %s of that class", name);
    return found;
}

} // namespace fudemaru::test
