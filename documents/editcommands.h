// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

struct AppContext;
class Commands;
class frmEditor;
class Workspace;
class QWidget;

// The Edit menu's commands on the active document: Cut, Copy, Paste and Delete on its focused
// editing control (the editor, or a field of a bar below it), Undo and Redo in its editor, and
// Find and Replace through its find bar. Connects itself to the entries it owns, keeps Undo and
// Redo on as the active editor can undo and redo, gives every document window its find bar, and
// shows the Edit menu's entries (below what add-ons offer: editormenu.h) when the
// editor is right-clicked.
class EditCommands : public QObject {
    Q_OBJECT
public:
    EditCommands(AppContext &context, Workspace &workspace, Commands &commands,
                 QObject *parent = nullptr);

    void EditCut();
    void EditCopy();
    void EditPaste();
    void EditClear();
    void EditUndo();
    void EditRedo();
    // Opens the find bar of the active document, with its replace row or without.
    void EditFind(bool withReplace);

private:
    // The focused control of the active document, when it is one that edits text.
    QWidget *editTarget() const;
    void followUndo(frmEditor *active);

    AppContext &m_context;
    Workspace &m_workspace;
    Commands &m_commands;
    QList<QMetaObject::Connection> m_undoFollowed;
};
