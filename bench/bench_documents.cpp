// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving a 10 MB page through the document commands, and the memory it takes.
// Run: ./dev bench. Times are the median of several runs, in milliseconds; memory is the
// peak resident size above the program with no document open, from the first run.
#include "benchutil.h"
#include "benchwindow.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"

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
using bench::median;
using bench::report;
using bench::resetPeak;
using bench::statusKb;
const auto cpuMs = bench::threadCpuMs;

enum class Kind { Uniform, Mixed, Utf16 };

// A page of hand-written-looking lines, written a line at a time so that making it does not
// raise the peak that is measured afterwards: CR LF breaks; or mixed breaks, every third line
// ending in LF and every seventh in a lone CR; or UTF-16 with its mark and CR LF breaks.
qint64 writePage(const QString &path, qint64 bytes, Kind kind) {
    const QString text(
        QStringLiteral("<P>Some text of a hand-written page, with a <B>tag</B> or two.</P>"));
    auto encode = [kind](const QString &line) {
        if (kind != Kind::Utf16)
            return line.toUtf8();
        return QByteArray(reinterpret_cast<const char *>(line.utf16()), line.size() * 2);
    };
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    qint64 written = kind == Kind::Utf16 ? file.write("\xFF\xFE", 2) : 0;
    const QByteArray crlf = encode(text + QStringLiteral("\r\n"));
    const QByteArray lf = encode(text + QStringLiteral("\n"));
    const QByteArray cr = encode(text + QStringLiteral("\r"));
    for (qint64 line = 0; written < bytes; ++line) {
        if (kind == Kind::Mixed && line % 7 == 6)
            written += file.write(cr);
        else if (kind == Kind::Mixed && line % 3 == 2)
            written += file.write(lf);
        else
            written += file.write(crlf);
    }
    return written;
}

void reportMemory(const char *what, long kb, qint64 fileBytes) {
    const double times = kb * 1024.0 / double(fileBytes);
    std::printf("%-48s %10.1f MB   (%.1f x the file; goal under 4 x)\n", what, kb / 1024.0, times);
}
// Opens, changes and saves the page five times: the medians of each, and the memory of the
// first run.
void measure(Documents &documents, const QString &page, Kind kind, const char *name) {
    const qint64 size = writePage(page, 10 * 1024 * 1024, kind);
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
        frmEditor *doc = documents.OpenFile(page);
        open.push_back(timer.nsecsElapsed() / 1e6);
        openCpu.push_back(cpuMs() - cpu);
        QApplication::processEvents(); // laid out and painted: what the user waits for
        shown.push_back(timer.nsecsElapsed() / 1e6);
        shownCpu.push_back(cpuMs() - cpu);
        if (!doc || doc->txtEditor()->document()->characterCount() < size / 4)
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
        writePage(page, 10 * 1024 * 1024, kind); // the same page again for the next run
    }

    auto line = [name](const char *what) { return QByteArray(what) + ", " + name; };
    report(line("OpenFile").constData(), median(open), median(openCpu), "under 300 ms");
    report(line("OpenFile until painted").constData(), median(shown), median(shownCpu),
           "under 300 ms");
    report(line("FileSave").constData(), median(save), median(saveCpu), "under 300 ms");
    reportMemory(line("memory opening").constData(), openPeak, size);
    reportMemory(line("memory opening and saving").constData(), savePeak, size);
}
} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    bench::MainWindowRun run;
    Documents &documents = run.window->documents();

    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    for (const auto &[kind, name] : {std::pair{Kind::Uniform, "10 MB page"},
                                     std::pair{Kind::Mixed, "10 MB page, mixed line ends"},
                                     std::pair{Kind::Utf16, "10 MB UTF-16 page"}})
        measure(documents, page, kind, name);
    return 0;
}
