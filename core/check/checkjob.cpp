// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/checkjob.h"

#include <QPromise>
#include <QThreadPool>
#include <algorithm>
#include <memory>

namespace {
// Waited for when the program ends; by then every PageCheck has stopped its check.
struct CheckPool : QThreadPool {
    // Half the ideal thread count, never below one: two cores give one thread, eight give four.
    CheckPool() {
        setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2));
        setThreadPriority(QThread::LowPriority);
    }
};
Q_GLOBAL_STATIC(CheckPool, checkPool)
} // namespace

int PageCheckResult::errors() const {
    return int(std::count_if(problems.cbegin(), problems.cend(), [](const PageProblem &p) {
        return p.severity == PageProblem::Severity::Error;
    }));
}

int PageCheckResult::warnings() const {
    // Severity has only two values, so every problem that is not an error counts as a warning.
    return int(problems.size()) - errors();
}

PageCheck::PageCheck(QObject *parent) : QObject(parent) {
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &PageCheck::report);
}

PageCheck::~PageCheck() {
    cancel();
}

void PageCheck::start(const QString &text, const QString &folder, quint64 revision) {
    cancel();
    // The promise is shared with the pool's task, so it lives until that task ends even if this
    // PageCheck is deleted first.
    auto promise = std::make_shared<QPromise<PageCheckResult>>();
    promise->start();
    // Watching the new future disconnects the old one: its end is never reported.
    m_watcher.setFuture(promise->future());
    m_running = true;
    // text and folder are captured by value, so the task works on its own copies while the
    // editor's text changes.
    checkPool()->start([promise, text, folder, revision] {
        // Cancellation is checked before the check, inside it through stop, and again before the
        // result is added. A cancelled check therefore leaves no result.
        if (!promise->isCanceled()) {
            PageCheckResult result{
                revision, checkPage(text, folder, [&promise] { return promise->isCanceled(); })};
            if (!promise->isCanceled())
                promise->addResult(std::move(result));
        }
        // finish always runs, so the watcher's finished signal fires whether or not a result was
        // added.
        promise->finish();
    });
}

void PageCheck::cancel() {
    m_running = false;
    m_watcher.future().cancel();
}

bool PageCheck::isRunning() const {
    return m_running;
}

void PageCheck::report() {
    const QFuture<PageCheckResult> future = m_watcher.future();
    // A cancelled check, or one with no result, is dropped here. m_running is cleared by cancel,
    // so a check cancelled after its result was added is not reported either.
    if (!m_running || future.isCanceled() || future.resultCount() == 0)
        return;
    m_running = false;
    emit finished(future.result());
}
