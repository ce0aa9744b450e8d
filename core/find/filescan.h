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
    // A regular expression's match, then its groups: what a replacement's \1 or $1 stand
    // for, kept because a long line is not kept whole. A plain pattern's match is kept here
    // only when text does not hold it whole (a search with many matches holds many of these).
    QStringList captures;
    // Whether a replace takes this match: the results' own tick, for the panel to set.
    bool ticked = true;

    // The text that matched.
    QString matched() const {
        return captures.isEmpty() ? text.mid(startInText(), length) : captures.first();
    }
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
    QString m_pattern;
    FindOptions m_options;
    TextMatcher m_matcher;
    RawPrefilter m_prefilter;
    qint64 m_sizeLimit;
};

// The matches of a page given as decoded pieces in order (as the page reader hands them out),
// line by line: a match never spans a line break, and each line is numbered as the editor
// numbers it (CR LF, LF and CR each end one; the text after the last break is a line too).
class LineMatcher {
public:
    // matcher: the pattern with its options, which decides every match. A plain pattern is
    // first looked for across many lines at once, so that only lines that hold it are matched
    // one by one. asciiNeedle: the pattern as bytes (in lower case when case does not matter),
    // given where the page is known to hold no character that folds to an ASCII letter of it
    // without being one: then a quicker loop than QString's finds it, exactly as QString would.
    LineMatcher(const TextMatcher &matcher, const QString &pattern, const FindOptions &options,
                QList<FileMatch> &out, const QByteArray &asciiNeedle = {});
    void add(const QString &piece);
    void finish();

private:
    void scanWholeLines(QStringView text);
    void matchLine(QStringView line);

    const TextMatcher &m_matcher;
    QString m_literal; // the pattern when plain
    Qt::CaseSensitivity m_case;
    bool m_wholeWord;
    QList<FileMatch> &m_out;
    QByteArray m_asciiNeedle;
    QString m_carry; // the start of a line that goes on in the next piece
    int m_line = 1;
};
