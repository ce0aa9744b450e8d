// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/frmmain.h"
#include "core/shell/appcontext.h"
#include "core/shell/datafolder.h"
#include "core/shell/procedure.h"
#include "core/shell/twips.h"
#include "core/tags/script.h"
#include "dialogs/recoverdialog.h"
#include "documents/documentarea.h"
#include "documents/documents.h"
#include "documents/recovery.h"
#include "documents/workspace.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

Q_LOGGING_CATEGORY(lcStartup, "tollivane.startup", QtWarningMsg)

frmMain *Main(AppContext &context) {
    return runProcedure<frmMain *>(
        context.services, QStringLiteral("Main"), nullptr, [&](Procedure &p) {
            SettingsRecord &s = context.settings;
            // The data are found where the tag file is: beside the program in a build or a
            // portable copy, else in the installed data folder.
            p.step([&] {
                s.gsAppPath = findDataFolder(programDataFolders(), [](const QString &folder) {
                    return QFileInfo(clsScript::fileName(folder)).isFile();
                });
                qCInfo(lcStartup).noquote() << "data folder" << s.gsAppPath;
            });
            p.step([&] {
                const QScreen *screen = QGuiApplication::primaryScreen();
                const double dpi = screen->logicalDotsPerInchX();
                s.glScreenWidth = Twips::fromPixels(screen->size().width(), dpi);
                s.glScreenHeight = Twips::fromPixels(screen->size().height(), dpi);
            });
            p.step([&] {
                context.settingsFile.check();
                QSettings store;
                GetRegistry(context.services, store, s, context.recent);
            });
            auto *window = new frmMain(context);
            window->setAttribute(Qt::WA_DeleteOnClose);
            p.step([&] { window->documents().showRecentFiles(); });
            p.step([&] { window->workspace().area()->SetPreference(context); });
            window->showMaximized();
            return window;
        });
}

Recovery *startRecovery(AppContext &context, frmMain &window, RecoveryStore &store) {
    auto *recovery = new Recovery(window.documents(), store, context.services, &window.documents());
    // Said in the status bar for as long as the program runs (and once in a message).
    QObject::connect(recovery, &Recovery::unavailable, &window,
                     [bar = window.statusBar()](const QString &text) {
                         auto *label = new QLabel(text);
                         label->setObjectName(QStringLiteral("recoveryStatusLabel"));
                         label->setToolTip(text);
                         bar->addWidget(label, 1);
                     });
    // Abort in an error report ends the program at once, often because something went wrong
    // that the user did not cause (a full disk while saving): the changed pages are kept, the
    // latest edits too, and offered at the next start.
    context.services.setAtAbort([recovery = QPointer<Recovery>(recovery)] {
        if (recovery)
            recovery->writeChanged();
    });
    const std::vector<RecoveredPage> pages = recovery->leftovers();
    if (!pages.empty())
        qCInfo(lcStartup).noquote() << "recovered pages offered:" << pages.size();
    offerRecovery(context, *recovery, pages, &window);
    return recovery;
}
