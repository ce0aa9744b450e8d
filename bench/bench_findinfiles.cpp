// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of find in files against grep -r on the same folder, in the same run: 2,000 pages of
// 50 KB (100 MB) made in a temporary folder, searched for a word that a few pages hold and
// for one that many lines of every page hold. Run: ./dev bench
// Prints one line per measurement: the median of several runs, the file cache warm for both.
#include "benchutil.h"
#include "core/find/filesearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
constexpr int Pages = 2000;
constexpr qsizetype PageBytes = 50 * 1024;

const char *const Words[] = {
    "the",        "of",     "and",         "to",           "in",
    "is",         "you",    "that",        "it",           "he",
    "was",        "for",    "on",          "are",          "as",
    "with",       "his",    "they",        "at",           "be",
    "this",       "have",   "from",        "or",           "one",
    "had",        "by",     "words",       "but",          "not",
    "what",       "all",    "were",        "we",           "when",
    "your",       "can",    "said",        "there",        "use",
    "an",         "each",   "which",       "she",          "do",
    "how",        "their",  "if",          "will",         "up",
    "other",      "about",  "out",         "many",         "then",
    "them",       "these",  "so",          "some",         "her",
    "would",      "make",   "like",        "him",          "into",
    "time",       "has",    "look",        "two",          "more",
    "write",      "go",     "see",         "number",       "no",
    "way",        "could",  "people",      "my",           "than",
    "first",      "water",  "been",        "call",         "who",
    "oil",        "its",    "now",         "find",         "long",
    "down",       "day",    "did",         "get",          "come",
    "made",       "may",    "part",        "garden",       "village",
    "harbour",    "ferry",  "market",      "station",      "library",
    "museum",     "bridge", "mountain",    "river",        "valley",
    "coast",      "island", "caf\xC3\xA9", "na\xC3\xAFve", "\xE2\x80\x9Cquoted\xE2\x80\x9D",
    "r\xC3\xB4le"};

// A page of hand-written-looking markup: paragraphs of words from the list, a link or a bit
// of emphasis now and then, CR LF breaks; the word put in at a few places when asked.
QByteArray makePage(QRandomGenerator &random, const char *word, int times) {
    QByteArray page =
        "<!DOCTYPE html>\r\n<html>\r\n<head><title>A page</title></head>\r\n<body>\r\n";
    QList<qsizetype> places;
    while (page.size() < PageBytes - 100) {
        QByteArray line = "<p>";
        for (int n = 0; n < 10; ++n) {
            const char *w = Words[random.bounded(int(std::size(Words)))];
            switch (random.bounded(12)) {
            case 0:
                line += "<a href=\"page.html\">" + QByteArray(w) + "</a> ";
                break;
            case 1:
                line += "<b>" + QByteArray(w) + "</b> ";
                break;
            default:
                line += QByteArray(w) + ' ';
            }
        }
        page += line + "</p>\r\n";
        places << page.size();
    }
    for (int i = 0; i < times; ++i) {
        const qsizetype at = places[random.bounded(int(places.size()))] - 6; // before "</p>"
        page.insert(at, QByteArray(" ") + word);
    }
    return page + "</body>\r\n</html>\r\n";
}

// The search run to its end; the number of matches, and the longest time the event loop did
// not come round meanwhile.
qint64 search(FileSearch &engine, const QString &folder, const QString &word, bool matchCase,
              double *longestGap = nullptr) {
    FileSearchRequest request;
    request.folder = folder;
    request.pattern = word;
    request.options.matchCase = matchCase;
    QSignalSpy finished(&engine, &FileSearch::finished);
    bench::Heartbeat heartbeat;
    heartbeat.start();
    if (!engine.start(request) || !finished.wait(600000))
        qFatal("the search did not run");
    const double gap = heartbeat.stop();
    if (longestGap)
        *longestGap = gap;
    return engine.progress().matches;
}

// Processor time of the program's children that have ended, in milliseconds.
double childrenCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

qint64 grep(const QString &folder, const QString &word) {
    QProcess process;
    process.start(QStringLiteral("grep"),
                  {QStringLiteral("-r"), QStringLiteral("-c"), word, folder});
    if (!process.waitForFinished(600000))
        qFatal("grep did not run");
    qint64 lines = 0;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
        lines += line.mid(line.lastIndexOf(':') + 1).toLongLong();
    return lines;
}

void compare(const char *what, const QString &folder, const QString &word, bool matchCase) {
    FileSearch engine;
    qint64 found = 0, grepLines = 0;
    std::vector<double> engineMs, grepMs, cpuMs, grepCpuMs, gaps;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double grepCpu = childrenCpuMs();
        grepLines = grep(folder, word);
        grepMs.push_back(timer.nsecsElapsed() / 1e6);
        grepCpuMs.push_back(childrenCpuMs() - grepCpu);
        const double cpu = bench::processCpuMs();
        timer.restart();
        double gap = 0;
        found = search(engine, folder, word, matchCase, &gap);
        engineMs.push_back(timer.nsecsElapsed() / 1e6);
        cpuMs.push_back(bench::processCpuMs() - cpu);
        gaps.push_back(gap);
    }
    const double engineMedian = bench::median(engineMs);
    const double grepMedian = bench::median(grepMs);
    std::printf("%s: %lld matches (grep: %lld lines)\n", what, qlonglong(found),
                qlonglong(grepLines));
    bench::report("  grep -r -c (case as the pattern)", grepMedian, bench::median(grepCpuMs),
                  "the yardstick");
    bench::report("  find in files", engineMedian, bench::median(cpuMs), "at most 3 x grep -r");
    std::printf("%-48s %10.2f x    (processor %.2f x; goal at most 3 x)\n",
                "  find in files / grep -r", engineMedian / grepMedian,
                bench::median(cpuMs) / bench::median(grepCpuMs));
    bench::report("  longest time the window did not answer", bench::median(gaps),
                  "well under 100 ms");
}
} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QRandomGenerator random(24);
    for (int i = 0; i < Pages; ++i) {
        // "lighthouse" in one page of twenty, once to three times; in folders of 100 pages.
        const int times = i % 20 == 7 ? 1 + i % 3 : 0;
        const QString path = QStringLiteral("%1/part%2/page%3.html")
                                 .arg(dir.path())
                                 .arg(i / 100, 2, 10, QLatin1Char('0'))
                                 .arg(i, 4, 10, QLatin1Char('0'));
        QDir().mkpath(QFileInfo(path).path());
        const QByteArray page = makePage(random, "lighthouse", times);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size())
            qFatal("cannot write the pages");
    }
    std::printf("%d pages of %lld KB in %s, %d threads\n", Pages, qlonglong(PageBytes / 1024),
                qPrintable(dir.path()), QThread::idealThreadCount());
    grep(dir.path(), QStringLiteral("warm")); // the pages into the file cache

    compare("a word a few pages hold, any case", dir.path(), QStringLiteral("lighthouse"), false);
    compare("the same, match case", dir.path(), QStringLiteral("lighthouse"), true);
    compare("a word of many lines of every page, any case", dir.path(), QStringLiteral("village"),
            false);
    return 0;
}
