// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/find/filescan.h"

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <memory>

// Replacing what a search in files found: the preview of each replacement, the replacements
// an open page's editor makes, and writing pages that are not open.

// What a match becomes: the replacement text with a regular expression's groups (\1, $1, ...)
// put in, as the find bar would put them.
QString replacementFor(const TextMatcher &matcher, const FileMatch &match, const QString &with);

// A line with some of its matches (as matcher.all() gives them, in order) replaced.
QString replaceInLine(const TextMatcher &matcher, QStringView line, const QList<LineMatch> &matches,
                      const QString &with);

struct FileReplaceOutcome {
    enum class Status {
        Replaced,      // written, with replaced matches changed
        NothingTicked, // no match ticked: the file was not touched
        ChangedOnDisk, // its bytes are not those searched (or it is gone): not written
        Failed,        // not written, for reason
    };
    QString path;
    Status status = Status::Failed;
    int replaced = 0;
    QString reason;
};

// Replaces the ticked matches of a page that is not open and writes it back through the page
// writer, in its own encoding and line breaks, every other byte as it was. Only result.path
// is ever written, and only when its bytes are still those the search read (the digest of
// result.stamp) and every ticked match is still found where it was; otherwise nothing is
// written. matcher is the search's (FileSearch::matcher()). Safe on any thread.
FileReplaceOutcome replaceInFile(const TextMatcher &matcher, const FileResult &result,
                                 const QString &with);

// Replaces in many closed pages on a worker thread, reporting each as it is done. Lives in the
// window's thread, where its signals are emitted.
class FileReplace : public QObject {
    Q_OBJECT
public:
    explicit FileReplace(QObject *parent = nullptr);
    // Waits for the file being written, if any.
    ~FileReplace() override;

    // False when a replace is still running.
    bool start(const TextMatcher &matcher, const QString &with, const QList<FileResult> &files);
    // Asks the running replace to end after the file it is writing; finished(true) follows
    // once it has (the files already written are reported before it).
    void stop();
    bool isRunning() const { return m_running; }

signals:
    void fileReplaced(const FileReplaceOutcome &outcome);
    void finished(bool stopped);

private:
    std::shared_ptr<std::atomic<bool>> m_stop;
    bool m_running = false;
    QThreadPool m_pool;
};
