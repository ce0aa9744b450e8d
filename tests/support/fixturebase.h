// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fixtures of the window tests share: a scripted user, fresh settings, a context, a
// temporary folder for page files, and reading back what was shown and written.
#include "core/shell/appcontext.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"
#include "scriptedservices.h"
#include "shell/commands.h"
#include "testenv.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

class FixtureBase : public QObject {
protected:
    // Empty settings, a scripted user and a context; no window yet, so that a test can store
    // settings for start-up to read first.
    void prepare() {
        m_env.clear();
        m_cancelled.clear();
        m_ui = new ScriptedServices;
        m_context = new AppContext(*m_ui);
        m_dir = new QTemporaryDir;
    }
    // Checks that no question came that the test did not expect; the windows are gone.
    void finish() {
        const QStringList unexpected = m_ui->unexpected;
        delete m_dir;
        delete m_context;
        delete m_ui;
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    }

    virtual QWidget *root() const = 0;
    virtual Documents &documents() const = 0;
    Commands &commands() const { return *root()->findChild<Commands *>(); }
    Workspace &workspace() const { return documents().workspace(); }

    // A menu entry or menu by its name.
    QAction *action(const QString &name) const { return root()->findChild<QAction *>(name); }
    void trigger(const char *name) const { action(QLatin1String(name))->trigger(); }
    // A toolbar button by toolbar name (tooMain, tooTool(0) ... tooTool(5)) and key.
    QAction *button(const QString &toolbar, const QString &key) const {
        const auto *bar = root()->findChild<QToolBar *>(toolbar);
        if (bar)
            for (QAction *a : bar->actions())
                if (a->property("Key").toString() == key)
                    return a;
        return nullptr;
    }
    // File > New; where Quick Start follows it (the main window), the user closes it unused.
    frmEditor *fileNew() {
        if (m_quickStartFollowsNew)
            cancelNextDialog();
        trigger("mnuFNew");
        return documents().active();
    }
    // The next dialog shown is left with Esc; its name goes to m_cancelled.
    void cancelNextDialog() {
        m_ui->dialogs << [this](QDialog &dialog) {
            m_cancelled << dialog.objectName();
            dialog.reject();
            return dialog.result();
        };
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

    bool m_quickStartFollowsNew = false;
    QStringList m_cancelled;
    TestSettings m_env;
    ScriptedServices *m_ui = nullptr;
    AppContext *m_context = nullptr;
    QTemporaryDir *m_dir = nullptr;
};
