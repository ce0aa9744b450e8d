// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/pagedialogs.h"

#include "core/shell/appcontext.h"
#include "core/shell/services.h"
#include "dialogs/frmimagesource.h"
#include "dialogs/frmlink.h"
#include "dialogs/frmpreference.h"
#include "dialogs/frmquickstart.h"
#include "documents/documentarea.h"
#include "documents/workspace.h"
#include "shell/commands.h"

#include <QAction>

// Only Preferences is connected here; the other dialogs are opened through the public slots.
PageDialogs::PageDialogs(AppContext &context, Workspace &workspace, Commands &commands,
                         QObject *parent)
    : QObject(parent), m_context(context), m_workspace(workspace) {
    setObjectName(QStringLiteral("pageDialogs"));
    connect(commands.action("mnuTPreference"), &QAction::triggered, this,
            &PageDialogs::preferences);
}

// Dialog must be constructible from the context, the workspace and a parent widget. It lives on
// the stack, so it is destroyed as soon as runDialog returns.
template <typename Dialog> void PageDialogs::run() {
    // Over the window that holds the documents, whatever has the focus.
    Dialog dialog(m_context, m_workspace, m_workspace.area()->window());
    m_context.services.runDialog(dialog);
}

void PageDialogs::quickStart() {
    run<frmQuickStart>();
}

void PageDialogs::link() {
    run<frmLink>();
}

void PageDialogs::imageSource() {
    run<frmImageSource>();
}

void PageDialogs::preferences() {
    // Preferences also receives the added pages, so the pages subsystems registered appear after
    // its own.
    frmPreference dialog(m_context, m_workspace, m_workspace.area()->window(), &m_preferencePages);
    m_context.services.runDialog(dialog);
}
