// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

struct AppContext;
class frmMain;
class Recovery;
class RecoveryStore;

// "tollivane.startup", off unless turned on (QT_LOGGING_RULES="tollivane.startup=true"): where
// start-up found the program's data, how many tags it read and each page it opened.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

// Start-up: the program's data folder and the screen size, the settings, the main window with its
// contents, the recent files and the background; the window is shown maximised.
frmMain *Main(AppContext &context);

// Keeps a copy of each changed page in store from now on, and offers the pages that ended runs
// left there. The store must outlive the window.
Recovery *startRecovery(AppContext &context, frmMain &window, RecoveryStore &store);
