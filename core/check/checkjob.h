// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/pagecheck.h"

#include <QFutureWatcher>
#include <QObject>

// A page's problems as they were when its text was taken, and which text that was.
struct PageCheckResult {
    quint64 revision = 0; // as given to PageCheck::start
    QList<PageProblem> problems;

    int errors() const;
    int warnings() const;
};

// Checks one page's text on a worker thread, never on the caller's. Made, started and deleted
// on one thread (the window's); finished is emitted there.
//
// Only the newest check asked for is reported: start while a check runs stops the running one
// early (Tidy is told its input has ended) and it is never reported. Checks run on a pool of
// their own at low priority, one at a time on a machine with two cores, so that a page checked
// while the user types takes no processor from the window.
class PageCheck : public QObject {
    Q_OBJECT
public:
    explicit PageCheck(QObject *parent = nullptr);
    ~PageCheck() override; // stops a running check; it is not reported

    // Checks text as checkPage does (folder empty for a page never saved). revision comes back
    // in the result, for the caller to drop one whose page has changed since.
    void start(const QString &text, const QString &folder, quint64 revision);
    // Stops the running check; nothing is reported until the next start.
    void cancel();
    // A check was started and has not been reported or cancelled.
    bool isRunning() const;

signals:
    void finished(const PageCheckResult &result);

private:
    void report();

    QFutureWatcher<PageCheckResult> m_watcher;
    bool m_running = false;
};
