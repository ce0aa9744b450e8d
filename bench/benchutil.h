// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmark programs share: timing a piece of work, printing a result line, and a
// page of hand-written-looking lines.
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <sys/resource.h>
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

// Processor time of this thread: what the work itself took, whatever else the machine runs.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The middle one of times.
inline double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline void report(const char *what, double ms, double cpu, const char *goal) {
    std::printf("%-48s %10.3f ms   (processor %.0f ms; goal %s)\n", what, ms, cpu, goal);
}

// The medians of runs timings of work, each after an untimed prepare: elapsed and processor
// time, in milliseconds.
inline void reportMedian(const char *what, int runs, const std::function<void()> &prepare,
                         const std::function<void()> &work, const char *goal) {
    std::vector<double> elapsed, processor;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        const double cpu = threadCpuMs();
        work();
        processor.push_back(threadCpuMs() - cpu);
        elapsed.push_back(timer.nsecsElapsed() / 1e6);
    }
    report(what, median(elapsed), median(processor), goal);
}

// Processor time of the whole program (every thread), in milliseconds.
inline double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// A field of /proc/self/status, in kB.
inline long statusKb(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Starts a new peak (VmHWM) from what is resident now.
inline void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The longest time the event loop did not come round: a precise 2 ms timer and the largest
// gap between two of its ticks.
class Heartbeat : public QObject {
public:
    Heartbeat() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_clock.start();
    }
    void start() {
        m_last = now();
        m_longest = 0;
        m_timer.start();
    }
    double stop() {
        tick();
        m_timer.stop();
        return m_longest;
    }

private:
    double now() const { return m_clock.nsecsElapsed() / 1e6; }
    void tick() {
        const double t = now();
        m_longest = std::max(m_longest, t - m_last);
        m_last = t;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0, m_longest = 0;
};

} // namespace bench
