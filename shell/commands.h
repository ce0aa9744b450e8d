// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <array>

class Services;
class QAction;
class QKeySequence;
class QMenu;
class QToolBar;
class QWidget;

// The menu entries and the main toolbar: every entry built here, once, with its caption,
// access key, shortcut and start state, and held as a typed member so that the subsystem that
// owns a command connects to it (a renamed entry fails to build, not at run time). Each
// object name is the entry's name, so tests and the menus find the same thing.
// SetNavigation is the one place that switches the document commands.
class Commands : public QObject {
    Q_OBJECT
public:
    // The menus and the toolbar belong to window; their shortcuts work while it is active.
    Commands(Services &services, QWidget *window);

    // The menus in menu-bar order.
    QList<QMenu *> menus() const;

    QMenu *mnuFile = nullptr;
    QAction *mnuFNew = nullptr;
    QAction *mnuFOpen = nullptr;
    QAction *mnuFSave = nullptr;
    QAction *mnuFSaveAs = nullptr;
    QAction *mnuFClose = nullptr;
    std::array<QAction *, 5> mnuFRecentFile{}; // 0 is the separator above entries 1 to 4
    QAction *mnuFExit = nullptr;

    QMenu *mnuEdit = nullptr;
    QAction *mnuEUndo = nullptr; // on and off as the active editor can undo or redo
    QAction *mnuERedo = nullptr;
    QAction *mnuECut = nullptr;
    QAction *mnuECopy = nullptr;
    QAction *mnuEPaste = nullptr;
    QAction *mnuEDelete = nullptr;
    QAction *mnuEFind = nullptr;
    QAction *mnuEReplace = nullptr;

    QMenu *mnuTag = nullptr;
    std::array<QAction *, 9> mnuTATag{}; // captions and keys come from the tag commands

    QMenu *mnuTool = nullptr;
    QAction *mnuTTest = nullptr;
    QAction *mnuTTag = nullptr;
    QAction *mnuTPreference = nullptr;

    QMenu *mnuWindow = nullptr;
    QAction *mnuWCascade = nullptr;
    QAction *mnuWTileHorizontally = nullptr;
    QAction *mnuWTileVertically = nullptr;
    QAction *windowListSeparator = nullptr; // the open document windows are listed below it

    QMenu *mnuHelp = nullptr;
    QAction *mnuHHelp = nullptr;
    QAction *mnuHAbout = nullptr;

    // The main toolbar; each button runs the command of its menu entry.
    QToolBar *tooMain = nullptr;
    QAction *mainButton(const QString &key) const;
    void toomain_ButtonClick(const QString &key);

    // Switches the document commands on while a document is active, off when none is.
    void SetNavigation(bool pbVisible);
    // True while a document is active: the test every handler uses (Cascade is on).
    bool documentActive() const;
    // Whether keys is the shortcut of an enabled entry: the editor leaves those to the menus.
    bool isMenuShortcut(const QKeySequence &keys) const;

private:
    QMenu *addMenu(QWidget *window, const QString &name, const QString &caption);
    QAction *addEntry(QMenu *menu, const QString &name, const QString &caption);

    Services &m_services;
    QList<QMenu *> m_menus;
    QList<QAction *> m_entries;
};
