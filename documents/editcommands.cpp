// SPDX-License-Identifier: GPL-3.0-or-later
// Cut, Copy, Paste and Delete on the focused editing control of the active document; Undo,
// Redo and Find in its editor.
#include "documents/editcommands.h"
#include "core/documents/editbox.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "documents/editormenu.h"
#include "documents/findbar.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"
#include "shell/commands.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace {
// The selection as it goes onto the clipboard: lines end in LF, as every other program here
// puts them there (and as the editor's own copy keys do).
QString selectedText(QWidget *control) {
    // An EditBox selection may end its lines in CR LF. Each such pair becomes LF, so "a\r\nb" goes
    // onto the clipboard as "a\nb".
    if (auto *box = dynamic_cast<EditBox *>(control))
        return box->SelText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->selectedText();
    // QTextCursor::selectedText separates lines with U+2029, the paragraph separator, and each of
    // them becomes LF.
    if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        return plain->textCursor().selectedText().replace(QChar::ParagraphSeparator,
                                                          QLatin1Char('\n'));
    // Any other control gives empty text, so Copy of such a control puts an empty string on the
    // clipboard.
    return {};
}

bool readOnly(QWidget *control) {
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->isReadOnly();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        return plain->isReadOnly();
    // A control other than a QLineEdit or a QPlainTextEdit counts as read-only, so
    // replaceSelection leaves it alone.
    return true;
}

// Replaces the selection, or inserts at the caret; the caret ends after the new text.
void replaceSelection(QWidget *control, const QString &text) {
    // On a read-only control, Paste, Delete and the removing half of Cut do nothing.
    if (readOnly(control))
        return;
    if (auto *box = dynamic_cast<EditBox *>(control))
        box->setSelText(text);
    else if (auto *line = qobject_cast<QLineEdit *>(control))
        line->insert(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        plain->insertPlainText(text);
}
} // namespace

EditCommands::EditCommands(AppContext &context, Workspace &workspace, Commands &commands,
                           QObject *parent)
    : QObject(parent), m_context(context), m_workspace(workspace), m_commands(commands) {
    setObjectName(QStringLiteral("editCommands"));
    connect(commands.action("mnuECut"), &QAction::triggered, this, &EditCommands::EditCut);
    connect(commands.action("mnuECopy"), &QAction::triggered, this, &EditCommands::EditCopy);
    connect(commands.action("mnuEPaste"), &QAction::triggered, this, &EditCommands::EditPaste);
    connect(commands.action("mnuEDelete"), &QAction::triggered, this, &EditCommands::EditClear);
    connect(commands.action("undoAction"), &QAction::triggered, this, &EditCommands::EditUndo);
    connect(commands.action("redoAction"), &QAction::triggered, this, &EditCommands::EditRedo);
    connect(commands.action("mnuEFind"), &QAction::triggered, this, [this] { EditFind(false); });
    connect(commands.action("replaceAction"), &QAction::triggered, this,
            [this] { EditFind(true); });
    connect(&workspace, &Workspace::activeChanged, this, &EditCommands::followUndo);
    // The add-on gives each window it is run for a find bar (which EditFind later looks up among
    // the window's children) and a right-click menu.
    workspace.addEditorAddOn([this](frmEditor &window) {
        window.addBar(new FindBar(window.txtEditor()));
        PageEditor *editor = window.txtEditor();
        connect(editor, &PageEditor::rightClicked, this, [this, editor](const QPoint &at) {
            // Each right-click builds a fresh menu: the add-on sections for the clicked place come
            // first, then the Edit menu's own actions. EditorMenu::build makes the menu delete
            // itself once closed.
            EditorMenu::of(editor).build(at, m_commands.menu("mnuEdit")->actions())->popup(at);
        });
    });
}

QWidget *EditCommands::editTarget() const {
    frmEditor *window = m_workspace.active();
    if (!window)
        return nullptr;
    // An editable combo box stands in for its line edit. A non-editable combo, like any control
    // that is not a text field, gives no target.
    QWidget *focus = window->focusWidget();
    if (auto *combo = qobject_cast<QComboBox *>(focus))
        focus = combo->isEditable() ? combo->lineEdit() : nullptr;
    if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QPlainTextEdit *>(focus))
        return focus;
    return nullptr;
}

void EditCommands::EditCut() {
    runProcedure(
        m_context.services, QStringLiteral("EditCut"),
        [&](Procedure &p) {
            QWidget *control = editTarget();
            // Cut checks for read-only before copying, so it does nothing at all on a read-only
            // control, whereas Copy still works there.
            if (!control || readOnly(control))
                return;
            // The text goes to the clipboard before it is removed, so it is taken while the
            // selection still exists.
            p.step([&] { m_context.services.setClipboardText(selectedText(control)); });
            p.step([&] { replaceSelection(control, QString()); });
        },
        Report::LocalBox);
}

void EditCommands::EditCopy() {
    runProcedure(
        m_context.services, QStringLiteral("EditCopy"),
        [&](Procedure &p) {
            if (QWidget *control = editTarget())
                p.step([&] { m_context.services.setClipboardText(selectedText(control)); });
        },
        Report::LocalBox);
}

void EditCommands::EditPaste() {
    runProcedure(
        m_context.services, QStringLiteral("EditPaste"),
        [&](Procedure &p) {
            if (QWidget *control = editTarget())
                p.step([&] { replaceSelection(control, m_context.services.clipboardText()); });
        },
        Report::LocalBox);
}

void EditCommands::EditClear() {
    runProcedure(m_context.services, QStringLiteral("EditClear"), [&](Procedure &p) {
        if (QWidget *control = editTarget())
            p.step([&] { replaceSelection(control, QString()); });
    });
}

void EditCommands::EditUndo() {
    runProcedure(m_context.services, QStringLiteral("EditUndo"), [&](Procedure &p) {
        // Undo and Redo act on the page's editor whatever has the focus, unlike Cut, Copy, Paste
        // and Delete, which follow the focused control.
        if (frmEditor *window = m_workspace.active())
            p.step([&] { window->txtEditor()->undo(); });
    });
}

void EditCommands::EditRedo() {
    runProcedure(m_context.services, QStringLiteral("EditRedo"), [&](Procedure &p) {
        if (frmEditor *window = m_workspace.active())
            p.step([&] { window->txtEditor()->redo(); });
    });
}

void EditCommands::followUndo(frmEditor *active) {
    // The previous editor's connections are dropped first. Without this, a page that is no longer
    // active could still switch Undo and Redo on or off.
    for (const QMetaObject::Connection &connection : std::as_const(m_undoFollowed))
        disconnect(connection);
    m_undoFollowed.clear();
    const PageEditor *editor = active ? active->txtEditor() : nullptr;
    QAction *undo = m_commands.action("undoAction");
    QAction *redo = m_commands.action("redoAction");
    // Both entries start from the document's current state, because undoAvailable and
    // redoAvailable fire only on later changes.
    undo->setEnabled(editor && editor->document()->isUndoAvailable());
    redo->setEnabled(editor && editor->document()->isRedoAvailable());
    if (!editor)
        return;
    m_undoFollowed << connect(editor, &QPlainTextEdit::undoAvailable, undo, &QAction::setEnabled)
                   << connect(editor, &QPlainTextEdit::redoAvailable, redo, &QAction::setEnabled);
}

void EditCommands::EditFind(bool withReplace) {
    // Nothing happens when there is no active window or the window has no find bar.
    if (frmEditor *window = m_workspace.active())
        if (auto *bar = window->findChild<FindBar *>())
            bar->open(withReplace);
}
