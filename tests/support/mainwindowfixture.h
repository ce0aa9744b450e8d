#pragma once

// The real main window with the user scripted, fresh settings and a temporary folder for
// page files: what the tests of the windows start from.
#include "app/appcontext.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/txteditor.h"
#include "scriptedservices.h"
#include "testenv.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class MainWindowFixture : public QObject {
protected:
    // Empty settings, a scripted user and a context; the window is not made yet, so that a
    // test can store settings for start-up to read first.
    void prepare() {
        m_env.clear();
        m_ui = new ScriptedServices;
        m_context = new AppContext(*m_ui);
        m_dir = new QTemporaryDir;
    }
    MainWindow *start() {
        m_window = Main(*m_context);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false); // the test deletes it
        return m_window;
    }
    void startUp() {
        prepare();
        start();
    }

    // Checks that no question came that the test did not expect.
    void tearDown() {
        delete m_window;
        m_window = nullptr;
        const QStringList unexpected = m_ui->unexpected;
        delete m_dir;
        delete m_context;
        delete m_ui;
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    }

    Documents &documents() const { return m_window->documents(); }
    QAction *action(const QString &name) const { return m_window->action(name); }
    void trigger(const char *name) const { action(QLatin1String(name))->trigger(); }
    FrmEditor *fileNew() {
        trigger("mnuFNew");
        return documents().active();
    }

    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString write(const QString &name, const QByteArray &bytes) const {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path(name)));
        return path(name);
    }
    static QByteArray bytesOf(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    // The text of the last message box, and of the error report's information.
    QString lastMessage() const {
        return m_ui->shown.isEmpty() ? QString() : m_ui->shown.last().request.text;
    }
    // The path a recent-files entry shows (its caption escapes "&" as "&&").
    QString recentEntry(int i) const {
        QAction *entry = action(QStringLiteral("mnuFRecentFile(%1)").arg(i));
        return entry->isVisible() ? entry->text().replace(QStringLiteral("&&"), QStringLiteral("&"))
                                  : QString();
    }

    TestSettings m_env;
    ScriptedServices *m_ui = nullptr;
    AppContext *m_context = nullptr;
    MainWindow *m_window = nullptr;
    QTemporaryDir *m_dir = nullptr;
};
