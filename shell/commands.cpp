// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commands.h"

#include "core/shell/procedure.h"
#include "shell/toolbar.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace {
QAction *disabled(QAction *a) {
    a->setEnabled(false);
    return a;
}
QAction *hidden(QAction *a) {
    a->setVisible(false);
    return a;
}
QAction *withKey(QAction *a, const QKeySequence &shortcut) {
    a->setShortcut(shortcut);
    return a;
}
} // namespace

Commands::Commands(Services &services, QWidget *window) : QObject(window), m_services(services) {
    setObjectName(QStringLiteral("commands"));

    mnuFile = addMenu(window, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuFNew =
        withKey(addEntry(mnuFile, QStringLiteral("mnuFNew"), QStringLiteral("&New")), Qt::Key_F2);
    mnuFOpen =
        withKey(addEntry(mnuFile, QStringLiteral("mnuFOpen"), QStringLiteral("&Open")), Qt::Key_F3);
    mnuFSave = disabled(withKey(
        addEntry(mnuFile, QStringLiteral("mnuFSave"), QStringLiteral("&Save")), Qt::Key_F12));
    mnuFSaveAs = disabled(withKey(
        addEntry(mnuFile, QStringLiteral("mnuFSaveAs"), QStringLiteral("Save &as")), Qt::Key_F11));
    mnuFClose =
        disabled(withKey(addEntry(mnuFile, QStringLiteral("mnuFClose"), QStringLiteral("&Close")),
                         Qt::CTRL | Qt::Key_F4));
    mnuFRecentFile[0] =
        hidden(addEntry(mnuFile, QStringLiteral("mnuFRecentFile(0)"), QStringLiteral("-")));
    for (int i = 1; i <= 4; ++i)
        mnuFRecentFile[i] =
            hidden(addEntry(mnuFile, QStringLiteral("mnuFRecentFile(%1)").arg(i), QString()));
    addEntry(mnuFile, QStringLiteral("mnuFSep0"), QStringLiteral("-"));
    mnuFExit = addEntry(mnuFile, QStringLiteral("mnuFExit"), QStringLiteral("E&xit"));

    mnuEdit = addMenu(window, QStringLiteral("mnuEdit"), QStringLiteral("&Edit"));
    mnuEUndo =
        disabled(withKey(addEntry(mnuEdit, QStringLiteral("mnuEUndo"), QStringLiteral("&Undo")),
                         Qt::CTRL | Qt::Key_Z));
    mnuERedo = disabled(addEntry(mnuEdit, QStringLiteral("mnuERedo"), QStringLiteral("&Redo")));
    mnuERedo->setShortcuts({Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y});
    addEntry(mnuEdit, QStringLiteral("mnuESep0"), QStringLiteral("-"));
    mnuECut = disabled(addEntry(mnuEdit, QStringLiteral("mnuECut"), QStringLiteral("Cu&t")));
    mnuECopy = disabled(addEntry(mnuEdit, QStringLiteral("mnuECopy"), QStringLiteral("&Copy")));
    mnuEPaste = disabled(addEntry(mnuEdit, QStringLiteral("mnuEPaste"), QStringLiteral("&Paste")));
    mnuEDelete =
        disabled(addEntry(mnuEdit, QStringLiteral("mnuEDelete"), QStringLiteral("&Delete")));
    mnuEFind =
        disabled(withKey(addEntry(mnuEdit, QStringLiteral("mnuEFind"), QStringLiteral("&Find")),
                         Qt::CTRL | Qt::Key_F));
    mnuEReplace = disabled(
        withKey(addEntry(mnuEdit, QStringLiteral("mnuEReplace"), QStringLiteral("R&eplace")),
                Qt::CTRL | Qt::Key_H));

    mnuTag = addMenu(window, QStringLiteral("mnuTag"), QStringLiteral("&Tags"));
    mnuTag->menuAction()->setVisible(false);
    const QKeySequence tagKeys[] = {
        Qt::CTRL | Qt::Key_L, Qt::CTRL | Qt::Key_M, {},
        Qt::CTRL | Qt::Key_P, Qt::CTRL | Qt::Key_K, {},
        Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_B, Qt::CTRL | Qt::Key_I};
    for (int i = 0; i < 9; ++i)
        mnuTATag[i] = withKey(
            addEntry(mnuTag, QStringLiteral("mnuTATag(%1)").arg(i), QStringLiteral("mnuTATag")),
            tagKeys[i]);

    mnuTool = addMenu(window, QStringLiteral("mnuTool"), QStringLiteral("&Tools"));
    mnuTTest = disabled(withKey(
        addEntry(mnuTool, QStringLiteral("mnuTTest"), QStringLiteral("&Test Page")), Qt::Key_F5));
    // Shown, so that the tag list window can be reached; on only while a document is active.
    mnuTTag =
        disabled(addEntry(mnuTool, QStringLiteral("mnuTTag"), QStringLiteral("Tags Tool &Box")));
    mnuTTag->setCheckable(true);
    addEntry(mnuTool, QStringLiteral("mnuTSep0"), QStringLiteral("-"));
    mnuTPreference =
        addEntry(mnuTool, QStringLiteral("mnuTPreference"), QStringLiteral("&Preferences..."));

    mnuWindow = addMenu(window, QStringLiteral("mnuWindow"), QStringLiteral("&Window"));
    mnuWCascade =
        disabled(addEntry(mnuWindow, QStringLiteral("mnuWCascade"), QStringLiteral("&Cascade")));
    mnuWTileHorizontally = disabled(addEntry(mnuWindow, QStringLiteral("mnuWTileHorizontally"),
                                             QStringLiteral("Tile &Horizontally")));
    mnuWTileVertically = disabled(addEntry(mnuWindow, QStringLiteral("mnuWTileVertically"),
                                           QStringLiteral("Tile &Vertically")));
    windowListSeparator = mnuWindow->addSeparator();

    mnuHelp = addMenu(window, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    mnuHHelp = addEntry(mnuHelp, QStringLiteral("mnuHHelp"), QStringLiteral("&Help"));
    mnuHAbout = addEntry(mnuHelp, QStringLiteral("mnuHAbout"), QStringLiteral("&About..."));

    tooMain = buildToolbar(QStringLiteral("tooMain"), QString(), mainToolbarButtons());
    tooMain->setParent(window);
    connect(tooMain, &QToolBar::actionTriggered, this,
            [this](QAction *clicked) { toomain_ButtonClick(clicked->property("Key").toString()); });
}

QMenu *Commands::addMenu(QWidget *window, const QString &name, const QString &caption) {
    auto *menu = new QMenu(caption, window);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    m_menus << menu;
    m_entries << menu->menuAction();
    return menu;
}

QAction *Commands::addEntry(QMenu *menu, const QString &name, const QString &caption) {
    QAction *entry =
        caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    entry->setObjectName(name);
    m_entries << entry;
    return entry;
}

QList<QMenu *> Commands::menus() const {
    return m_menus;
}

QAction *Commands::mainButton(const QString &key) const {
    return toolbarButton(tooMain, key);
}

void Commands::toomain_ButtonClick(const QString &key) {
    runHandler(m_services, QStringLiteral("toomain_ButtonClick"), [&] {
        const std::pair<const char *, QAction *> commands[] = {
            {"new", mnuFNew},   {"open", mnuFOpen},   {"save", mnuFSave}, {"cut", mnuECut},
            {"copy", mnuECopy}, {"paste", mnuEPaste}, {"tip", mnuHHelp}};
        const QString k = key.toLower();
        for (const auto &[name, entry] : commands) {
            if (k == QLatin1String(name)) {
                entry->trigger();
                return;
            }
        }
    });
}

void Commands::SetNavigation(bool pbVisible) {
    for (QAction *entry : {mnuFSave, mnuFSaveAs, mnuFClose, mnuECut, mnuECopy, mnuEPaste,
                           mnuEDelete, mnuEFind, mnuEReplace})
        entry->setEnabled(pbVisible);
    mnuTag->menuAction()->setVisible(pbVisible);
    for (QAction *entry :
         {mnuTTag, mnuTTest, mnuWCascade, mnuWTileHorizontally, mnuWTileVertically})
        entry->setEnabled(pbVisible);
    for (const char *key : {"save", "cut", "copy", "paste"})
        mainButton(QLatin1String(key))->setEnabled(pbVisible);
}

bool Commands::documentActive() const {
    return mnuWCascade->isEnabled();
}

bool Commands::isMenuShortcut(const QKeySequence &keys) const {
    for (const QAction *entry : m_entries)
        if (entry->isEnabled() && entry->shortcuts().contains(keys))
            return true;
    return false;
}
