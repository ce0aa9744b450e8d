// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the recovery tests share: lines as a page hands them to saving, and the page files
// that a recovery folder holds.
#include "core/documents/pagefile.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <utility>

inline LineSource linesOf(const QList<std::pair<QString, PageFormat::LineEnd>> &lines) {
    return [lines](const LineSink &sink) {
        for (const auto &[text, end] : lines)
            sink(text, end);
    };
}

// The page files of every run in a recovery folder, as "run/file".
inline QStringList pageFiles(const QString &folder) {
    QStringList files;
    const QDir root(folder);
    for (const QString &run : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString &file : QDir(root.filePath(run)).entryList({QStringLiteral("*.page")}))
            files << run + QLatin1Char('/') + file;
    return files;
}
