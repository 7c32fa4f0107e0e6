#pragma once

#include <QString>

namespace fudemaru {

// The program folder: the folder of the path the program was started by (`startedAs`,
// its argv[0]), a link in that place left unresolved, when that path leads to the
// running executable (`executable`, resolved). So a link to the executable makes the
// link's folder the program folder: each learner's own folder holds such a link. A
// bare name found through PATH, or a path that leads elsewhere, gives the
// executable's own folder.
QString programFolder(const QString &startedAs, const QString &executable);

} // namespace fudemaru
