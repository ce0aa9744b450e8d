// SPDX-License-Identifier: GPL-3.0-or-later
// What checking pages as the user types costs the window: keystrokes in a 10 MB page with
// checking off, on (the page over the size limit, so waiting for Check Page) and on with the
// limit raised (each keystroke overtaking the check under way), and a 1 MB page with 2,000
// problems: from open to its problems shown, the longest time the window did not answer after
// the page was read in, and keystrokes among its marks (and with checking off). Run: ./dev bench
// Prints one line per measurement: the median of several runs, in milliseconds.
#include "benchutil.h"
#include "benchwindow.h"
#include "core/check/checkjob.h"
#include "core/shell/options.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "problems/documentcheck.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

namespace {

using bench::placeCaret;
using bench::writeFile;

// The median of runs keystrokes at the end and in the middle, with the processor time of this
// thread beside it.
void keystrokes(const QString &what, PageEditor *editor, int runs, const char *goal) {
    const int length = editor->document()->characterCount() - 1;
    const QTextBlock middle = editor->document()->findBlock(length / 2);
    for (const auto &[where, position] :
         {std::pair{"end", length}, std::pair{"middle", middle.position() + middle.length() - 1}}) {
        placeCaret(editor, position);
        const bench::Typed typed = bench::typeKeys(editor, runs);
        std::printf("%-56s %8.3f ms   (processor %.3f ms; goal %s)\n",
                    qPrintable(what + QStringLiteral(", keystroke at the ") + QLatin1String(where)),
                    typed.ms, typed.cpu, goal);
    }
}

void close(frmEditor *window) {
    window->IsDirty = false; // closed unsaved, no question
    window->close();
    QApplication::processEvents();
}

// A hand-written-looking page with a stray end tag every eighth line.
QString pageWithProblems(qsizetype bytes) {
    const QString line = QString::fromLatin1(bench::PageLine);
    const QString stray = QStringLiteral("<P>A paragraph with a stray end tag</I> in it.</P>\r\n");
    QString text =
        QStringLiteral("<HTML>\r\n<HEAD><TITLE>A long page</TITLE></HEAD>\r\n<BODY>\r\n");
    text.reserve(bytes + 200);
    for (int i = 0; text.size() < bytes; ++i)
        text += i % 8 == 7 ? stray : line;
    return text + QStringLiteral("</BODY>\r\n</HTML>\r\n");
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    bench::MainWindowRun run;
    Options &options = run.context.options;
    Documents &documents = run.window->documents();
    QTemporaryDir dir;

    const QString large = dir.filePath(QStringLiteral("page10m.html"));
    writeFile(large, bench::page(10 * 1024 * 1024));
    const struct {
        const char *what;
        bool on;
        int largestPageMb;
        const char *goal;
    } settings[] = {
        {"10 MB page, checking off", false, 5, "for comparison"},
        {"10 MB page, checking on (over the limit)", true, 5, "within 10 % of checking off"},
        {"10 MB page, checked while typing", true, 20, "within 10 % of checking off"},
    };
    for (const auto &s : settings) {
        options.setValue(CheckingOptions::OnKey, s.on);
        options.setValue(CheckingOptions::LargestPageKey, s.largestPageMb);
        frmEditor *window = documents.OpenFile(large);
        if (!window)
            qFatal("%s did not open", qPrintable(large));
        keystrokes(QLatin1String(s.what), window->txtEditor(), 40, s.goal);
        close(window);
    }
    options.setValue(CheckingOptions::LargestPageKey, 5);

    // Opened, and followed until its problems are shown.
    const QString problems = dir.filePath(QStringLiteral("problems1m.html"));
    writeFile(problems, pageWithProblems(1024 * 1024));
    options.setValue(CheckingOptions::OnKey, false);
    frmEditor *unchecked = documents.OpenFile(problems);
    keystrokes(QStringLiteral("1 MB page, checking off"), unchecked->txtEditor(), 40,
               "for comparison");
    close(unchecked);
    options.setValue(CheckingOptions::OnKey, true);
    // The window's part from the page read in to its problems shown (opening it is
    // bench_editor's): taking the text, and placing and marking what comes back.
    std::vector<double> shown, longest;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        frmEditor *window = documents.OpenFile(problems);
        QApplication::processEvents(); // shown and highlighted: opening's own part
        window->txtEditor()->viewport()->repaint();
        bench::Heartbeat heartbeat;
        heartbeat.start();
        DocumentCheck *check = DocumentCheck::of(window);
        while (check->status() != DocumentCheck::Status::Checked)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        shown.push_back(timer.nsecsElapsed() / 1e6);
        longest.push_back(heartbeat.stop());
        if (check->problems().size() < 1900)
            qFatal("the sample page has %d problems", int(check->problems().size()));
        if (run == 4) {
            keystrokes(QStringLiteral("1 MB page, its problems marked"), window->txtEditor(), 40,
                       "within 10 % of checking off");
            // What the window itself does for a check, in its own processor time: taking the
            // page's text, and placing and marking what comes back.
            PageEditor *editor = window->txtEditor();
            const QList<PageProblem> found = checkPage(editor->Text(), dir.path());
            bench::reportMedian(
                "1 MB page: its text taken for a check", 5, [] {},
                [&] {
                    volatile qsizetype n = editor->Text().size();
                    (void)n;
                },
                "well under 16 ms");
            bench::reportMedian(
                "1 MB page: its problems placed and marked", 5, [] {},
                [&] {
                    check->takeResult({check->revision(), found});
                    editor->viewport()->repaint();
                },
                "well under 16 ms");
            // The same window with its marks gone, for comparison.
            options.setValue(CheckingOptions::OnKey, false);
            keystrokes(QStringLiteral("1 MB page, checking turned off"), editor, 40,
                       "for comparison");
            options.setValue(CheckingOptions::OnKey, true);
        }
        close(window);
    }
    bench::report("1 MB page with about 2,000 problems, open to them shown", bench::median(shown),
                  "on a worker, never blocking");
    bench::report("longest unanswering time after it was read", bench::median(longest),
                  "under 100 ms");
    return 0;
}
