// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <functional>

// Where the program's data (the tag file and the animated pictures) may lie, in the order they
// are searched, each with a trailing '/' and none twice:
// - the program's own folder: the build tree and a copy carried anywhere keep their data there;
// - ../share/tollivane from the program's folder: an installed tree moved as a whole, or a
//   package unpacked somewhere else than the root;
// - each application data folder (per user first, then the system's);
// - the data folder of the prefix the program was built to be installed in.
QStringList dataFolderCandidates(const QString &programFolder, const QStringList &appDataFolders,
                                 const QString &installedDataFolder);

// The first candidate that holdsData; the first candidate when none does, so that what is
// missing is reported where a build or a portable copy keeps it.
QString findDataFolder(const QStringList &candidates,
                       const std::function<bool(const QString &folder)> &holdsData);

// This program's candidates: its executable's folder, QStandardPaths::AppDataLocation and the
// installed data folder it was configured with.
QStringList programDataFolders();
