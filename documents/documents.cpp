// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/documents.h"

#include "core/documents/filestamp.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "documents/diskwatcher.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"
#include "shell/commands.h"

#include <QAction>
#include <QFileInfo>

Documents::Documents(AppContext &context, Workspace &workspace, Commands &commands, QObject *parent)
    : QObject(parent), m_context(context), m_workspace(workspace), m_commands(commands),
      m_disk(new DiskWatcher(this)) {
    setObjectName(QStringLiteral("documents"));
    // Each menu action is wired to its file command. Save, Save As and Close act on whichever
    // window is active when triggered.
    connect(commands.action("mnuFNew"), &QAction::triggered, this, &Documents::FileNew);
    connect(commands.action("mnuFOpen"), &QAction::triggered, this, [this] { FileOpen(); });
    connect(commands.action("mnuFSave"), &QAction::triggered, this, [this] { FileSave(active()); });
    connect(commands.action("mnuFSaveAs"), &QAction::triggered, this,
            [this] { FileSaveAs(active()); });
    connect(commands.action("mnuFClose"), &QAction::triggered, this, [this] {
        if (frmEditor *window = active())
            window->close();
    });
    for (int i = 1; i <= RecentFilesList::Size; ++i)
        connect(recentFileEntry(i), &QAction::triggered, this,
                [this, i] { OpenFile(m_context.recent.caption(i)); });
    connect(&workspace, &Workspace::activeChanged, this, [this](frmEditor *active) {
        // A window's file is checked on each activation.
        if (active)
            m_disk->check(active); // a page whose file changed is asked about when it comes up
    });
    connect(m_disk, &DiskWatcher::changedOnDisk, this, &Documents::pageChangedOnDisk);
    connect(m_disk, &DiskWatcher::movedOnDisk, this, &Documents::pageMovedOnDisk);
    connect(m_disk, &DiskWatcher::removedFromDisk, this, &Documents::pageRemovedFromDisk);
    connect(&workspace, &Workspace::windowCreated, this, [this](frmEditor *window) {
        // Every new window routes its close request through mayClose. Its editor asks the commands
        // whether a key sequence belongs to a menu.
        window->setCloseRequest([this](frmEditor *closing) { return mayClose(closing); });
        PageEditor *editor = window->txtEditor();
        editor->setMenuShortcutTest(
            [this](const QKeySequence &keys) { return m_commands.isMenuShortcut(keys); });
    });
}

frmEditor *Documents::newWindow(Procedure &p) {
    int n = 0;
    // The free index is found inside a step. If that step fails, no window is created and nullptr
    // is returned. Otherwise n becomes the new window's number.
    if (!p.step([&] { n = m_workspace.table().giFindFreeIndex(); }))
        return nullptr;
    return m_workspace.createWindow(n);
}

frmEditor *Documents::FileNew() {
    // The procedure yields nullptr when it stops early.
    return runProcedure<frmEditor *>(
        m_context.services, QStringLiteral("FileNew"), nullptr, [&](Procedure &p) -> frmEditor * {
            frmEditor *window = newWindow(p);
            if (!window)
                return nullptr;
            // A new window's caption is a fixed prefix plus its tag. It is marked new and
            // unchanged before being shown.
            window->setCaption(QStringLiteral("Tollivane:") + window->tag());
            window->IsNew = true;
            window->IsDirty = false;
            m_workspace.show(window);
            return window;
        });
}

frmEditor *Documents::active() const {
    return m_workspace.active();
}

QList<frmEditor *> Documents::windows() const {
    return m_workspace.windows();
}

QAction *Documents::recentFileEntry(int i) const {
    return m_commands.action(QStringLiteral("mnuFRecentFile(%1)").arg(i));
}

frmEditor *Documents::windowHolding(const QString &path) const {
    // A file is known by its path with links followed; one that is gone, by its path as
    // written, so that its open page is still found.
    const auto placeOf = [](const QString &file) {
        const QFileInfo info(file);
        const QString canonical = info.canonicalFilePath();
        // canonicalFilePath is empty for a file that does not exist, so the absolute path is used
        // instead. For example, a symbolic link and its target give the same canonical path and
        // find the same window.
        return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
    };
    const QString wanted = placeOf(path);
    for (frmEditor *window : windows())
        if (!window->IsNew && !window->isHidden() && // not one that is closing
            placeOf(window->caption()) == wanted)
            return window;
    return nullptr;
}

FileStamp Documents::fileStampOf(frmEditor *window) const {
    return m_disk->stampOf(window);
}

void Documents::takeFileAsRead(frmEditor *window, const FileStamp &stamp) {
    // The window's caption serves as its path. track replaces any earlier entry for the window and
    // watches the files again.
    m_disk->track(window, window->caption(), stamp);
}
