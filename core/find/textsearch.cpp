// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/textsearch.h"

#include <QCoreApplication>

namespace {
// Marks count as word characters so that a combining accent after a letter keeps the match inside
// the word, and whole-word matching does not take the accent for an edge.
bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}
} // namespace

TextMatcher::TextMatcher(const QString &pattern, const FindOptions &options)
    : m_pattern(pattern), m_options(options) {
    // Plain text leaves m_expression default-constructed: find() then uses indexOf on m_pattern
    // and never touches the expression.
    if (!options.regularExpression)
        return;
    // Unicode properties make classes such as \w and \d take letters and digits beyond ASCII, to
    // agree with isWordCharacter.
    QRegularExpression::PatternOptions flags = QRegularExpression::UseUnicodePropertiesOption;
    if (!options.matchCase)
        flags |= QRegularExpression::CaseInsensitiveOption;
    m_expression = QRegularExpression(pattern, flags);
    // Compiled now, once, rather than on the first of many lines.
    m_expression.optimize();
}

bool TextMatcher::isValid() const {
    return !m_pattern.isEmpty() && (!m_options.regularExpression || m_expression.isValid());
}

QString TextMatcher::errorString() const {
    if (!m_options.regularExpression || m_expression.isValid())
        return {};
    // patternErrorOffset counts from zero, so an error at offset 3 is reported as character 4.
    return QCoreApplication::translate("TextSearch", "%1 (at character %2)")
        .arg(m_expression.errorString())
        .arg(m_expression.patternErrorOffset() + 1);
}

LineMatch TextMatcher::find(QStringView line, qsizetype from) const {
    LineMatch found;
    // A from equal to the line's size is still searched, so that an empty match at the very end of
    // a line can be found.
    if (from > line.size())
        return found;
    if (!m_options.regularExpression) {
        const qsizetype at = line.indexOf(
            m_pattern, from, m_options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
        if (at >= 0) {
            found.start = at;
            // The length is the pattern's, also without regard to case, so the match is taken to
            // span exactly as many characters as the pattern holds.
            found.length = m_pattern.size();
        }
        return found;
    }
    const QRegularExpressionMatch match = m_expression.match(line, from);
    if (match.hasMatch()) {
        found.start = match.capturedStart();
        found.length = match.capturedLength();
        found.captures = match.capturedTexts();
    }
    return found;
}

bool TextMatcher::atWordEdges(QStringView line, qsizetype start, qsizetype length) const {
    if (length == 0)
        return false; // no word is empty
    const qsizetype end = start + length;
    // The start is free when the match begins the line, follows a non-word character, or itself
    // begins with one. For "cat" in "cat_s", the start is free, but line[3] is '_', so endFree
    // fails.
    const bool startFree =
        start == 0 || !isWordCharacter(line[start - 1]) || !isWordCharacter(line[start]);
    const bool endFree =
        end == line.size() || !isWordCharacter(line[end]) || !isWordCharacter(line[end - 1]);
    return startFree && endFree;
}

LineMatch TextMatcher::next(QStringView line, qsizetype from, bool skipEmptyAtFrom) const {
    if (!isValid())
        return {};
    // After a rejected match the search starts one character later, so a match overlapping it is
    // still tried. For whole word "ab" in "xab ab", 1 is rejected, at becomes 2, and the match at
    // 4 is returned.
    for (qsizetype at = from; at <= line.size();) {
        LineMatch match = find(line, at);
        if (!match.found())
            return match;
        // Only an empty match exactly at from is passed over; an empty match further on is still
        // returned.
        const bool skipped = match.length == 0 && skipEmptyAtFrom && match.start == from;
        if (!skipped && (!m_options.wholeWord || atWordEdges(line, match.start, match.length)))
            return match;
        at = match.start + 1;
    }
    return {};
}

QList<LineMatch> TextMatcher::all(QStringView line) const {
    QList<LineMatch> matches;
    qsizetype at = 0;
    bool skipEmpty = false;
    for (;;) {
        LineMatch match = next(line, at, skipEmpty);
        if (!match.found())
            break;
        // After an empty match the search goes on from the same place, passing over that
        // empty match (a longer one may begin there); after any other, from its end.
        at = match.end();
        // For "x*" in "ax" this gives an empty match at 0, then "x" at 1, then an empty match at
        // 2, and the call after that runs past the end.
        skipEmpty = match.length == 0;
        matches << std::move(match);
    }
    return matches;
}

qsizetype TextMatcher::count(QStringView line) const {
    // Stepping by the pattern's size keeps matches from overlapping, as all() would: "aa" in
    // "aaaa" counts 2. isValid guarantees a non-empty pattern, so the loop always advances.
    if (!m_options.regularExpression && !m_options.wholeWord && isValid()) {
        // The common case, without building the matches.
        const auto cs = m_options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
        qsizetype n = 0;
        for (qsizetype at = line.indexOf(m_pattern, 0, cs); at >= 0;
             at = line.indexOf(m_pattern, at + m_pattern.size(), cs))
            ++n;
        return n;
    }
    return all(line).size();
}

LineMatch TextMatcher::previous(QStringView line, qsizetype before) const {
    LineMatch last;
    qsizetype at = 0;
    bool skipEmpty = false;
    for (;;) {
        // The line is read from its start each time, since matches can only be found forward: the
        // last one found before before is the answer.
        LineMatch match = next(line, at, skipEmpty);
        if (!match.found() || match.start >= before)
            return last;
        at = match.end();
        skipEmpty = match.length == 0;
        last = std::move(match);
    }
}

QString TextMatcher::replacement(const LineMatch &match, const QString &with) const {
    if (!m_options.regularExpression)
        return with;
    QString out;
    out.reserve(with.size());
    for (qsizetype i = 0; i < with.size(); ++i) {
        const QChar c = with[i];
        // At the end of the replacement n is a null QChar, so a trailing backslash or $ is copied
        // as it stands.
        const QChar n = i + 1 < with.size() ? with[i + 1] : QChar();
        // Only one digit is read, so \12 is group 1 followed by '2'. A group the match does not
        // have gives an empty string through value().
        if ((c == u'\\' || c == u'$') && n.isDigit()) {
            out += match.captures.value(n.digitValue());
            ++i;
        } else if (c == u'\\' && (n == u'n' || n == u't' || n == u'\\')) {
            out += n == u'n' ? QChar(u'\n') : n == u't' ? QChar(u'\t') : QChar(u'\\');
            ++i;
        } else if (c == u'$' && n == u'$') {
            out += c;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {
bool stopped(const SearchStop &stop) {
    // An empty SearchStop never stops the search.
    return stop && stop();
}
} // namespace

PageMatch findForward(const TextMatcher &matcher, const SearchLines &lines, int line,
                      qsizetype column, bool skipEmptyAtColumn, bool wrap, const SearchStop &stop) {
    if (stopped(stop))
        return {};
    LineMatch match = matcher.next(lines.text(line), column, skipEmptyAtColumn);
    if (match.found())
        return {line, std::move(match), false};
    for (int id = lines.next(line); id >= 0; id = lines.next(id)) {
        if (stopped(stop))
            return {};
        // Passing over an empty match applies only to the starting line; every later line is
        // searched from its start with nothing skipped.
        match = matcher.next(lines.text(id), 0);
        if (match.found())
            return {id, std::move(match), false};
    }
    if (!wrap)
        return {};
    // From the start back to the place: in its own line, only what lies before the column
    // is left (or the one empty match that was passed over there).
    for (int id = lines.first(); id >= 0 && id <= line; id = lines.next(id)) {
        if (stopped(stop))
            return {};
        match = matcher.next(lines.text(id), 0);
        if (match.found())
            return {id, std::move(match), true};
    }
    return {};
}

PageMatch findBackward(const TextMatcher &matcher, const SearchLines &lines, int line,
                       qsizetype column, bool wrap, const SearchStop &stop) {
    if (stopped(stop))
        return {};
    // This takes matches that begin before the column. Matches at or after it in this line are
    // left for the wrapped pass at the end.
    LineMatch match = matcher.previous(lines.text(line), column);
    if (match.found())
        return {line, std::move(match), false};
    for (int id = lines.previous(line); id >= 0; id = lines.previous(id)) {
        if (stopped(stop))
            return {};
        const QString text = lines.text(id);
        // Asking for matches before size + 1 lets an empty match at the very end of a line count.
        match = matcher.previous(text, text.size() + 1);
        if (match.found())
            return {id, std::move(match), false};
    }
    if (!wrap)
        return {};
    // The place's own line is read again here. Nothing before the column was found in the first
    // step, so any match found in it now begins at or after the column.
    for (int id = lines.last(); id >= line; id = lines.previous(id)) {
        if (stopped(stop))
            return {};
        const QString text = lines.text(id);
        match = matcher.previous(text, text.size() + 1);
        if (match.found())
            return {id, std::move(match), true};
    }
    return {};
}

MatchCount countMatches(const TextMatcher &matcher, const SearchLines &lines, int line,
                        qsizetype column, const SearchStop &stop) {
    MatchCount count;
    if (!matcher.isValid())
        return count;
    for (int id = lines.first(); id >= 0; id = lines.next(id)) {
        // A stopped count gives zeros, not the partial sum.
        if (stopped(stop))
            return {};
        const QString text = lines.text(id);
        // Lines other than the place's line need only a number, which count() can give without
        // building matches. The place's line needs each match's start to compare with the column.
        if (id != line) {
            const qsizetype n = matcher.count(text);
            count.total += n;
            // Comparing ids this way relies on ids ascending through the page.
            if (id < line)
                count.before += n;
            continue;
        }
        for (const LineMatch &match : matcher.all(text)) {
            ++count.total;
            if (match.start < column)
                ++count.before;
        }
    }
    return count;
}
