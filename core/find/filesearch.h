// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/find/filescan.h"
#include "core/find/folderwalk.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <memory>

// Find in files: a folder's pages searched on worker threads, the window never waiting.

struct FileSearchRequest {
    QString pattern;
    FindOptions options;
    QString folder;
    QString masks = FileMasks::defaultMasks();
    bool subfolders = true;
    bool hiddenFolders = false; // also .git and node_modules
    // Larger files are skipped (and counted); 0 for no limit.
    qint64 sizeLimit = 16 * 1024 * 1024;
};

// Where a search has got to. The walk through the folders runs beside the reading, so
// filesToRead grows until walkDone; a panel shows "read of at least" until then.
struct FileSearchProgress {
    int filesToRead = 0; // files the walk has found so far that the masks take
    int filesRead = 0;   // of them, those done with, whatever came of them
    int filesMatched = 0;
    qint64 matches = 0;
    int binary = 0;     // skipped: a NUL byte in the first block
    int tooLarge = 0;   // skipped: over the size limit
    int unreadable = 0; // could not be read (or changed while they were read)
    int unreadableFolders = 0;
    bool walkDone = false;

    bool operator==(const FileSearchProgress &) const = default;
};

// Runs one search at a time. Lives in the thread that uses it (the window's); every signal is
// emitted in that thread, so a panel connects to it like to any widget. Each search started
// ends with exactly one finished(); after that (or after stop() returns) nothing more of it
// arrives. A receiver of fileFound() may stop the search, but starts a new one only from
// elsewhere (a slot of finished() or of the user's own action).
class FileSearch : public QObject {
    Q_OBJECT
public:
    explicit FileSearch(QObject *parent = nullptr);
    // Stops a running search and waits for its threads (a moment: they look often).
    ~FileSearch() override;

    // Stops the running search, if any (its finished() comes first), and starts this one.
    // False, with errorString(), when it cannot start: an empty pattern, a regular
    // expression that does not compile, a folder that is not there.
    bool start(const FileSearchRequest &request);
    // Ends the running search at once: finished(progress, true) is emitted before this
    // returns, and none of its results come after. Nothing happens when none runs.
    void stop();
    bool isRunning() const { return m_run != nullptr; }
    QString errorString() const { return m_error; }
    // The search running (or that ran last), as it was asked for.
    const FileSearchRequest &request() const { return m_request; }
    // A matcher of the request's pattern: what replacing and previewing take.
    TextMatcher matcher() const { return TextMatcher(m_request.pattern, m_request.options); }
    FileSearchProgress progress() const { return m_progress; }

    // How often progress() is reported while a search runs.
    static constexpr int ProgressMs = 100;

signals:
    // A file that holds matches, as soon as it has been read. Files are read by several
    // threads, so they may come out of order: FileResult::order gives the walk's order.
    void fileFound(const FileResult &result);
    void progressed(const FileSearchProgress &progress);
    void finished(const FileSearchProgress &progress, bool stopped);

private:
    struct Run;
    void take(const std::shared_ptr<Run> &run);
    void end();
    void reportProgress();

    FileSearchRequest m_request;
    QString m_error;
    FileSearchProgress m_progress;
    std::shared_ptr<Run> m_run;
    QThreadPool m_pool;
    QTimer m_progressTimer;
};
