// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The document subsystem without the main window: the commands and their menus on a plain
// window holding the workspace's area, the document commands, and navigation switched as the
// main window switches it.
#include "documents/documentarea.h"
#include "documents/editcommands.h"
#include "fixturebase.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QMenuBar>

class WorkspaceFixture : public FixtureBase {
protected:
    void startUp() {
        prepare();
        m_context->settings.gsAppPath = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        m_host = new QWidget;
        auto *commands = new Commands(*m_ui, m_host);
        auto *workspace = new Workspace(m_host);
        m_documents = new Documents(*m_context, *workspace, *commands, m_host);
        m_editCommands = new EditCommands(*m_context, *workspace, *commands, m_host);
        QObject::connect(
            workspace, &Workspace::activeChanged, commands,
            [commands](frmEditor *active) { commands->SetNavigation(active != nullptr); });
        auto *bar = new QMenuBar;
        for (QMenu *menu : commands->menus())
            bar->addMenu(menu);
        auto *layout = new QVBoxLayout(m_host);
        layout->setMenuBar(bar);
        layout->addWidget(workspace->area());
        m_host->resize(1000, 700);
        m_host->show();
    }
    void tearDown() {
        delete m_host;
        m_host = nullptr;
        finish();
    }

    QWidget *root() const override { return m_host; }
    Documents &documents() const override { return *m_documents; }

    QWidget *m_host = nullptr;
    Documents *m_documents = nullptr;
    EditCommands *m_editCommands = nullptr;
};
