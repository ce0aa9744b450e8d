#pragma once

// What the benchmark programs share: timing a piece of work, printing a result line, and a
// page of hand-written-looking lines.
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

// One line of a sample page, with its CR LF break.
inline const char *const PageLine =
    "<P>Some text of a hand-written page, with a <B>tag</B> or two.</P>\r\n";

// The median of runs timings of work, each after an untimed prepare, in milliseconds.
inline double medianMs(int runs, const std::function<void()> &prepare,
                       const std::function<void()> &work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline void report(const char *what, double ms, const char *goal) {
    std::printf("%-48s %10.3f ms   (goal %s)\n", what, ms, goal);
}

// A page of at least bytes characters.
inline QString page(qsizetype bytes) {
    const QString line = QString::fromLatin1(PageLine);
    QString text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes)
        text += line;
    return text;
}

} // namespace bench
