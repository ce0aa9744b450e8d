// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#ifndef TOLLIVANE_INSTALLED_DATA_DIR
#error "TOLLIVANE_INSTALLED_DATA_DIR names the data folder of the install prefix"
#endif

// The search order is: the program's folder, its ../share/tollivane, the application data folders,
// then the installed folder. Empty entries are skipped. Entries are compared only after cleaning
// and adding the trailing '/', so "/opt/t/bin" and "/opt/t/bin/" count once, and
// "/opt/t/bin/../share/tollivane" becomes "/opt/t/share/tollivane/".
QStringList dataFolderCandidates(const QString &programFolder, const QStringList &appDataFolders,
                                 const QString &installedDataFolder) {
    QStringList folders{programFolder, programFolder + QStringLiteral("/../share/tollivane")};
    folders << appDataFolders << installedDataFolder;
    QStringList candidates;
    for (const QString &folder : std::as_const(folders)) {
        if (folder.isEmpty())
            continue;
        // Clean, so that the error report and the file panel show a plain path.
        QString clean = QDir::cleanPath(folder);
        if (!clean.endsWith(QLatin1Char('/')))
            clean += QLatin1Char('/');
        if (!candidates.contains(clean))
            candidates << clean;
    }
    return candidates;
}

QString findDataFolder(const QStringList &candidates,
                       const std::function<bool(const QString &folder)> &holdsData) {
    for (const QString &folder : candidates)
        if (holdsData(folder))
            return folder;
    // With no candidate holding the data, this gives the first candidate, or an empty string when
    // the list is empty.
    return candidates.value(0);
}

QStringList programDataFolders() {
    return dataFolderCandidates(QCoreApplication::applicationDirPath(),
                                QStandardPaths::standardLocations(QStandardPaths::AppDataLocation),
                                QStringLiteral(TOLLIVANE_INSTALLED_DATA_DIR));
}
