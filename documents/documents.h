// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

struct AppContext;
struct FileStamp;
struct RecoveredPage;
class Commands;
class DiskWatcher;
class FrmEditor;
class Procedure;
class QWidget;
class Workspace;

// The document commands: making, opening, saving and closing pages, the recent files, the
// clipboard, undo and find commands, on the windows of the workspace, and what keeps the pages
// safe from other programs (a page whose file another program changes is read again, or the
// user is asked). Connects itself to the File and Edit entries it owns, and gives every
// document window its find bar.
class Documents : public QObject {
    Q_OBJECT
public:
    Documents(AppContext &context, Workspace &workspace, Commands &commands,
              QObject *parent = nullptr);

    Workspace &workspace() const { return m_workspace; }

    // A new, empty, numbered document window, shown and active.
    FrmEditor *FileNew();
    // The active document window, or none.
    FrmEditor *active() const;
    QList<FrmEditor *> windows() const;

    // File > Open: asks for a page and opens it, refusing one over 65000 bytes.
    void FileOpen();
    // Opens the page at path (the caption is path as given) in a new window; none when the
    // file cannot be read, which is reported before any window exists.
    FrmEditor *OpenFile(const QString &path);
    // Saves target to its file, or through Save As when it has none. False when nothing was
    // saved: the dialog was cancelled or writing failed.
    bool FileSave(FrmEditor *target);
    // Asks for a file name and saves target there; false when cancelled or writing failed.
    bool FileSaveAs(FrmEditor *target);
    // Writes target's text to path and marks it saved; false (and still changed) on failure.
    bool gSaveAsFile(FrmEditor *target, const QString &path);
    // "Save changes to ..." with Yes, No and Cancel: 6, 7 or 2.
    int giSaveChangeMessage(const QString &name);
    // Shows the recent files of the list on the File menu.
    void showRecentFiles();

    // Reads target's file again into it, keeping the caret's line; false when it could not be
    // read (the page then keeps its text and is marked changed).
    bool ReloadFile(FrmEditor *target);
    // A page that a crash left behind, in a new window, marked changed, with its file when it
    // had one.
    FrmEditor *RestorePage(const RecoveredPage &page);
    // The state of window's file when the page last read or wrote it.
    FileStamp fileStampOf(FrmEditor *window) const;

    // The clipboard commands on the focused editing control of the active document.
    void EditCut();
    void EditCopy();
    void EditPaste();
    void EditClear();
    // Undo and Redo in the active document's editor.
    void EditUndo();
    void EditRedo();
    // Opens the find bar of the active document, with its replace row or without.
    void EditFind(bool withReplace);

private:
    // A new window for the next document number, wired to the close path and the menus.
    FrmEditor *newWindow(Procedure &p);
    // The close path of a document window: true when it may close.
    bool mayClose(FrmEditor *window);
    // The focused control of the active document, when it is one that edits text.
    QWidget *editTarget() const;
    // Undo and Redo are on as the active editor can undo and redo.
    void followUndo(FrmEditor *active);
    // Another program changed the file of a page, or removed it.
    void pageChangedOnDisk(FrmEditor *window);
    void pageRemovedFromDisk(FrmEditor *window);

    AppContext &m_context;
    Workspace &m_workspace;
    Commands &m_commands;
    DiskWatcher *m_disk;
    QList<QMetaObject::Connection> m_undoFollowed;
};
