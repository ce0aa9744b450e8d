// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/documents/pathhelpers.h"

#include <QDir>

QString gsGetFileExtension(const QString &name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.mid(dot + 1).toLower();
}

QString gsGetPathOnly(const QString &path) {
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1).trimmed();
    return folder.isEmpty() ? path : folder;
}

QString gsGetFileOnly(const QString &path) {
    const QString file = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).trimmed();
    return file.isEmpty() ? path : file;
}

QString gsStripImagePath(const QString &path, const QString &documentCaption) {
    const QString folder = gsGetPathOnly(documentCaption);
    // A new document's caption ("Tollivane:3") names no folder; only a real folder, found at
    // the start of the path, makes the path relative. Letter case counts: /SITE and /site
    // are two folders here.
    if (folder.endsWith(QLatin1Char('/')) && path.startsWith(folder))
        return path.mid(folder.size()).trimmed();
    return gsGetFileOnly(path);
}

QString absolutePathFrom(const QString &path, const QString &startFolder) {
    return QDir::cleanPath(QDir(startFolder).absoluteFilePath(path));
}
