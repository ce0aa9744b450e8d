// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <functional>

struct AppContext;
struct FileStamp;
struct RecoveredPage;
class Commands;
class DiskWatcher;
class frmEditor;
class PageFileReader;
class Procedure;
class QAction;
class QWidget;
class Workspace;

// The document commands: making, opening, saving and closing pages and the recent files, on the
// windows of the workspace, and what keeps the pages safe from other programs (a page whose
// file another program changes is read again, or the user is asked). Connects itself to the
// File entries it owns. (The Edit menu's commands are EditCommands'.)
class Documents : public QObject {
    Q_OBJECT
public:
    Documents(AppContext &context, Workspace &workspace, Commands &commands,
              QObject *parent = nullptr);

    Workspace &workspace() const { return m_workspace; }

    // A new, empty, numbered document window, shown and active.
    frmEditor *FileNew();
    // The active document window, or none.
    frmEditor *active() const;
    QList<frmEditor *> windows() const;

    // File > Open: asks for a page and opens it, refusing one over 65000 bytes.
    void FileOpen();
    // Opens the page at path (the caption is path as given) in a new window; none when the
    // file cannot be read, which is reported before any window exists. A page already open
    // (by any of its names: a link and its target are one page) is not opened again: its
    // window becomes the active one and is returned, so that two copies never overwrite each
    // other's changes.
    frmEditor *OpenFile(const QString &path);
    // The window that holds the file at path, by whatever name it was opened; none.
    frmEditor *windowHolding(const QString &path) const;
    // Saves target to its file, or through Save As when it has none. False when nothing was
    // saved: the dialog was cancelled or writing failed.
    bool FileSave(frmEditor *target);
    // Asks for a file name and saves target there (through gSaveAsFile); false when cancelled
    // or writing failed.
    bool FileSaveAs(frmEditor *target);
    // Writes target's text to path and marks it saved; false (and still changed) on failure.
    // What every save (FileSave, FileSaveAs, Test Page's) ends in.
    bool gSaveAsFile(frmEditor *target, const QString &path);
    // "Save changes to ..." with Yes, No and Cancel.
    enum class SaveChange { Yes, No, Cancel };
    SaveChange giSaveChangeMessage(const QString &name);
    // Shows the recent files of the list on the File menu.
    void showRecentFiles();

    // Reads target's file again into it, keeping the caret's line; false when it could not be
    // read (the page then keeps its text and is marked changed).
    bool ReloadFile(frmEditor *target);
    // A page that a crash left behind, in a new window, marked changed, with its file when it
    // had one.
    frmEditor *RestorePage(const RecoveredPage &page);
    // The state of window's file when the page last read or wrote it; and what to take it as
    // after the page read its file again some other way (another encoding, say).
    FileStamp fileStampOf(frmEditor *window) const;
    void takeFileAsRead(frmEditor *window, const FileStamp &stamp);

    // Whoever keeps the pages safe while one is written over its own bytes (where a kill or a
    // crash part-way would leave it torn): keep(window, path) puts a copy of the page's whole
    // text, to be written to path, on the disk before it returns (false when it could not),
    // drop(window) takes it away once the file is whole again.
    struct SafetyCopy {
        std::function<bool(frmEditor *, const QString &path)> keep;
        std::function<void(frmEditor *)> drop;
    };
    void setSafetyCopy(SafetyCopy copy) { m_safetyCopy = std::move(copy); }

    // A page that would take more than this share of the computer's memory to show (a
    // percentage; 0 never asks) is asked about before it is opened. An option.
    static constexpr const char *LargePageShareKey = "Files/largePageShare";
    static constexpr int DefaultLargePageShare = 25;
    // Told while a large page (over ProgressBytes) is read into its window: done of total
    // bytes, done == total at the end. The window is not repainted meanwhile unless the
    // listener does it (the page is half made, so no events are let through).
    static constexpr qint64 ProgressBytes = 4 * 1024 * 1024;
    using ReadProgress = std::function<void(const QString &path, qint64 done, qint64 total)>;
    void setReadProgress(ReadProgress progress) { m_readProgress = std::move(progress); }

private:
    // Whether a page read by reader may be opened: asks when showing it would take more of the
    // memory than the user allows.
    bool mayTakeTheMemory(Procedure &p, const QString &path, const PageFileReader &reader);
    // A new window for the next document number, wired to the close path and the menus.
    frmEditor *newWindow(Procedure &p);
    // The recent files' entry i of the File menu (0 is the separator above them).
    QAction *recentFileEntry(int i) const;
    // The close path of a document window: true when it may close.
    bool mayClose(frmEditor *window);
    // Another program changed the file of a page, or removed it.
    void pageChangedOnDisk(frmEditor *window);
    void pageMovedOnDisk(frmEditor *window);
    void pageRemovedFromDisk(frmEditor *window);

    AppContext &m_context;
    Workspace &m_workspace;
    Commands &m_commands;
    DiskWatcher *m_disk;
    SafetyCopy m_safetyCopy;
    ReadProgress m_readProgress;
};
