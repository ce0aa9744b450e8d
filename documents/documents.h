#pragma once

#include <QObject>

class AppContext;
class FrmEditor;
class MainWindow;
class QWidget;

// The document windows of the main window and the commands on them: making, opening, saving
// and closing pages, the recent files and the clipboard commands.
class Documents : public QObject {
    Q_OBJECT
public:
    Documents(AppContext &context, MainWindow *mainWindow);

    // A new, empty, numbered document window, shown and active.
    FrmEditor *FileNew();
    // The active document window, or none.
    FrmEditor *active() const;
    QList<FrmEditor *> windows() const;
    // Closes every document through its close handling; false when one of them refused.
    bool closeAll();

    // Creates the window for document number n, wired to the main window and to the close
    // path that asks about unsaved changes (not yet shown).
    FrmEditor *createWindow(int number);
    void show(FrmEditor *window);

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

    // The clipboard commands on the focused editing control of the active document.
    void EditCut();
    void EditCopy();
    void EditPaste();
    void EditClear();

    // Wires the File and Edit menu entries and the recent-file entries to these commands.
    void connectCommands();

private:
    // The close path of a document window: true when it may close.
    bool mayClose(FrmEditor *window);
    // The focused control of the active document, when it is one that edits text.
    QWidget *editTarget() const;

    AppContext &m_context;
    MainWindow *m_main;
};
