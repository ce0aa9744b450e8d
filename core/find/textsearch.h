// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

// Finding text in a page, line by line: a match never spans a line break, so "^" and "$" of a
// regular expression stand at the ends of each line, and no page is ever held whole.

struct FindOptions {
    bool matchCase = false;
    // The match neither begins nor ends inside a word: a word character (letter, digit, mark,
    // underscore) at either edge of the match has none beside it outside the match.
    bool wholeWord = false;
    bool regularExpression = false;

    bool operator==(const FindOptions &) const = default;
};

struct LineMatch {
    qsizetype start = -1;
    qsizetype length = 0;
    QStringList captures; // a regular expression's groups, \0 the whole match

    bool found() const { return start >= 0; }
    qsizetype end() const { return start + length; }
};

// One search pattern with its options, matched against single lines.
class TextMatcher {
public:
    TextMatcher() = default;
    TextMatcher(const QString &pattern, const FindOptions &options);

    // False for an empty pattern or a regular expression that does not compile.
    bool isValid() const;
    // Why the regular expression does not compile, with the place; empty when it does.
    QString errorString() const;

    // The first match that begins at from or later; a match of no characters right at from is
    // passed over when skipEmptyAtFrom (so that Find Next moves on from one).
    LineMatch next(QStringView line, qsizetype from, bool skipEmptyAtFrom = false) const;
    // The last match (of those next() finds, in order) that begins before before.
    LineMatch previous(QStringView line, qsizetype before) const;
    // How many matches the line holds, one after the other without overlapping.
    qsizetype count(QStringView line) const;
    // Every match of the line in order, as count() finds them.
    QList<LineMatch> all(QStringView line) const;

    // What a match is replaced with. For a regular expression \0 to \9 and $0 to $9 stand for
    // its groups, \n for a line break, \t for a tab, \\ and $$ for the characters themselves;
    // for plain text the replacement stands as it is.
    QString replacement(const LineMatch &match, const QString &with) const;

private:
    LineMatch find(QStringView line, qsizetype from) const;
    bool atWordEdges(QStringView line, qsizetype start, qsizetype length) const;

    QString m_pattern;
    FindOptions m_options;
    QRegularExpression m_expression;
};

// The lines of a page as a search walks them: each has an id (ascending through the page)
// that the page hands out; next() and previous() give -1 past either end.
class SearchLines {
public:
    virtual ~SearchLines() = default;
    virtual int first() const = 0;
    virtual int last() const = 0;
    virtual int next(int line) const = 0;
    virtual int previous(int line) const = 0;
    virtual QString text(int line) const = 0;
};

struct PageMatch {
    int line = -1;
    LineMatch match;
    bool wrapped = false; // the search went past the end (or the start) and on from the other

    bool found() const { return line >= 0; }
};

// Asked before each line a page's search reads: true stops the search there (it then finds
// nothing).
using SearchStop = std::function<bool()>;

// The next match after a place in the page (a line and a column in it), on to the end and,
// when wrap, on from the start back to the place.
PageMatch findForward(const TextMatcher &matcher, const SearchLines &lines, int line,
                      qsizetype column, bool skipEmptyAtColumn, bool wrap,
                      const SearchStop &stop = {});
// The match before a place (beginning before the column), back to the start and, when wrap,
// on from the end back to the place.
PageMatch findBackward(const TextMatcher &matcher, const SearchLines &lines, int line,
                       qsizetype column, bool wrap, const SearchStop &stop = {});

struct MatchCount {
    qsizetype total = 0;
    qsizetype before = 0; // of them, those that begin before the place asked about
};
// Every match of the page, and how many begin before a place (a line and a column in it).
MatchCount countMatches(const TextMatcher &matcher, const SearchLines &lines, int line,
                        qsizetype column, const SearchStop &stop = {});
