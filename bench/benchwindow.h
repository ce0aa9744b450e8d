// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window as the program starts it, offscreen, with settings of its own: what the
// benchmarks that work through the document commands open their pages in. It is deleted
// before the context it was made with.
#include "app/frmmain.h"
#include "app/startup.h"
#include "benchutil.h"
#include "core/shell/appcontext.h"
#include "documents/pageeditor.h"
#include "scriptedservices.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QTextCursor>
#include <memory>

namespace bench {
struct MainWindowRun {
    MainWindowRun() : window(Main(context)) {
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        (void)QTest::qWaitForWindowExposed(window.get());
    }

    TestSettings settings;
    ScriptedServices ui;
    AppContext context{ui};
    std::unique_ptr<frmMain> window;
};

inline void writeFile(const QString &path, const QString &text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
}

// One character typed as the user types it, until the window has shown it.
inline double keystroke(PageEditor *editor) {
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(editor, &press);
    QApplication::sendEvent(editor, &release);
    QApplication::processEvents();
    editor->viewport()->repaint();
    return timer.nsecsElapsed() / 1e6;
}

// Puts the caret at position, in view, and lets the window show it.
inline void placeCaret(PageEditor *editor, int position) {
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(position);
    editor->setTextCursor(cursor);
    editor->centerCursor();
    QApplication::processEvents();
    editor->viewport()->repaint();
}

// runs keystrokes where the caret stands, after the window has settled: the median time of
// one and the median processor time of this thread for one.
struct Typed {
    double ms;
    double cpu;
};
inline Typed typeKeys(PageEditor *editor, int runs) {
    QTest::qWait(100);
    std::vector<double> times, cpu;
    for (int i = 0; i < runs; ++i) {
        const double before = threadCpuMs();
        times.push_back(keystroke(editor));
        cpu.push_back(threadCpuMs() - before);
    }
    return {median(times), median(cpu)};
}
} // namespace bench
