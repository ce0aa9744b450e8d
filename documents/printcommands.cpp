// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/printcommands.h"

#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "documents/documentarea.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/pageprint.h"
#include "documents/workspace.h"
#include "shell/commands.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

// Connects the menu's Print and Print Preview actions. The context and workspace are held by
// reference and must outlive this object.
PrintCommands::PrintCommands(AppContext &context, Workspace &workspace, Commands &commands,
                             QObject *parent)
    : QObject(parent), m_context(context), m_workspace(workspace) {
    setObjectName(QStringLiteral("printCommands"));
    connect(commands.action("printAction"), &QAction::triggered, this, &PrintCommands::print);
    connect(commands.action("printPreviewAction"), &QAction::triggered, this,
            &PrintCommands::preview);
}

void PrintCommands::print() {
    // Without an active page there is nothing to print, and no dialog is shown.
    frmEditor *window = m_workspace.active();
    if (!window)
        return;
    // The dialog and the printing run inside a procedure named PrintPage. A cancelled dialog
    // returns before any step, so nothing is printed.
    runProcedure(m_context.services, QStringLiteral("PrintPage"), [&](Procedure &p) {
        // At high resolution the device units are printer dots, and PagePrint lays the page out in
        // them.
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(window->caption());
        QPrintDialog dialog(&printer, m_workspace.area()->window());
        dialog.setObjectName(QStringLiteral("printDialog"));
        if (m_context.services.runDialog(dialog) != QDialog::Accepted)
            return;
        p.step([&] { PagePrint::print(*window->txtEditor(), window->caption(), printer); });
    });
}

void PrintCommands::preview() {
    frmEditor *window = m_workspace.active();
    if (!window)
        return;
    // The printer lives on the stack only while the preview dialog runs.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(window->caption());
    QPrintPreviewDialog dialog(&printer, m_workspace.area()->window());
    dialog.setObjectName(QStringLiteral("printPreviewDialog"));
    // Each paint request lays out and prints the whole page again on the target the dialog passes
    // in.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [window](QPrinter *target) {
        PagePrint::print(*window->txtEditor(), window->caption(), *target);
    });
    m_context.services.runDialog(dialog);
}
