// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/documents/filestamp.h"
#include "core/documents/pagetext.h"
#include "core/find/rawprefilter.h"
#include "core/find/textsearch.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>

// One file of a search in files: read as Open reads a page, its lines matched one by one.

// A match in a file, placed as the editor places it once the page is open.
struct FileMatch {
    int line = 0;         // from 1, the page's own lines (a line shown in pieces is one)
    qsizetype column = 0; // from 0, in the whole line, in the editor's characters
    qsizetype length = 0;
    // The line, or for a long one a piece of it around the match, for showing; the match
    // stands at column - textStart in it, and may be cut short when it is very long itself.
    QString text;
    qsizetype textStart = 0;
    qsizetype lineLength = 0;
    // What matched first, then a regular expression's groups: what a replacement's \1 or $1
    // stand for, kept because a long line is not kept whole.
    QStringList captures;
    // Whether a replace takes this match: the results' own tick, for the panel to set.
    bool ticked = true;

    QString matched() const { return captures.value(0); }
    qsizetype startInText() const { return column - textStart; }

    // How much of a line is kept whole; of a longer one, the piece around each match.
    static constexpr qsizetype WholeLineMax = 1000;
    static constexpr qsizetype ContextShown = 160; // on either side of the match
    static constexpr qsizetype MatchShownMax = 400;
};

// A file that holds matches.
struct FileResult {
    // The file's place in the walk: results put in this order are in the walk's order,
    // whichever thread finished them first.
    int order = -1;
    QString path;
    // The file as it was read: its record and the digest of its bytes, to tell later
    // whether it changed before anything is written to it.
    FileStamp stamp;
    PageFormat format;
    QList<FileMatch> matches;
};

// What the threads of one search share: the pattern and how each file is read. Every
// member function is safe to call from several threads at once.
class FileScanner {
public:
    // Files with a NUL byte among their first bytes are taken for binary files.
    static constexpr qsizetype BinaryBlock = 8192;
    // Files up to this size are read whole first and looked at as bytes (RawPrefilter);
    // larger ones only go through the page reader, a piece at a time.
    static constexpr qint64 WholeReadMax = 16 * 1024 * 1024;

    // sizeLimit: larger files are skipped; 0 for no limit.
    FileScanner(const QString &pattern, const FindOptions &options, qint64 sizeLimit);

    const TextMatcher &matcher() const { return m_matcher; }

    enum class Outcome { Searched, Binary, TooLarge, Unreadable, Stopped };
    struct Scan {
        Outcome outcome = Outcome::Searched;
        QString reason;    // why a file could not be read
        FileResult result; // its matches (none, or a file not searched: no stamp)
    };
    // Reads path and finds its matches; ends early (Stopped) once stop is set. buffer is
    // the calling thread's own, kept from one file to the next.
    Scan scan(const QString &path, const std::atomic<bool> &stop, QByteArray &buffer) const;

private:
    TextMatcher m_matcher;
    RawPrefilter m_prefilter;
    QString m_literal; // the pattern when plain, for finding candidate lines fast
    Qt::CaseSensitivity m_case;
    qint64 m_sizeLimit;
};

// The matches of a page given as decoded pieces in order (as the page reader hands them out),
// line by line: a match never spans a line break, and each line is numbered as the editor
// numbers it (CR LF, LF and CR each end one; the text after the last break is a line too).
class LineMatcher {
public:
    // literal: the plain pattern (empty for a regular expression), looked for across many
    // lines at once, so that only lines that hold it are matched one by one.
    LineMatcher(const TextMatcher &matcher, const QString &literal, Qt::CaseSensitivity cs,
                QList<FileMatch> &out);
    void add(const QString &piece);
    void finish();

private:
    void scanWholeLines(QStringView text);
    void matchLine(QStringView line);

    const TextMatcher &m_matcher;
    QString m_literal;
    Qt::CaseSensitivity m_case;
    QList<FileMatch> &m_out;
    QString m_carry; // the start of a line that goes on in the next piece
    int m_line = 1;
};
