// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small site for searching in files, made byte by byte in a temporary folder: pages in
// UTF-8, UTF-16 and Windows-1252 with every kind of line break, a binary file, folders that a
// search passes over (hidden, .git, node_modules), links to folders (one outside the site,
// twice; one back up to the site itself), a subfolder.
#include "core/documents/pagefile.h"
#include "core/find/filesearch.h"
#include "encodedbytes.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <unistd.h>

namespace site {

inline void write(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void link(const QString &target, const QString &path) {
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()))
        qFatal("cannot link %s", qPrintable(path));
}

// The UTF-8 page, by itself for the tests that change it.
inline const QByteArray IndexPage = "<html>\n"
                                    "word at the start\n"
                                    "a Word, a WORD and sword\n"
                                    "caf\xC3\xA9 word\n"
                                    "</html>\n";

// The site's folder is root(); outside() holds the folder its links lead out to.
class Site {
public:
    Site() {
        m_root = m_dir.filePath(QStringLiteral("site"));
        const QString outside = m_dir.filePath(QStringLiteral("outside"));
        write(path("index.html"), IndexPage);
        write(path("wide.html"),
              Utf16LeMark + utf16le(QStringLiteral("<p>\r\n\u00DCn\u00EFc\u00F6d\u00E9 word\r\n"
                                                   "\U0001F600word\r\n")));
        write(path("latin.htm"), "\x93Quoted\x94 word\r\nna\xEFve WORDS\r\n");
        write(path("old.css"), "a { }\rb { word: 1 }\r");
        write(path("mixed.js"), "x\r\ny\nz word\rend");
        // A Kelvin sign and a long s, which fold to the ASCII k and s.
        write(path("units.html"), "\xE2\x84\xAA"
                                  "elvin\n\xC5\xBFword\n");
        write(path("picture.html"), QByteArray("GIF89a\0\0word", 12));
        write(path("notes.txt"), "word\n");
        write(path("sub/page.html"), "one\r\ntwo word\r\n");
        write(path("sub/deeper/deep.html"), "Word");
        write(path(".hidden/secret.html"), "word\n");
        write(path(".git/word.html"), "word\n");
        write(path("node_modules/lib.js"), "word\n");
        write(outside + QStringLiteral("/ext.html"), "word\n");
        link(outside, path("linked"));
        link(outside, path("linked2"));
        link(QStringLiteral(".."), path("sub/back"));
    }

    QString root() const { return m_root; }
    QString path(const char *relative) const { return m_root + u'/' + QString::fromUtf8(relative); }
    QString relative(const QString &path) const { return QDir(m_root).relativeFilePath(path); }

private:
    QTemporaryDir m_dir;
    QString m_root;
};

// The options as letters: c match case, w whole word, r regular expression.
inline FindOptions optionsOf(const QString &flags) {
    FindOptions options;
    options.matchCase = flags.contains(u'c');
    options.wholeWord = flags.contains(u'w');
    options.regularExpression = flags.contains(u'r');
    return options;
}

// Runs a search to its end and gives its results in the walk's order.
inline QList<FileResult> searchAll(const FileSearchRequest &request,
                                   FileSearchProgress *progress = nullptr) {
    FileSearch search;
    QList<FileResult> results;
    QObject::connect(&search, &FileSearch::fileFound,
                     [&](const FileResult &result) { results << result; });
    bool stopped = false;
    QObject::connect(&search, &FileSearch::finished,
                     [&](const FileSearchProgress &last, bool wasStopped) {
                         if (progress)
                             *progress = last;
                         stopped = wasStopped;
                     });
    QSignalSpy finished(&search, &FileSearch::finished);
    if (!search.start(request))
        qFatal("the search did not start: %s", qPrintable(search.errorString()));
    if (!finished.wait(20000))
        qFatal("the search did not finish");
    if (stopped)
        qFatal("the search says it was stopped");
    std::sort(results.begin(), results.end(),
              [](const FileResult &a, const FileResult &b) { return a.order < b.order; });
    return results;
}

} // namespace site
