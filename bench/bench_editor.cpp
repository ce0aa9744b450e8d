// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the editor contract on a 10 MB page, of start-up, and of the source view (a page
// opened in the main window with highlighting and spell checking, keystrokes in it, the same
// keystrokes with spell checking off, and the processor time of the idle window).
// Run: ./dev bench
// Prints one line per measurement: the median of several runs, in milliseconds.
#include "benchutil.h"
#include "benchwindow.h"
#include "core/html/typingoptions.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "spell/spelling.h"
#include "spell/spellmarks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using bench::medianMs;
using bench::page;
using bench::report;

namespace {

using bench::placeCaret;
using bench::writeFile;

// The median of runs keystrokes, printed with the median processor time of this thread
// beside it: on a busy machine the time waited grows, the work done much less.
void keystrokes(const char *what, PageEditor *editor, int runs, const char *goal) {
    const bench::Typed typed = bench::typeKeys(editor, runs);
    std::printf("%-48s %10.3f ms   (processor %.3f ms; goal %s)\n", what, typed.ms, typed.cpu,
                goal);
}

// The processor time the program takes over 5 s left alone, in per cent of one core.
void idle(const char *what, const char *goal) {
    QTest::qWait(300);
    const double cpu = bench::processCpuMs();
    QTest::qWait(5000);
    std::printf("%-48s %10.2f %%    (goal %s)\n", what, (bench::processCpuMs() - cpu) / 5000 * 100,
                goal);
}

// Until the page's dictionary has been read (on a worker thread), so that keystrokes are
// checked as they will be once it is.
void waitForDictionary(PageEditor *editor) {
    SpellMarks *marks = SpellMarks::of(editor);
    const QString code = marks ? marks->dictionary() : QString();
    if (!code.isEmpty() && !QTest::qWaitFor([&] {
            return marks->spelling()->checker().loadedSpeller(code) != nullptr;
        }))
        qFatal("the dictionary %s was not read", qPrintable(code));
}

// Opens path in the main window with the source view on: to settled (shown, highlighted,
// ready for keys) with its processor time, the longest time the window did not answer
// meanwhile, the peak memory above the program before (only for the first page: a later one
// reuses what the first freed), keystrokes at the end and in the middle, and then the processor
// time of the window left alone for 5 s.
void openAndType(Documents &documents, Options &options, const QString &path, const char *name,
                 int keyRuns, const char *openGoal, const char *keyGoal, bool memory,
                 bool typingAids = false) {
    QApplication::processEvents();
    bench::resetPeak();
    const long before = bench::statusKb("VmRSS:");
    bench::Heartbeat heartbeat;
    heartbeat.start();
    QElapsedTimer timer;
    timer.start();
    const double cpu = bench::threadCpuMs();
    frmEditor *window = documents.OpenFile(path);
    if (!window)
        qFatal("%s did not open", qPrintable(path));
    PageEditor *editor = window->txtEditor();
    QApplication::processEvents();
    editor->viewport()->repaint();
    const double settled = timer.nsecsElapsed() / 1e6;
    const double settledCpu = bench::threadCpuMs() - cpu;
    const double longest = heartbeat.stop();
    const long peak = bench::statusKb("VmHWM:") - before;
    auto line = [name](const char *what) { return QByteArray(name) + ": " + what; };
    std::printf("%-48s %10.3f ms   (processor %.3f ms; goal %s)\n",
                line("open to settled").constData(), settled, settledCpu, openGoal);
    report(line("longest unanswering time while opening").constData(), longest, "under 100 ms");
    if (memory)
        std::printf("%-48s %10.1f MB   (goal under 80 MB)\n",
                    line("peak memory above the program").constData(), peak / 1024.0);

    waitForDictionary(editor);
    const int length = editor->document()->characterCount() - 1;
    placeCaret(editor, length);
    keystrokes(line("keystroke at the end").constData(), editor, keyRuns, keyGoal);
    const QTextBlock middle = editor->document()->findBlock(length / 2);
    placeCaret(editor,
               middle.blockNumber() > 0 ? middle.position() + middle.length() - 1 : length / 2);
    keystrokes(line("keystroke in the middle").constData(), editor, keyRuns, keyGoal);
    // The same with spell checking off: what checking adds.
    options.setValue(SpellCheckKey, false);
    keystrokes(line("keystroke in the middle, no spelling").constData(), editor, keyRuns,
               "none, for comparison");
    options.setValue(SpellCheckKey, true);
    if (typingAids) {
        // The same with every typing aid off: what they cost a key that opens nothing.
        TypingOptions off;
        off.autoClose = off.completion = off.autoIndent = false;
        off.write(options);
        keystrokes(line("keystroke in the middle, typing aids off").constData(), editor, keyRuns,
                   "for comparison");
        TypingOptions().write(options);
    }

    idle(line("idle processor time over 5 s").constData(), "none");
    window->IsDirty = false; // closed unsaved, no question
    window->close();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QElapsedTimer launch;
    launch.start();
    QApplication app(argc, argv);
    {
        bench::MainWindowRun run;
        report("launch to shown main window", launch.nsecsElapsed() / 1e6, "same range as before");
        idle("idle processor time over 5 s, no page open", "for comparison");
        Documents &documents = run.window->documents();
        QTemporaryDir dir;
        const QString multi = dir.filePath(QStringLiteral("page10m.html"));
        writeFile(multi, page(10 * 1024 * 1024));
        openAndType(documents, run.context.options, multi, "10 MB page", 40, "under 250 ms",
                    "under 2 ms", true, true);
        // A minified page: 5 MB on one line.
        const QString single = dir.filePath(QStringLiteral("line5m.html"));
        writeFile(single,
                  page(5 * 1024 * 1024).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
        openAndType(documents, run.context.options, single, "5 MB on one line", 3, "under 1 s",
                    "under 16 ms", false);
    }

    const QString text = page(10 * 1024 * 1024);
    PageEditor editor;
    editor.resize(800, 600);
    editor.show();
    (void)QTest::qWaitForWindowExposed(&editor);
    QElapsedTimer load;
    load.start();
    editor.setText(text);
    report("Text write, 10 MB", load.nsecsElapsed() / 1e6, "none");
    const int end = static_cast<int>(text.size());

    report("SelStart read at the end",
           medianMs(
               50, [&] { editor.setSelStart(end); },
               [&] {
                   volatile int s = editor.SelStart();
                   (void)s;
               }),
           "well under 1 ms");
    report("SelStart write in the middle",
           medianMs(
               50, [] {}, [&] { editor.setSelStart(end / 2); }),
           "well under 1 ms");
    report("SelText write at the end",
           medianMs(
               50, [&] { editor.setSelStart(end); },
               [&] { editor.setSelText(QStringLiteral("<B>x</B>")); }),
           "well under 1 ms");
    report("SelText write in the middle",
           medianMs(
               50, [&] { editor.setSelStart(end / 2); },
               [&] { editor.setSelText(QStringLiteral("<B>x</B>")); }),
           "well under 1 ms");
    report("Text read, 10 MB",
           medianMs(
               7, [] {},
               [&] {
                   volatile qsizetype n = editor.Text().size();
                   (void)n;
               }),
           "well under 100 ms");
    // The same keystrokes in the editor alone, without the source view: what it adds.
    placeCaret(&editor, editor.document()->characterCount() - 1);
    keystrokes("keystroke at the end, editor alone", &editor, 40, "none, for comparison");
    const QTextBlock middle = editor.document()->findBlockByNumber(editor.blockCount() / 2);
    placeCaret(&editor, middle.position() + middle.length() - 1);
    keystrokes("keystroke in the middle, editor alone", &editor, 40, "none, for comparison");
    return 0;
}
