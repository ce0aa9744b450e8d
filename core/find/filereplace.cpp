// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/filereplace.h"

#include "core/documents/pagefile.h"
#include "core/documents/textlines.h"
#include "core/shell/failure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <map>

namespace {
// Copies a file match's place, length and captures into the form TextMatcher::replacement takes.
LineMatch lineMatchOf(const FileMatch &match) {
    LineMatch m;
    m.start = match.column;
    m.length = match.length;
    m.captures = match.captures;
    return m;
}

FileReplaceOutcome outcome(const QString &path, FileReplaceOutcome::Status status,
                           const QString &reason = {}) {
    FileReplaceOutcome out;
    out.path = path;
    out.status = status;
    out.reason = reason;
    return out;
}
} // namespace

QString replacementFor(const TextMatcher &matcher, const FileMatch &match, const QString &with) {
    return matcher.replacement(lineMatchOf(match), with);
}

// Copies the text between matches and puts each match's replacement in its place. The matches must
// be in order of start and must not overlap. Example: "abcabc" with matches at 0 and 3, each of
// length 1, and with "X" gives "XbcXbc".
QString replaceInLine(const TextMatcher &matcher, QStringView line, const QList<LineMatch> &matches,
                      const QString &with) {
    QString out;
    out.reserve(line.size());
    qsizetype at = 0;
    for (const LineMatch &match : matches) {
        out += line.sliced(at, match.start - at);
        out += matcher.replacement(match, with);
        at = match.end();
    }
    out += line.sliced(at);
    return out;
}

FileReplaceOutcome replaceInFile(const TextMatcher &matcher, const FileResult &result,
                                 const QString &with) {
    using Status = FileReplaceOutcome::Status;
    const QString &path = result.path;

    // The ticked matches by line, each line's in order, each once.
    std::map<int, QList<std::pair<qsizetype, qsizetype>>> ticked;
    int count = 0;
    for (const FileMatch &match : result.matches) {
        if (!match.ticked)
            continue;
        auto &spans = ticked[match.line];
        const std::pair span(match.column, match.length);
        // A span ticked twice is kept and counted once; count is what a finished replacement
        // reports.
        if (!spans.contains(span)) {
            spans << span;
            ++count;
        }
    }
    if (ticked.empty())
        return outcome(path, Status::NothingTicked);
    // Without a digest there is nothing to compare the file on disk against.
    if (!result.stamp.digest)
        return outcome(
            path, Status::Failed,
            QCoreApplication::translate("FileReplace", "the file was not read by a search"));
    if (!matcher.isValid())
        return outcome(path, Status::Failed,
                       QCoreApplication::translate("FileReplace", "nothing to find"));

    try {
        PageFileReader reader;
        const FileStamp now = openStamped(reader, path);
        // Both the content digest and the format found on reading must match what the search saw;
        // otherwise its line and column numbers could point at other text.
        if (now.digest != result.stamp.digest || !(reader.format() == result.format))
            return outcome(
                path, Status::ChangedOnDisk,
                QCoreApplication::translate("FileReplace", "changed since it was searched"));
        QString text;
        for (QString piece; reader.next(piece);)
            text += piece;
        reader.finish();

        const QList<TextLine> lines = textLines(text);
        std::map<int, QString> replaced; // by line index
        for (auto &[number, spans] : ticked) {
            // Line numbers start at 1. One bad line fails the whole file before anything is
            // written.
            if (number < 1 || number > lines.size())
                return outcome(
                    path, Status::Failed,
                    QCoreApplication::translate("FileReplace", "line %1 is not there").arg(number));
            const QStringView line = lines[number - 1].text;
            // Sorting by column, then by length, hands the chosen matches to replaceInLine in
            // order.
            std::sort(spans.begin(), spans.end());
            // Each ticked span must still be one of the matches the pattern finds on the line now,
            // so its captures are fresh. Example: ticked (4,3) on a line that now matches at (4,3)
            // and (10,3) chooses only the first; a span with no such match fails the file.
            const QList<LineMatch> all = matcher.all(line);
            QList<LineMatch> chosen;
            for (const auto &[column, length] : spans) {
                const auto found = std::find_if(all.begin(), all.end(), [&](const LineMatch &m) {
                    return m.start == column && m.length == length;
                });
                if (found == all.end())
                    return outcome(path, Status::Failed,
                                   QCoreApplication::translate(
                                       "FileReplace", "line %1 does not hold what was found")
                                       .arg(number));
                chosen << *found;
            }
            // Keyed by index, so the line numbered 1 is index 0.
            replaced[number - 1] = replaceInLine(matcher, line, chosen, with);
        }

        // A line break in a replacement is a break in the page's own style, as Enter makes.
        const LineSource source = [&](const LineSink &take) {
            for (qsizetype i = 0; i < lines.size(); ++i) {
                // Only the last line has no break; it takes the page's style here, so every line
                // handed to take has one.
                const PageFormat::LineEnd end = lines[i].end.value_or(result.format.lineEnd);
                const auto changed = replaced.find(int(i));
                if (changed == replaced.end()) {
                    take(lines[i].text, end);
                    continue;
                }
                // A replaced line is cut again. Breaks inside the replacement take the page's
                // style, and its last part keeps the line's own break. Example: a line ending in
                // LF on a CR LF page, replaced by "a\nb", gives "a" with CR LF and "b" with LF.
                for (const TextLine &part : textLines(changed->second))
                    take(part.text, part.end ? result.format.lineEnd : end);
            }
        };
        // The last look before writing: a program that wrote to the file while it was read
        // here has changed its record.
        if (!FileStamp::of(path).sameRecord(now))
            return outcome(
                path, Status::ChangedOnDisk,
                QCoreApplication::translate("FileReplace", "changed while it was replaced in"));
        // Through a link to the file it names, which stays a link.
        const QString target = QFileInfo(path).canonicalFilePath();
        // canonicalFilePath is empty for a path it cannot resolve; then the path as given is
        // written.
        writePageFile(target.isEmpty() ? path : target, result.format, source, LastLineBreak::Left);
    } catch (const Failure &failure) {
        // A failure while reading or writing is reported as a change on disk when the file has
        // gone, and otherwise with its own description.
        if (!FileStamp::of(path).exists)
            return outcome(path, Status::ChangedOnDisk,
                           QCoreApplication::translate("FileReplace", "no longer there"));
        return outcome(path, Status::Failed, failure.description);
    }
    FileReplaceOutcome done = outcome(path, Status::Replaced);
    // Every distinct ticked span was replaced when this is reached.
    done.replaced = count;
    return done;
}

FileReplace::FileReplace(QObject *parent) : QObject(parent) {
    // A single thread takes a run's files one after another.
    m_pool.setMaxThreadCount(1);
}

FileReplace::~FileReplace() {
    // The worker sees the flag only between files, so destruction still waits for the file under
    // way.
    if (m_stop)
        *m_stop = true;
    m_pool.waitForDone();
}

bool FileReplace::start(const TextMatcher &matcher, const QString &with,
                        const QList<FileResult> &files) {
    // m_running is cleared only by the last queued call on this object's thread, so it stays true
    // until finished has been emitted.
    if (m_running)
        return false;
    m_running = true;
    // A new flag for each run, which the worker holds by value, so stop() reaches the run under
    // way.
    m_stop = std::make_shared<std::atomic<bool>>(false);
    // The outcomes come back through this object's event queue; the thread never outlives it
    // (the destructor waits for it).
    m_pool.start([this, stop = m_stop, matcher, with, files] {
        bool stopped = false;
        for (const FileResult &file : files) {
            // Checked only before a file, so a stop never cuts into one file's replacement.
            if (*stop) {
                stopped = true;
                break;
            }
            const FileReplaceOutcome done = replaceInFile(matcher, file, with);
            QMetaObject::invokeMethod(
                this, [this, done] { emit fileReplaced(done); }, Qt::QueuedConnection);
        }
        // Queued after every fileReplaced, so finished comes last. stopped is true only when files
        // were left undone.
        QMetaObject::invokeMethod(
            this,
            [this, stopped] {
                m_running = false;
                emit finished(stopped);
            },
            Qt::QueuedConnection);
    });
    return true;
}

// Only sets the flag: the run ends later and still sends finished, with true only if files were
// left.
void FileReplace::stop() {
    if (m_stop)
        *m_stop = true;
}
