// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/backgroundsearch.h"

#include <QMutex>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

// Ids must be appended in rising order, since indexOf finds them by binary search; the two lists
// always stay the same length.
void LineSnapshot::append(int id, QString text) {
    m_ids << id;
    m_texts << std::move(text);
}

// Binary search over the ids. An id the snapshot lacks gives -1, and then next, previous and text
// answer -1 or an empty string.
qsizetype LineSnapshot::indexOf(int line) const {
    const auto at = std::lower_bound(m_ids.cbegin(), m_ids.cend(), line);
    return at != m_ids.cend() && *at == line ? at - m_ids.cbegin() : -1;
}

int LineSnapshot::first() const {
    return m_ids.isEmpty() ? -1 : m_ids.first();
}

int LineSnapshot::last() const {
    return m_ids.isEmpty() ? -1 : m_ids.last();
}

int LineSnapshot::next(int line) const {
    const qsizetype i = indexOf(line);
    return i >= 0 && i + 1 < m_ids.size() ? m_ids[i + 1] : -1;
}

int LineSnapshot::previous(int line) const {
    const qsizetype i = indexOf(line);
    // i > 0 turns away both an unknown id (-1) and the first line, which has nothing before it.
    return i > 0 ? m_ids[i - 1] : -1;
}

QString LineSnapshot::text(int line) const {
    const qsizetype i = indexOf(line);
    return i >= 0 ? m_texts[i] : QString();
}

std::optional<SearchResult> runSearch(const SearchRequest &request, const SearchLines &lines,
                                      const SearchStop &stop) {
    // Once told to stop, a search stays stopped, however the question is asked.
    bool stopped = false;
    // An empty stop is never called, so a search given none always runs to its end.
    const SearchStop stopping = [&] {
        if (!stopped && stop && stop())
            stopped = true;
        return stopped;
    };
    const TextMatcher matcher(request.pattern, request.options);
    SearchResult result;
    switch (request.kind) {
    case SearchRequest::Forward:
        result.match = findForward(matcher, lines, request.line, request.column,
                                   request.skipEmptyAtColumn, true, stopping);
        break;
    case SearchRequest::Backward:
        result.match = findBackward(matcher, lines, request.line, request.column, true, stopping);
        break;
    case SearchRequest::Count:
        result.count = countMatches(matcher, lines, request.line, request.column, stopping);
        break;
    case SearchRequest::All:
        // An invalid pattern leaves all empty; that is still a result, not none.
        if (!matcher.isValid())
            break;
        // Goes from the last line back to the first, which gives all its order; stopping is asked
        // before each line.
        for (int line = lines.last(); line >= 0 && !stopping(); line = lines.previous(line)) {
            QList<LineMatch> matches = matcher.all(lines.text(line));
            if (!matches.isEmpty())
                result.all.append({line, std::move(matches)});
        }
        break;
    }
    // Asked once more at the end, so a stop that came during the last line still throws away the
    // whole answer, partial or not.
    if (stopping())
        return std::nullopt;
    return result;
}

namespace {
// Raised in start before the job is queued, and lowered when the worker ends, whether or not it
// handed an answer over.
std::atomic<int> g_underWay{0};

// Searches of their own: a slow one never waits behind other work of the program.
QThreadPool &searchPool() {
    static QThreadPool pool;
    return pool;
}
} // namespace

// Shared through shared_ptr by the owner and the worker, so it lives until both have let go.
// stopped and owner are how the owner tells the worker to stop and to answer nothing.
struct BackgroundSearch::Job {
    SearchRequest request;
    std::shared_ptr<const LineSnapshot> lines;
    std::atomic<bool> stopped{false};
    // Held while the answer is handed over, so that it never goes to an owner that has let
    // go of the search (or is gone).
    QMutex handOver;
    BackgroundSearch *owner = nullptr;
};

BackgroundSearch::BackgroundSearch(QObject *parent) : QObject(parent) {}

BackgroundSearch::~BackgroundSearch() {
    stop();
}

int BackgroundSearch::underWay() {
    return g_underWay.load();
}

void BackgroundSearch::start(const SearchRequest &request,
                             std::shared_ptr<const LineSnapshot> lines) {
    // Any earlier job loses its owner first, so at most one job has one at a time.
    stop();
    auto job = std::make_shared<Job>();
    job->request = request;
    job->lines = std::move(lines);
    job->owner = this;
    m_job = job;
    ++g_underWay;
    // The lambda holds job by value, which keeps request and lines alive after the owner resets
    // m_job.
    searchPool().start([job] {
        const std::optional<SearchResult> result =
            runSearch(job->request, *job->lines, [&job] { return job->stopped.load(); });
        {
            // Under this lock owner is either still set, because stop has not taken the lock yet,
            // or null; so no answer is queued once stop has returned.
            const QMutexLocker lock(&job->handOver);
            if (result && job->owner) {
                BackgroundSearch *owner = job->owner;
                QMetaObject::invokeMethod(
                    owner, [owner, job, answer = *result] { owner->deliver(job, answer); },
                    Qt::QueuedConnection);
            }
        }
        --g_underWay;
    });
}

void BackgroundSearch::stop() {
    if (!m_job)
        return;
    {
        // Taking the lock waits for a worker that is handing over its answer at this moment.
        const QMutexLocker lock(&m_job->handOver);
        m_job->stopped = true;
        m_job->owner = nullptr;
    }
    m_job.reset();
}

void BackgroundSearch::deliver(const std::shared_ptr<Job> &job, const SearchResult &result) {
    // An answer queued just before stop took the lock still arrives here; comparing with m_job
    // drops it, and also drops an older job's answer once a newer search is under way.
    if (job != m_job)
        return; // stopped since
    // Cleared before emitting, so running() is false in a finished handler and that handler may
    // start a new search.
    m_job.reset();
    emit finished(result);
}
