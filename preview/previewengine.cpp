// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/previewengine.h"

#include "preview/webpreview.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <cerrno>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef TOLLIVANE_PLUGIN_RELATIVE_DIR
#error "TOLLIVANE_PLUGIN_RELATIVE_DIR names the plugin folder relative to the program's"
#endif
#ifndef TOLLIVANE_INSTALLED_PLUGIN_DIR
#error "TOLLIVANE_INSTALLED_PLUGIN_DIR names the plugin folder of the install prefix"
#endif

Q_LOGGING_CATEGORY(lcPreview, "tollivane.preview", QtWarningMsg)

// Qt's own, public in its ABI but declared in a private header.
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

const char PluginFile[] = "tollivane_webpreview.so";

bool sandboxTurnedOff() {
    return qEnvironmentVariableIntValue("QTWEBENGINE_DISABLE_SANDBOX") != 0 ||
           qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(u"--no-sandbox");
}

// Chromium's sandbox puts each page's process in new user, process and network namespaces;
// a child tries the same and reports.
bool userNamespacesWork() {
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
        _exit(unshare(CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNET) == 0 ? 0 : 1);
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

QString readyChromium() {
    static const QString why = [] {
        // Qt WebEngine draws with OpenGL contexts shared with one of the application's, and
        // ends the program without it. Qt makes that context with the application when asked
        // before it (Qt::AA_ShareOpenGLContexts), at every start, preview or not: 0.6 s with
        // Mesa's software OpenGL. It is made here instead, when the preview first starts, before
        // anything draws with OpenGL; where it cannot be made, Chromium draws in software.
        if (!qt_gl_global_share_context()) {
            auto *context = new QOpenGLContext(QCoreApplication::instance());
            context->setFormat(QSurfaceFormat::defaultFormat());
            if (!context->create())
                qCInfo(lcPreview) << "no OpenGL: Chromium draws in software";
            qt_gl_set_global_share_context(context);
            QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        }
        if (sandboxTurnedOff())
            return QString();
        if (geteuid() == 0) {
            // Root's processes are not confined by a sandbox that runs them as root anyway.
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
            qCInfo(lcPreview) << "running as root: Chromium's sandbox is off";
            return QString();
        }
        if (!userNamespacesWork())
            return QCoreApplication::translate(
                "PreviewEngine",
                "Its browser engine needs a sandbox that this system refuses (no user "
                "namespaces for ordinary users). Start Tollivane with "
                "QTWEBENGINE_DISABLE_SANDBOX=1 to preview pages without the sandbox.");
        return QString();
    }();
    return why;
}

QStringList webPreviewFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    QStringList folders{program, program + QStringLiteral("/" TOLLIVANE_PLUGIN_RELATIVE_DIR),
                        QStringLiteral(TOLLIVANE_INSTALLED_PLUGIN_DIR)};
    for (QString &folder : folders)
        folder = QDir::cleanPath(folder);
    folders.removeDuplicates();
    return folders;
}

WebPreviewFactory *loadWebPreview(QString *why) {
    QString file;
    for (const QString &folder : webPreviewFolders()) {
        const QString candidate = folder + QLatin1Char('/') + QLatin1String(PluginFile);
        if (QFileInfo(candidate).isFile()) {
            file = candidate;
            break;
        }
    }
    if (file.isEmpty()) {
        *why = QCoreApplication::translate("PreviewEngine",
                                           "Its drawing part (%1) is not installed; looked in %2.")
                   .arg(QLatin1String(PluginFile), webPreviewFolders().join(QStringLiteral(", ")));
        return nullptr;
    }
    // Kept loaded to the end: Qt WebEngine cannot be started twice in one run.
    QPluginLoader loader(file);
    auto *factory = qobject_cast<WebPreviewFactory *>(loader.instance());
    if (!factory) {
        *why = QCoreApplication::translate("PreviewEngine",
                                           "Its drawing part %1 could not be loaded: %2")
                   .arg(file, loader.errorString());
        return nullptr;
    }
    qCInfo(lcPreview).noquote() << "drawing part loaded from" << file;
    return factory;
}
