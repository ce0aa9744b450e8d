// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a page (HTML Tidy and the local files it names), as the worker thread does it while
// the user types: a 1 MB page of hand-written-looking lines with a picture every eighth line,
// and how soon a check of a 10 MB page stops when it is overtaken. Run: ./dev bench
// Prints one line per measurement: the median of several runs, elapsed and processor time.
#include "benchutil.h"
#include "core/check/pagecheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

using bench::reportMedian;

namespace {
QString pageWithPictures(qsizetype bytes) {
    const QString line = QString::fromLatin1(bench::PageLine);
    const QString picture = QStringLiteral("<P><IMG SRC=\"pics/a.gif\" ALT=\"A picture\"></P>\r\n");
    QString text =
        QStringLiteral("<HTML>\r\n<HEAD><TITLE>A long page</TITLE></HEAD>\r\n<BODY>\r\n");
    text.reserve(bytes + 200);
    for (int i = 0; text.size() < bytes; ++i)
        text += i % 8 == 7 ? picture : line;
    return text + QStringLiteral("</BODY>\r\n</HTML>\r\n");
}
} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("pics"));
    QFile(folder.filePath(QStringLiteral("pics/a.gif"))).open(QIODevice::WriteOnly);

    const QString text = pageWithPictures(1024 * 1024);
    if (!checkPage(text, folder.path()).isEmpty())
        qFatal("the sample page has problems");
    reportMedian(
        "check a 1 MB page", 5, [] {}, [&] { checkPage(text, folder.path()); },
        "on a worker, never blocking");

    // The worker is told to stop 100 ms into the check; what counts is how long it then takes
    // to return: a check overtaken by the user's typing holds up the next one that long.
    const QString large = pageWithPictures(10 * 1024 * 1024);
    std::vector<double> latencies;
    for (int run = 0; run < 5; ++run) {
        std::atomic_bool stop = false;
        std::thread worker([&] { checkPage(large, folder.path(), [&] { return stop.load(); }); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QElapsedTimer timer;
        timer.start();
        stop = true;
        worker.join();
        latencies.push_back(timer.nsecsElapsed() / 1e6);
    }
    bench::report("stop a 10 MB page's check under way", bench::median(latencies),
                  "well under 100 ms");
    return 0;
}
