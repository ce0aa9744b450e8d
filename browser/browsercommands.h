// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/filepanel.h"
#include "core/tags/markup.h"

#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <optional>

struct AppContext;
class Commands;
class Documents;
class PageEditor;
class Workspace;
class QMimeData;

// The file browser's commands: a file from the file panel or the desktop's file manager,
// dropped on a document or double-clicked, becomes an open page, an image tag, an embed tag
// or its name; a picture chosen in the animated icons box becomes an image tag. Makes the
// file panel, the animated icons box and the drag label for the main window to place, and
// takes drops from every document's editor and from the empty document area.
class BrowserCommands : public QObject {
    Q_OBJECT
public:
    BrowserCommands(AppContext &context, Workspace &workspace, Documents &documents,
                    Commands &commands, QObject *parent = nullptr);
    ~BrowserCommands() override;

    FilePanel *panFileControl() const { return m_filePanel; }
    QComboBox *cboIcon() const { return m_cboIcon; }
    // Carries the file of a drag from the file list: its text the file's name, its property
    // "Tag" the full path. Hidden, and placed where the main window puts it.
    QLabel *lblDrag() const { return m_lblDrag; }

    // Adds the animated pictures beside the program (AniGifs/*.gif) to the icons box.
    void FillIconBox();

    // Acts on file by its extension: opens a page, or writes an image tag, an embed tag or
    // file itself (as passed) into the active document. Pages, pictures and media take their
    // full path from the drag label.
    void gDetermineFileType(const QString &file);
    // Opens the page whose full path the drag label holds.
    void gDropHTMLFile();
    // Write "<IMG SRC=...>" and "<EMBED SRC=... HEIGHT= WIDTH=>" (in the markup style) into
    // the active document, the path a URL reference relative to its folder, or for a page
    // never saved its bare name, which the status bar then explains.
    void gDropGIFFile(const QString &path);
    void gDropEmbedFile(const QString &path);

    void filFile_DblClick();
    void filFile_MouseDown(double y);
    // A drop on a document's editor acts on each file's full path, a drop on the empty
    // document area on its bare name (pages, pictures and media on the full path either way).
    void txtEditor_DragDrop(const QMimeData *data);
    void MDIForm_DragDrop(const QMimeData *data);
    // Writes an image tag for the animated icon into the active page: the picture is copied
    // beside a saved page (the user asked once per folder in a run, a different file of that
    // name never overwritten) and named by its name there.
    void cboIcon_Click(int index);

    // What a drag from the file list carries: the mark of this program's drag label, and the
    // file as a URL for other programs.
    QMimeData *labelDragData() const;
    // Whether data is something the drops take: the drag label, or local files.
    bool takesDrop(const QMimeData *data) const;

private:
    struct DroppedFile {
        QString name;
        QString path;
        QByteArray bytes; // the path as the file system has it, for a name that is not UTF-8
    };
    QByteArray labelMark() const;
    QList<DroppedFile> droppedFiles(const QMimeData *data) const;
    void drop(const QMimeData *data, bool onEditor);
    void startLabelDrag();
    // Writes the tag that tagFor makes of path (relative to the active page's folder, or its
    // bare name) into the active document, under the procedure's name.
    void dropTag(const QString &procedure, const QString &path,
                 QString (*tagFor)(MarkupStyle, const QString &));
    // The bytes of path: those the drop brought when it is the file being dropped.
    QByteArray pathBytes(const QString &path) const;
    // The name under which the icon at source stands beside the page at pageFile, copied
    // there when needed; none when the user declined the copy.
    std::optional<QString> iconBesidePage(const QString &source, const QString &pageFile);

    AppContext &m_context;
    Workspace &m_workspace;
    Documents &m_documents;
    Commands &m_commands;
    // Placed in the main window, the widgets are its children and may go before this does.
    QPointer<FilePanel> m_filePanel;
    QPointer<QComboBox> m_cboIcon;
    QPointer<QLabel> m_lblDrag;
    DroppedFile m_dropping;      // the file a drop is acting on
    QSet<QString> m_iconFolders; // where the user let icons be copied in this run
};
