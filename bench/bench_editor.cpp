// Speed of the editor contract on a 10 MB page, and of start-up. Run: ./dev bench
// Prints one line per measurement: the median of several runs, in milliseconds.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "benchutil.h"
#include "core/shell/appcontext.h"
#include "documents/txteditor.h"
#include "scriptedservices.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

using bench::medianMs;
using bench::page;
using bench::report;

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QElapsedTimer launch;
    launch.start();
    QApplication app(argc, argv);
    TestSettings settings;
    {
        ScriptedServices ui;
        AppContext context(ui);
        MainWindow *window = Main(context);
        (void)QTest::qWaitForWindowExposed(window);
        report("launch to shown main window", launch.nsecsElapsed() / 1e6, "same range as before");
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete window;
    }

    const QString text = page(10 * 1024 * 1024);
    TxtEditor editor;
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
    return 0;
}
