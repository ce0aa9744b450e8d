// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "problems/documentcheck.h"

#include <QObject>
#include <QPointer>

struct AppContext;
class Commands;
class DocumentStatus;
class frmEditor;
class ProblemsPanel;
class Workspace;

// Checking pages in the window: a DocumentCheck and its marks for every document window, the
// Problems panel, the status bar's count of errors and warnings, Tools > Check Page and
// F8 / Shift+F8 (the next and the previous problem), and the options they follow.
class ProblemCommands : public QObject {
    Q_OBJECT
public:
    ProblemCommands(AppContext &context, Workspace &workspace, Commands &commands,
                    DocumentStatus &status, QObject *parent = nullptr);

    // The dock, for the main window to place.
    ProblemsPanel *panel() const { return m_panel; }

    // Moves the caret of the active page to its next (or previous) problem from the caret, round
    // from the end to the start; false when the page has none.
    bool goToNext(bool forward);
    // Puts the caret of the active page at its problem number row of the list.
    void goTo(int row, bool toPage);

private:
    void follow(frmEditor *active);
    void showSummary();
    void optionsChanged(const QString &key);

    AppContext &m_context;
    Workspace &m_workspace;
    Commands &m_commands;
    DocumentStatus &m_status;
    ProblemsPanel *m_panel;
    CheckingOptions m_options;
    QPointer<DocumentCheck> m_active;
};
