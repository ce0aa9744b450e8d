// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/filescan.h"

#include "core/documents/pagefile.h"
#include "core/find/fastsearch.h"
#include "core/shell/failure.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
bool isBreak(char16_t c) {
    return c == u'\n' || c == u'\r';
}

qsizetype nextBreak(QStringView text, qsizetype from) {
    const char16_t *p = text.utf16();
    for (qsizetype i = from; i < text.size(); ++i)
        if (p[i] <= u'\r' && isBreak(p[i]))
            return i;
    return text.size();
}

// Where the line that holds at begins, not before floor.
qsizetype lineStartBefore(QStringView text, qsizetype at, qsizetype floor) {
    const char16_t *p = text.utf16();
    while (at > floor && !isBreak(p[at - 1]))
        --at;
    return at;
}

qsizetype breakLength(QStringView text, qsizetype at) {
    if (at >= text.size())
        return 0;
    return text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
}

// Moves a cut in a line off the middle of a surrogate pair.
qsizetype offPair(QStringView line, qsizetype at) {
    if (at > 0 && at < line.size() && line[at].isLowSurrogate() && line[at - 1].isHighSurrogate())
        return at - 1;
    return at;
}

bool startsAsWidePage(QByteArrayView bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
           bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
}

bool isWide(const PageFormat &format) {
    return format.encoding != PageFormat::Encoding::Utf8 &&
           format.encoding != PageFormat::Encoding::SingleByte;
}

// Reads what fd holds into buffer, whole or its first max bytes; false when reading fails.
bool readInto(int fd, QByteArray &buffer, qint64 size, qint64 max) {
    // One byte more than the file measured, so that its end is seen by the first read; and
    // on if it has grown since it was measured, up to max.
    qint64 room = qMin(size + 1, max);
    if (buffer.size() < room)
        buffer.resize(room);
    qint64 done = 0;
    for (;;) {
        if (done == room) {
            if (room >= max)
                break;
            room = qMin(max, room * 2);
            if (buffer.size() < room)
                buffer.resize(room);
        }
        const ssize_t n = ::read(fd, buffer.data() + done, size_t(room - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        done += n;
    }
    buffer.resize(done);
    return true;
}
} // namespace

LineMatcher::LineMatcher(const TextMatcher &matcher, const QString &pattern,
                         const FindOptions &options, QList<FileMatch> &out,
                         const QByteArray &asciiNeedle)
    : m_matcher(matcher), m_literal(options.regularExpression ? QString() : pattern),
      m_case(options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive),
      m_wholeWord(options.wholeWord), m_out(out),
      m_asciiNeedle(options.regularExpression ? QByteArray() : asciiNeedle) {}

void LineMatcher::add(const QString &piece) {
    // Up to the last line break (a CR at the very end may be the first half of a CR LF).
    qsizetype cut = piece.size();
    if (cut > 0 && piece[cut - 1] == u'\r')
        --cut;
    while (cut > 0 && !isBreak(piece[cut - 1].unicode()))
        --cut;
    if (cut == 0) {
        m_carry += piece;
        return;
    }
    if (m_carry.isEmpty()) {
        scanWholeLines(QStringView(piece).first(cut));
    } else {
        m_carry += QStringView(piece).first(cut);
        scanWholeLines(m_carry);
        m_carry.clear();
    }
    m_carry = piece.sliced(cut);
}

void LineMatcher::finish() {
    // The text after the last break is a line of its own, even an empty one (the editor
    // shows it, and "^$" finds it there).
    const QStringView rest(m_carry);
    const qsizetype cut = lineStartBefore(rest, rest.size(), 0);
    if (cut > 0)
        scanWholeLines(rest.first(cut));
    matchLine(rest.sliced(cut));
    m_carry.clear();
}

// text is whole lines, each with its break.
void LineMatcher::scanWholeLines(QStringView text) {
    qsizetype pos = 0;
    if (m_literal.isEmpty()) {
        while (pos < text.size()) {
            const qsizetype end = nextBreak(text, pos);
            matchLine(text.sliced(pos, end - pos));
            pos = end + breakLength(text, end);
            ++m_line;
        }
        return;
    }
    // A plain pattern: only the lines that hold it are matched one by one (the matcher
    // still decides, a whole word for one); the others are only counted.
    while (pos < text.size()) {
        const qsizetype hit = m_asciiNeedle.isEmpty() ? text.indexOf(m_literal, pos, m_case)
                                                      : findAscii(text, pos, m_asciiNeedle,
                                                                  m_case == Qt::CaseInsensitive);
        if (hit < 0) {
            m_line += countLineBreaks(text.sliced(pos));
            return;
        }
        const qsizetype start = lineStartBefore(text, hit, pos);
        m_line += countLineBreaks(text.sliced(pos, start - pos));
        const qsizetype end = nextBreak(text, hit);
        matchLine(text.sliced(start, end - start));
        pos = end + breakLength(text, end);
        ++m_line;
    }
}

void LineMatcher::matchLine(QStringView line) {
    QList<LineMatch> found;
    if (!m_asciiNeedle.isEmpty() && !m_wholeWord) {
        // What the matcher would find, one match after the other (a plain pattern is never
        // empty, so they never overlap), without its per-call costs on many short lines.
        const qsizetype m = m_asciiNeedle.size();
        const bool anyCase = m_case == Qt::CaseInsensitive;
        for (qsizetype at = findAscii(line, 0, m_asciiNeedle, anyCase); at >= 0;
             at = findAscii(line, at + m, m_asciiNeedle, anyCase)) {
            LineMatch match;
            match.start = at;
            match.length = m;
            found << match;
        }
    } else {
        found = m_matcher.all(line);
    }
    if (found.isEmpty())
        return;
    const bool whole = line.size() <= FileMatch::WholeLineMax;
    const QString lineText = whole ? line.toString() : QString();
    for (const LineMatch &match : found) {
        FileMatch m;
        m.line = m_line;
        m.column = match.start;
        m.length = match.length;
        m.lineLength = line.size();
        m.captures = match.captures;
        if (whole) {
            m.text = lineText;
        } else {
            const qsizetype shownEnd = match.start + qMin(match.length, FileMatch::MatchShownMax);
            m.textStart = offPair(line, qMax<qsizetype>(0, match.start - FileMatch::ContextShown));
            const qsizetype end =
                offPair(line, qMin(line.size(), shownEnd + FileMatch::ContextShown));
            m.text = line.sliced(m.textStart, end - m.textStart).toString();
            if (m.captures.isEmpty() && match.length > FileMatch::MatchShownMax)
                m.captures << line.sliced(match.start, match.length).toString();
        }
        m_out << std::move(m);
    }
}

FileScanner::FileScanner(const QString &pattern, const FindOptions &options, qint64 sizeLimit)
    : m_pattern(pattern), m_options(options), m_matcher(pattern, options),
      m_prefilter(pattern, options), m_sizeLimit(sizeLimit) {}

FileScanner::Scan FileScanner::scan(const QString &path, const std::atomic<bool> &stop,
                                    QByteArray &buffer) const {
    Scan scan;
    scan.result.path = path;
    const auto unreadable = [&](const QString &why) {
        scan.outcome = Outcome::Unreadable;
        scan.reason = why;
        return scan;
    };

    // A first look at the bytes: how large, binary or not, and (most files) whether the
    // pattern can be in them at all.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return unreadable(QString::fromLocal8Bit(std::strerror(errno)));
    const FileStamp record = FileStamp::ofOpen(fd);
    if (!record.exists) {
        ::close(fd);
        return unreadable(QCoreApplication::translate("Failure", "not a regular file"));
    }
    if (m_sizeLimit > 0 && record.size > m_sizeLimit) {
        ::close(fd);
        scan.outcome = Outcome::TooLarge;
        return scan;
    }
    const bool small = record.size <= WholeReadMax;
    const bool read = readInto(fd, buffer, record.size, small ? WholeReadMax : BinaryBlock);
    const int readError = errno;
    ::close(fd);
    if (!read)
        return unreadable(QString::fromLocal8Bit(std::strerror(readError)));
    const QByteArrayView bytes(buffer);
    // (A file that has grown past the limit meanwhile was not read to its end.)
    const bool whole = small && bytes.size() < WholeReadMax;
    const bool nulInFirstBlock = bytes.first(qMin(bytes.size(), BinaryBlock)).contains('\0');
    // UTF-16 and UTF-32 pages are full of NUL bytes; the page reader tells them below.
    if (nulInFirstBlock && !startsAsWidePage(bytes)) {
        scan.outcome = Outcome::Binary;
        return scan;
    }
    if (whole && m_prefilter.usable() && !m_prefilter.mayMatch(bytes))
        return scan;

    // The page read as Open reads it, so that its lines are the editor's lines.
    try {
        PageFileReader reader;
        scan.result.stamp = openStamped(reader, path);
        scan.result.format = reader.format();
        if (nulInFirstBlock && !isWide(scan.result.format)) {
            scan.outcome = Outcome::Binary;
            return scan;
        }
        // The bytes looked at above tell whether ASCII letters alone can make every match, as
        // long as they are the bytes the reader reads (nothing has happened to the file since).
        const bool asciiAlone = whole && m_prefilter.usable() &&
                                reader.stampAtOpen().sameRecord(record) &&
                                !m_prefilter.mayHoldFoldingCharacter(bytes);
        LineMatcher lines(m_matcher, m_pattern, m_options, scan.result.matches,
                          asciiAlone ? m_prefilter.needle() : QByteArray());
        for (QString piece; reader.next(piece);) {
            if (stop.load(std::memory_order_relaxed)) {
                scan.outcome = Outcome::Stopped;
                return scan;
            }
            lines.add(piece);
        }
        reader.finish();
        lines.finish();
    } catch (const Failure &failure) {
        scan.result.matches.clear();
        return unreadable(failure.description);
    }
    return scan;
}
