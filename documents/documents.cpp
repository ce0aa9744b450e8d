// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/documents.h"

#include "core/documents/filestamp.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "documents/diskwatcher.h"
#include "documents/findbar.h"
#include "documents/frmeditor.h"
#include "documents/txteditor.h"
#include "documents/workspace.h"
#include "shell/commands.h"

#include <QAction>
#include <QMenu>

Documents::Documents(AppContext &context, Workspace &workspace, Commands &commands, QObject *parent)
    : QObject(parent), m_context(context), m_workspace(workspace), m_commands(commands),
      m_disk(new DiskWatcher(this)) {
    setObjectName(QStringLiteral("documents"));
    connect(commands.mnuFNew, &QAction::triggered, this, &Documents::FileNew);
    connect(commands.mnuFOpen, &QAction::triggered, this, [this] { FileOpen(); });
    connect(commands.mnuFSave, &QAction::triggered, this, [this] { FileSave(active()); });
    connect(commands.mnuFSaveAs, &QAction::triggered, this, [this] { FileSaveAs(active()); });
    connect(commands.mnuFClose, &QAction::triggered, this, [this] {
        if (FrmEditor *window = active())
            window->close();
    });
    for (int i = 1; i <= RecentFilesList::Size; ++i)
        connect(commands.mnuFRecentFile[i], &QAction::triggered, this,
                [this, i] { OpenFile(m_context.recent.caption(i)); });
    connect(commands.mnuECut, &QAction::triggered, this, &Documents::EditCut);
    connect(commands.mnuECopy, &QAction::triggered, this, &Documents::EditCopy);
    connect(commands.mnuEPaste, &QAction::triggered, this, &Documents::EditPaste);
    connect(commands.mnuEDelete, &QAction::triggered, this, &Documents::EditClear);
    connect(commands.mnuEUndo, &QAction::triggered, this, &Documents::EditUndo);
    connect(commands.mnuERedo, &QAction::triggered, this, &Documents::EditRedo);
    connect(commands.mnuEFind, &QAction::triggered, this, [this] { EditFind(false); });
    connect(commands.mnuEReplace, &QAction::triggered, this, [this] { EditFind(true); });
    connect(&workspace, &Workspace::activeChanged, this, [this](FrmEditor *active) {
        followUndo(active);
        if (active)
            m_disk->check(active); // a page whose file changed is asked about when it comes up
    });
    connect(m_disk, &DiskWatcher::changedOnDisk, this, &Documents::pageChangedOnDisk);
    connect(m_disk, &DiskWatcher::removedFromDisk, this, &Documents::pageRemovedFromDisk);
    workspace.addEditorAddOn(
        [](FrmEditor &window) { window.addBar(new FindBar(window.txtEditor())); });

    connect(&workspace, &Workspace::windowCreated, this, [this](FrmEditor *window) {
        window->setCloseRequest([this](FrmEditor *closing) { return mayClose(closing); });
        TxtEditor *editor = window->txtEditor();
        editor->setMenuShortcutTest(
            [this](const QKeySequence &keys) { return m_commands.isMenuShortcut(keys); });
        connect(editor, &TxtEditor::rightClicked, this,
                [this](const QPoint &at) { m_commands.mnuEdit->popup(at); });
    });
}

FrmEditor *Documents::newWindow(Procedure &p) {
    int n = 0;
    if (!p.step([&] { n = m_workspace.table().giFindFreeIndex(); }))
        return nullptr;
    return m_workspace.createWindow(n);
}

FrmEditor *Documents::FileNew() {
    return runProcedure<FrmEditor *>(
        m_context.services, QStringLiteral("FileNew"), nullptr, [&](Procedure &p) -> FrmEditor * {
            FrmEditor *window = newWindow(p);
            if (!window)
                return nullptr;
            window->setCaption(QStringLiteral("Tollivane:") + window->tag());
            window->IsNew = true;
            window->IsDirty = false;
            m_workspace.show(window);
            return window;
        });
}

FrmEditor *Documents::active() const {
    return m_workspace.active();
}

QList<FrmEditor *> Documents::windows() const {
    return m_workspace.windows();
}

FileStamp Documents::fileStampOf(FrmEditor *window) const {
    return m_disk->stampOf(window);
}
