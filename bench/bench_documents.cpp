// Opening and saving a 10 MB page through the document commands, and the memory it takes.
// Run: ./dev bench. Times are the median of several runs, in milliseconds; memory is the
// peak resident size above the program with no document open, from the first run.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "benchutil.h"
#include "core/shell/appcontext.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/txteditor.h"
#include "scriptedservices.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
using bench::resetPeak;
using bench::statusKb;
const auto cpuMs = bench::threadCpuMs;

// A page of hand-written-looking lines with CR LF breaks, written a line at a time so that
// making it does not raise the peak that is measured afterwards.
qint64 writePage(const QString &path, qint64 bytes) {
    const QByteArray line("<P>Some text of a hand-written page, with a <B>tag</B> or two.</P>\r\n");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    qint64 written = 0;
    while (written < bytes)
        written += file.write(line);
    return written;
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char *what, double ms, double cpu, const char *goal) {
    std::printf("%-48s %10.3f ms   (processor %.0f ms; goal %s)\n", what, ms, cpu, goal);
}

void reportMemory(const char *what, long kb, qint64 fileBytes) {
    const double times = kb * 1024.0 / double(fileBytes);
    std::printf("%-48s %10.1f MB   (%.1f x the file; goal under 4 x)\n", what, kb / 1024.0, times);
}
} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    TestSettings settings;
    ScriptedServices ui;
    AppContext context(ui);
    MainWindow *window = Main(context);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    (void)QTest::qWaitForWindowExposed(window);
    Documents &documents = window->documents();

    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    const qint64 size = writePage(page, 10 * 1024 * 1024);
    QApplication::processEvents();

    std::vector<double> open, shown, save, openCpu, shownCpu, saveCpu;
    long openPeak = 0, savePeak = 0;
    constexpr int Runs = 5;
    for (int run = 0; run < Runs; ++run) {
        QApplication::processEvents();
        resetPeak();
        const long empty = statusKb("VmRSS:");

        QElapsedTimer timer;
        timer.start();
        double cpu = cpuMs();
        FrmEditor *doc = documents.OpenFile(page);
        open.push_back(timer.nsecsElapsed() / 1e6);
        openCpu.push_back(cpuMs() - cpu);
        QApplication::processEvents(); // laid out and painted: what the user waits for
        shown.push_back(timer.nsecsElapsed() / 1e6);
        shownCpu.push_back(cpuMs() - cpu);
        if (!doc || doc->txtEditor()->document()->characterCount() < size / 2)
            qFatal("the page did not open");
        if (run == 0)
            openPeak = statusKb("VmHWM:") - empty;

        doc->txtEditor()->setSelText(QStringLiteral("<!-- changed -->"));
        timer.restart();
        cpu = cpuMs();
        if (!documents.FileSave(doc))
            qFatal("the page was not saved");
        save.push_back(timer.nsecsElapsed() / 1e6);
        saveCpu.push_back(cpuMs() - cpu);
        if (run == 0)
            savePeak = statusKb("VmHWM:") - empty;

        doc->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        writePage(page, 10 * 1024 * 1024); // the same page again for the next run
    }

    report("OpenFile, 10 MB page", median(open), median(openCpu), "under 300 ms");
    report("OpenFile, 10 MB page, until painted", median(shown), median(shownCpu), "under 300 ms");
    report("FileSave, 10 MB page", median(save), median(saveCpu), "under 300 ms");
    reportMemory("memory while opening, above the empty program", openPeak, size);
    reportMemory("memory while opening and saving", savePeak, size);
    delete window;
    return 0;
}
