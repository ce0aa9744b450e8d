// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>

class Options;
class Services;
class QAction;
class QMenu;
class QToolBar;
class QWidget;
struct CommandRow;

// The menus and the main toolbar, made from the command table (core/shell/commandtable.h):
// one QAction per row, in its menu and, where the row says so, on the main toolbar (the same
// action, so a button and its menu entry are one command with one enabled state). Each
// action's object name is its row's name; the subsystem that owns a command finds it by that
// name and connects to it. SetNavigation is the one place that switches the commands that need
// a document, and setKeys the one place where a command's keys change.
class Commands : public QObject {
    Q_OBJECT
public:
    // The menus and the toolbar belong to window; their shortcuts work while it is active.
    Commands(Services &services, QWidget *window);

    // The command or separator of the table named name. A name the table lacks is a fault of
    // the program, not of the user: it stops the program at once, so no test can miss it.
    QAction *action(QAnyStringView name) const;
    QMenu *menu(QAnyStringView name) const;
    // The menus in menu-bar order.
    QList<QMenu *> menus() const;

    // The main toolbar; each button is the action of its menu entry, its key in the property
    // "Key" and its picture's key in "Tag".
    QToolBar *tooMain = nullptr;
    // Runs the command of the main toolbar button whose key is key, compared in lower case;
    // a key of no button does nothing.
    void toomain_ButtonClick(const QString &key);

    // Switches the commands that need a document on while one is active, off when none is.
    void SetNavigation(bool pbVisible);
    // True while a document is active: the test every handler uses (Cascade is on).
    bool documentActive() const;
    // Whether keys is the shortcut of an enabled entry: the editor leaves those to the menus.
    bool isMenuShortcut(const QKeySequence &keys) const;

    // The keys of a command: the table's, until the user sets others.
    QList<QKeySequence> defaultKeys(QAnyStringView name) const;
    QList<QKeySequence> keys(QAnyStringView name) const;
    void setKeys(QAnyStringView name, const QList<QKeySequence> &keys);
    // The command other than except that keys belongs to, or an empty name.
    QString commandWithKeys(const QKeySequence &keys, QAnyStringView except = {}) const;

    // The keys the user set (the options' section "Keys": a command's name, its keys in
    // portable text with "; " between them, empty for none), over the table's; and storing
    // them back, the keys that differ from the table's only.
    void restoreKeys(const Options &options);
    void storeKeys(Options &options) const;

signals:
    void keysChanged(const QString &name);

private:
    QAction *addEntry(QMenu *menu, const CommandRow &row);

    Services &m_services;
    QList<QMenu *> m_menus;
    QHash<QString, QMenu *> m_menuByName;
    QHash<QString, QAction *> m_actions;
    QList<QAction *> m_needDocument; // switched by SetNavigation
    QList<QMenu *> m_menusNeedDocument;
};
