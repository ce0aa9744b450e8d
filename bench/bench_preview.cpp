// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview: how soon it shows a keystroke on a 100 KB page once typing pauses, and what
// it costs typing in a 10 MB highlighted page while it is open. Run: ./dev bench
#include "benchutil.h"
#include "benchwindow.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "preview/previewengine.h"
#include "preview/previewpanel.h"
#include "shell/commands.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <memory>

namespace {

using bench::keystroke;
using bench::writeFile;

// The median of runs keystrokes in the middle of the page, with its processor time.
double keystrokes(const char *what, PageEditor *editor, int runs, const char *goal) {
    const QTextBlock middle = editor->document()->findBlockByNumber(editor->blockCount() / 2);
    bench::placeCaret(editor, middle.position() + middle.length() - 1);
    const bench::Typed typed = bench::typeKeys(editor, runs);
    std::printf("%-48s %10.3f ms   (processor %.3f ms; goal %s)\n", what, typed.ms, typed.cpu,
                goal);
    return typed.ms;
}

bool waitShown(QSignalSpy &spy, int ms = 60000) {
    return spy.count() > 0 || spy.wait(ms);
}

// Until Chromium has laid the page out (a script that reads its height answers only then) and
// had time to draw it.
void settle(PreviewPanel *panel) {
    auto answered = std::make_shared<bool>(false);
    panel->runScript(QStringLiteral("document.documentElement.getBoundingClientRect().height"),
                     [answered](const QVariant &) { *answered = true; });
    if (!QTest::qWaitFor([answered] { return *answered; }, 300000))
        qFatal("the preview did not lay the page out");
    QTest::qWait(2000);
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0); // every line, also before a fatal end
    bench::MainWindowRun run;
    run.window->resize(1400, 900);
    Documents &documents = run.window->documents();
    auto *panel = run.window->findChild<PreviewPanel *>(QStringLiteral("previewPanel"));
    QAction *toggle = run.window->commands().action("previewAction");
    QTemporaryDir dir;

    // A 100 KB page: a keystroke, then the time from the end of the pause to the page drawn.
    {
        const QString path = dir.filePath(QStringLiteral("page100k.html"));
        writeFile(path, bench::page(100 * 1024));
        frmEditor *window = documents.OpenFile(path);
        QSignalSpy shown(panel, &PreviewPanel::pageShown);
        toggle->setChecked(true);
        if (!waitShown(shown))
            qFatal("the preview showed nothing");
        PageEditor *editor = window->txtEditor();
        editor->moveCursor(QTextCursor::End);
        std::vector<double> times;
        for (int i = 0; i < 15; ++i) {
            shown.clear();
            QElapsedTimer timer;
            timer.start();
            keystroke(editor);
            if (!waitShown(shown))
                qFatal("the preview did not follow a keystroke");
            times.push_back(timer.nsecsElapsed() / 1e6 - PreviewPanel::PauseMs);
        }
        bench::report("100 KB page: keystroke drawn, after the pause", bench::median(times),
                      "under 300 ms");
        toggle->setChecked(false);
        window->IsDirty = false;
        window->close();
        QApplication::processEvents();
    }

    // A 10 MB page: keystrokes with the preview hidden, then open, both while Chromium lays the
    // page out and once it has; and the longest time the window does not answer while the
    // preview takes the page again after a pause.
    {
        const QString path = dir.filePath(QStringLiteral("page10m.html"));
        writeFile(path, bench::page(10 * 1024 * 1024));
        frmEditor *window = documents.OpenFile(path);
        PageEditor *editor = window->txtEditor();
        QApplication::processEvents();
        const double without =
            keystrokes("10 MB page: keystroke, preview hidden", editor, 40, "for comparison");
        QSignalSpy shown(panel, &PreviewPanel::pageShown);
        QElapsedTimer first;
        first.start();
        toggle->setChecked(true);
        if (!waitShown(shown, 300000))
            qFatal("the preview did not show the 10 MB page");
        bench::report("10 MB page: first shown in the preview", first.nsecsElapsed() / 1e6, "none");
        const double busy =
            keystrokes("10 MB page: keystroke, preview open, being laid out", editor, 40, "none");
        std::printf("%-48s %10.1f %%\n", "10 MB page: that / preview hidden", busy / without * 100);
        // The update those keystrokes asked for, then the page laid out and drawn.
        shown.clear();
        if (!waitShown(shown, 300000))
            qFatal("the preview did not follow the keystrokes");
        settle(panel);
        const double with = keystrokes("10 MB page: keystroke, preview open, page drawn", editor,
                                       40, "within 10 % of hidden");
        std::printf("%-48s %10.1f %%\n", "10 MB page: that / preview hidden", with / without * 100);
        // From the last of those keystrokes to the page drawn again.
        shown.clear();
        bench::Heartbeat heartbeat;
        heartbeat.start();
        QElapsedTimer update;
        update.start();
        const bool followed = waitShown(shown, 300000);
        const double longest = heartbeat.stop();
        if (followed)
            bench::report("10 MB page: keystroke drawn, after the pause",
                          update.nsecsElapsed() / 1e6 - PreviewPanel::PauseMs, "none");
        else
            std::printf("10 MB page: keystroke not drawn within 300 s\n");
        bench::report("10 MB page: longest unanswering time, one update", longest, "under 100 ms");
        window->IsDirty = false;
        window->close();
        QApplication::processEvents();
    }
    return 0;
}
