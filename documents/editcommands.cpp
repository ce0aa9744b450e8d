// SPDX-License-Identifier: GPL-3.0-or-later
// Cut, Copy, Paste and Delete on the focused editing control of the active document; Undo,
// Redo and Find in its editor.
#include "core/documents/editbox.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "documents/documents.h"
#include "documents/findbar.h"
#include "documents/frmeditor.h"
#include "documents/txteditor.h"
#include "shell/commands.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// The selection as it goes onto the clipboard: lines end in LF, as every other program here
// puts them there (and as the editor's own copy keys do).
QString selectedText(QWidget *control) {
    if (auto *box = dynamic_cast<EditBox *>(control))
        return box->SelText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->selectedText();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        return plain->textCursor().selectedText().replace(QChar::ParagraphSeparator,
                                                          QLatin1Char('\n'));
    return {};
}

bool readOnly(QWidget *control) {
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->isReadOnly();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        return plain->isReadOnly();
    return true;
}

// Replaces the selection, or inserts at the caret; the caret ends after the new text.
void replaceSelection(QWidget *control, const QString &text) {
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

QWidget *Documents::editTarget() const {
    FrmEditor *window = active();
    if (!window)
        return nullptr;
    QWidget *focus = window->focusWidget();
    if (auto *combo = qobject_cast<QComboBox *>(focus))
        focus = combo->isEditable() ? combo->lineEdit() : nullptr;
    if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QPlainTextEdit *>(focus))
        return focus;
    return nullptr;
}

void Documents::EditCut() {
    runProcedure(
        m_context.services, QStringLiteral("EditCut"),
        [&](Procedure &p) {
            QWidget *control = editTarget();
            if (!control || readOnly(control))
                return;
            p.step([&] { m_context.services.setClipboardText(selectedText(control)); });
            p.step([&] { replaceSelection(control, QString()); });
        },
        Report::LocalBox);
}

void Documents::EditCopy() {
    runProcedure(
        m_context.services, QStringLiteral("EditCopy"),
        [&](Procedure &p) {
            if (QWidget *control = editTarget())
                p.step([&] { m_context.services.setClipboardText(selectedText(control)); });
        },
        Report::LocalBox);
}

void Documents::EditPaste() {
    runProcedure(
        m_context.services, QStringLiteral("EditPaste"),
        [&](Procedure &p) {
            if (QWidget *control = editTarget())
                p.step([&] { replaceSelection(control, m_context.services.clipboardText()); });
        },
        Report::LocalBox);
}

void Documents::EditClear() {
    runProcedure(m_context.services, QStringLiteral("EditClear"), [&](Procedure &p) {
        if (QWidget *control = editTarget())
            p.step([&] { replaceSelection(control, QString()); });
    });
}

void Documents::EditUndo() {
    runProcedure(m_context.services, QStringLiteral("EditUndo"), [&](Procedure &p) {
        if (FrmEditor *window = active())
            p.step([&] { window->txtEditor()->undo(); });
    });
}

void Documents::EditRedo() {
    runProcedure(m_context.services, QStringLiteral("EditRedo"), [&](Procedure &p) {
        if (FrmEditor *window = active())
            p.step([&] { window->txtEditor()->redo(); });
    });
}

void Documents::followUndo(FrmEditor *active) {
    for (const QMetaObject::Connection &connection : std::as_const(m_undoFollowed))
        disconnect(connection);
    m_undoFollowed.clear();
    const TxtEditor *editor = active ? active->txtEditor() : nullptr;
    m_commands.mnuEUndo->setEnabled(editor && editor->document()->isUndoAvailable());
    m_commands.mnuERedo->setEnabled(editor && editor->document()->isRedoAvailable());
    if (!editor)
        return;
    m_undoFollowed << connect(editor, &QPlainTextEdit::undoAvailable, m_commands.mnuEUndo,
                              &QAction::setEnabled)
                   << connect(editor, &QPlainTextEdit::redoAvailable, m_commands.mnuERedo,
                              &QAction::setEnabled);
}

void Documents::EditFind(bool withReplace) {
    if (FrmEditor *window = active())
        if (auto *bar = window->findChild<FindBar *>())
            bar->open(withReplace);
}
