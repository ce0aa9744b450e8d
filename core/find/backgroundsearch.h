// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/find/textsearch.h"

#include <QList>
#include <QObject>
#include <memory>
#include <optional>
#include <utility>

// A page's lines as they stood when a search was asked for, held apart from the editor so
// that the search can run on another thread. Each line keeps the id the page gave it.
class LineSnapshot : public SearchLines {
public:
    void append(int id, QString text);
    int first() const override;
    int last() const override;
    int next(int line) const override;
    int previous(int line) const override;
    QString text(int line) const override;

private:
    qsizetype indexOf(int line) const;

    QList<int> m_ids; // ascending
    QStringList m_texts;
};

// One search of a page: the next or the previous match from a place (as findForward and
// findBackward, going on from the other end), the matches counted (countMatches), or every
// match of every line (to replace them all).
struct SearchRequest {
    enum Kind { Forward, Backward, Count, All };
    Kind kind = Forward;
    QString pattern;
    FindOptions options;
    int line = 0;
    qsizetype column = 0;
    bool skipEmptyAtColumn = false;
};

struct SearchResult {
    PageMatch match;  // Forward, Backward
    MatchCount count; // Count
    // All: the lines that hold matches, from the last line of the page to the first, each
    // with its matches in order.
    QList<std::pair<int, QList<LineMatch>>> all;
};

// Runs request over lines here, asking stop before each line; none when it was stopped.
std::optional<SearchResult> runSearch(const SearchRequest &request, const SearchLines &lines,
                                      const SearchStop &stop = {});

// Runs searches on a worker thread, so that one that takes long (a regular expression that
// tries its ways for seconds on every line) never keeps the window waiting. One at a time: a
// new one stops the one under way, and so does stop(); a stopped search answers nothing. The
// answer comes back on this object's thread through finished().
class BackgroundSearch : public QObject {
    Q_OBJECT
public:
    explicit BackgroundSearch(QObject *parent = nullptr);
    ~BackgroundSearch() override;

    void start(const SearchRequest &request, std::shared_ptr<const LineSnapshot> lines);
    void stop();
    bool running() const { return m_job != nullptr; }

    // The searches still working on a worker thread, stopped ones included until they have
    // noticed (which they do before the next line).
    static int underWay();

signals:
    void finished(const SearchResult &result);

private:
    struct Job;
    void deliver(const std::shared_ptr<Job> &job, const SearchResult &result);

    std::shared_ptr<Job> m_job;
};
