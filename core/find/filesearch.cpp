// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/filesearch.h"

#include <QFileInfo>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {
int readerThreads() {
    return qMax(1, QThread::idealThreadCount());
}

// Files the walk may run ahead of the reading by. Listing folders is much quicker than
// reading files, so for a site of up to this many files the walk is through (and the number
// of files to read known) soon after the search starts; a tree of a million files is still
// not held in memory at once (a few megabytes of paths at most).
constexpr size_t QueueMax = 32768;
} // namespace

// One search: the walk feeds a queue of files, readers take from it. Everything they share is
// here, held by the threads and by the FileSearch while it is the running one; a search that
// was stopped lives on only until its threads have seen the stop.
struct FileSearch::Run {
    Run(const FileSearchRequest &request)
        : scanner(request.pattern, request.options, request.sizeLimit),
          masks(request.masks), walkOptions{request.subfolders, request.hiddenFolders},
          folder(request.folder) {}

    const FileScanner scanner;
    const FileMasks masks;
    const FolderWalkOptions walkOptions;
    const QString folder;
    std::atomic<bool> stop{false};

    std::mutex mutex;
    std::condition_variable wake; // a file queued, the walk done, room in the queue, stop
    std::deque<std::pair<int, QString>> queue;
    int readersLeft = 0;
    QList<FileResult> found; // not yet taken by the FileSearch
    FileSearchProgress progress;
    bool takePosted = false;
    bool ended = false;

    void halt() {
        stop = true;
        const std::lock_guard lock(mutex);
        wake.notify_all();
    }
};

FileSearch::FileSearch(QObject *parent) : QObject(parent) {
    m_pool.setMaxThreadCount(readerThreads() + 1); // and the walk
    m_progressTimer.setInterval(ProgressMs);
    connect(&m_progressTimer, &QTimer::timeout, this, &FileSearch::reportProgress);
}

FileSearch::~FileSearch() {
    if (m_run) {
        m_run->halt();
        m_run.reset();
    }
    m_pool.waitForDone();
}

bool FileSearch::start(const FileSearchRequest &request) {
    stop();
    const TextMatcher matcher(request.pattern, request.options);
    if (request.pattern.isEmpty())
        m_error = tr("There is no text to find.");
    else if (!matcher.isValid())
        m_error = matcher.errorString();
    else if (!QFileInfo(request.folder).isDir())
        m_error = tr("The folder %1 is not there.").arg(request.folder);
    else
        m_error.clear();
    if (!m_error.isEmpty())
        return false;

    m_request = request;
    m_progress = {};
    auto run = std::make_shared<Run>(request);
    m_run = run;
    const int readers = readerThreads();
    run->readersLeft = readers;

    // The results go back to this object through its event queue; the threads never outlive
    // it (the destructor waits for them), so the pointer stays good for them.
    const auto post = [this](const std::shared_ptr<Run> &r) {
        if (r->takePosted)
            return;
        r->takePosted = true;
        QMetaObject::invokeMethod(
            this, [this, r] { take(r); }, Qt::QueuedConnection);
    };

    m_pool.start([run] {
        walkFolder(run->folder, run->masks, run->walkOptions,
                   {[&](const QString &path) {
                        std::unique_lock lock(run->mutex);
                        run->wake.wait(lock,
                                       [&] { return run->stop || run->queue.size() < QueueMax; });
                        if (run->stop)
                            return false;
                        run->queue.emplace_back(run->progress.filesToRead++, path);
                        run->wake.notify_all();
                        return true;
                    },
                    [&](const QString &) {
                        const std::lock_guard lock(run->mutex);
                        ++run->progress.unreadableFolders;
                    },
                    [&] { return run->stop.load(); }});
        const std::lock_guard lock(run->mutex);
        run->progress.walkDone = true;
        run->wake.notify_all();
    });

    for (int i = 0; i < readers; ++i)
        m_pool.start([run, post] {
            QByteArray buffer;
            for (;;) {
                std::pair<int, QString> job;
                {
                    std::unique_lock lock(run->mutex);
                    run->wake.wait(lock, [&] {
                        return run->stop || !run->queue.empty() || run->progress.walkDone;
                    });
                    if (run->stop || run->queue.empty())
                        break;
                    job = std::move(run->queue.front());
                    run->queue.pop_front();
                    run->wake.notify_all(); // room for the walk
                }
                FileScanner::Scan scan = run->scanner.scan(job.second, run->stop, buffer);
                if (scan.outcome == FileScanner::Outcome::Stopped)
                    break;
                const std::lock_guard lock(run->mutex);
                FileSearchProgress &progress = run->progress;
                ++progress.filesRead;
                switch (scan.outcome) {
                case FileScanner::Outcome::Binary:
                    ++progress.binary;
                    break;
                case FileScanner::Outcome::TooLarge:
                    ++progress.tooLarge;
                    break;
                case FileScanner::Outcome::Unreadable:
                    ++progress.unreadable;
                    break;
                case FileScanner::Outcome::Searched:
                case FileScanner::Outcome::Stopped:
                    break;
                }
                if (!scan.result.matches.isEmpty()) {
                    ++progress.filesMatched;
                    progress.matches += scan.result.matches.size();
                    scan.result.order = job.first;
                    run->found << std::move(scan.result);
                    post(run);
                }
            }
            const std::lock_guard lock(run->mutex);
            if (--run->readersLeft == 0 && !run->stop) {
                run->ended = true;
                post(run);
            }
        });
    m_progressTimer.start();
    emit progressed(m_progress);
    return true;
}

void FileSearch::take(const std::shared_ptr<Run> &run) {
    if (run != m_run)
        return; // a search stopped since
    QList<FileResult> found;
    bool ended;
    {
        const std::lock_guard lock(run->mutex);
        found.swap(run->found);
        m_progress = run->progress;
        ended = run->ended;
        run->takePosted = false;
    }
    for (const FileResult &result : std::as_const(found)) {
        emit fileFound(result);
        if (run != m_run)
            return; // stopped by a receiver
    }
    if (ended)
        end();
}

void FileSearch::stop() {
    if (!m_run)
        return;
    const std::shared_ptr<Run> run = std::move(m_run);
    run->halt();
    QList<FileResult> found;
    {
        const std::lock_guard lock(run->mutex);
        found.swap(run->found);
        m_progress = run->progress;
    }
    m_progressTimer.stop();
    // Files read to the end before the stop are whole results: they are not lost.
    for (const FileResult &result : std::as_const(found))
        emit fileFound(result);
    emit finished(m_progress, true);
}

void FileSearch::end() {
    m_run.reset();
    m_progressTimer.stop();
    emit progressed(m_progress);
    emit finished(m_progress, false);
}

void FileSearch::reportProgress() {
    if (!m_run)
        return;
    FileSearchProgress now;
    {
        const std::lock_guard lock(m_run->mutex);
        now = m_run->progress;
    }
    if (now == m_progress)
        return;
    m_progress = now;
    emit progressed(m_progress);
}
