#pragma once

#include <QString>

namespace fudemaru {

// The program folder: the folder of the path the program was started by (`startedAs`,
// its argv[0]), a link in that place left unresolved, when that path leads to the
// running executable (`executable`, resolved) and its folder is laid out as a program
// folder (it holds the dictionary folder). So the link in each learner's own folder
// makes that folder the program folder, while a link put anywhere else (~/bin, say)
// does not. A bare name found through PATH, or a path that leads elsewhere, gives the
// executable's own folder.
QString programFolder(const QString &startedAs, const QString &executable);

// When the launcher could not lay out the learner's folder and started the program in
// its installed folder (`folder`), the text that tells the learner so, naming both
// folders and the launcher's reason; empty otherwise. The launcher's word is taken from
// the environment once: a later call returns empty.
QString unusableFolderMessage(const QString &folder);

} // namespace fudemaru
