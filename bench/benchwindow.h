// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window as the program starts it, offscreen, with settings of its own: what the
// benchmarks that work through the document commands open their pages in. It is deleted
// before the context it was made with.
#include "app/frmmain.h"
#include "app/startup.h"
#include "core/shell/appcontext.h"
#include "scriptedservices.h"
#include "testenv.h"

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
} // namespace bench
