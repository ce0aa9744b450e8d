// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window as the program starts it, offscreen, with settings of its own: what the
// benchmarks that work through the document commands open their pages in. It is deleted
// before the context it was made with.
#include "app/frmmain.h"
#include "app/startup.h"
#include "core/shell/appcontext.h"
#include "documents/pageeditor.h"
#include "scriptedservices.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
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
} // namespace bench
