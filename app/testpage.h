// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

struct AppContext;
class Commands;
class Documents;
class frmEditor;
class QPushButton;

// Tools > Test Page and the Test button: the active page, saved as needed, opened in the
// user's web browser.
class TestPage : public QObject {
    Q_OBJECT
public:
    TestPage(AppContext &context, Documents &documents, Commands &commands, QPushButton *cmdTest,
             QObject *parent = nullptr);

    // Saves the active page first when it changed (asking, unless saving is automatic), lets
    // the user choose a browser when none is known, and starts the browser on the page.
    void gTestPage();

private:
    // The file the browser is given: the page's own, or a copy of a never-saved page's text.
    QString pageFile(const frmEditor &page) const;
    // Asks for the browser when the settings name none that exists.
    void chooseBrowser();

    AppContext &m_context;
    Documents &m_documents;
    Commands &m_commands;
};
