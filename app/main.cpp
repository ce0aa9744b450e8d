// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmmain.h"
#include "app/qtservices.h"
#include "app/startup.h"
#include "app/translations.h"
#include "core/check/checkcommand.h"
#include "core/documents/pathhelpers.h"
#include "core/recovery/recoverystore.h"
#include "core/shell/appcontext.h"
#include "documents/documents.h"
#include "documents/session.h"

#include "core/shell/commandline.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTextStream>
#include <csignal>
#include <cstdio>

int main(int argc, char *argv[]) {
    // A save past the user's file size limit must fail and be reported, not end the program
    // with every unsaved page.
    std::signal(SIGXFSZ, SIG_IGN);
    // The toolkit is shown none of the arguments, so that no file name is taken for one of
    // its own options.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const CommandLine line = parseCommandLine(arguments);
    // Answered before any window exists, so it works without a display (a build server's
    // --check included).
    switch (line.action) {
    case CommandLine::Check: {
        QTextStream out(stdout), err(stderr);
        if (line.files.isEmpty()) {
            err << "tollivane: --check needs at least one page\n";
            return 2;
        }
        return runCheckCommand(line.files, out, err);
    }
    case CommandLine::Help:
    case CommandLine::Version: {
        const QString text = line.action == CommandLine::Help ? helpText() : versionText();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    case CommandLine::WrongUse:
        std::fputs(wrongUseText(line).toLocal8Bit().constData(), stderr);
        return 2; // as other command-line programs say they were used wrongly
    case CommandLine::Run:
        break;
    }
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tollivane"));
    QApplication::setApplicationName(QStringLiteral("Tollivane"));
    QApplication::setApplicationVersion(QStringLiteral("3.0"));
    // Desktops match the windows to the installed desktop entry (and its icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tollivane"));
    // Before any window or text is made: every text is translated when it is made.
    installTranslations(app);

    // Start-up makes the data folder the current one: relative names are read before.
    const QString startFolder = QDir::currentPath();
    QtServices services;
    AppContext context(services);
    // Changed pages are copied to the user's state folder every few seconds, so that a crash,
    // a kill or Abort in an error report loses little; a normal end removes the copies.
    RecoveryStore recoveryStore(RecoveryStore::defaultFolder(), RecoveryStore::stateFolder());
    recoveryStore.start();
    QPointer<frmMain> window = Main(context);
    if (!window)
        return 1;
    startRecovery(context, *window, recoveryStore);
    Session::reopen(window->documents(), context.options);
    for (const QString &file : line.files) {
        const QString path = absolutePathFrom(file, startFolder);
        if (window->documents().OpenFile(path))
            qCInfo(lcStartup).noquote() << "opened page" << path;
    }
    const int result = app.exec();
    delete window; // and with it whoever writes to the store
    recoveryStore.finish();
    return result;
}
