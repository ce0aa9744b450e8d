// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The menus and their commands as one table: a command is one row, and everything the program
// makes of it (its menu entry, its main toolbar button, its keys, whether it waits for a
// document) is read from that row. Widget-free, so that its rules are tested without a window.

enum CommandFlag : unsigned {
    NeedsDocument = 1 << 0,  // on (a menu: shown) only while a document window is active
    StartsDisabled = 1 << 1, // off at start; whoever owns it switches it (Undo, Redo)
    StartsHidden = 1 << 2,   // filled in and shown at run time (the recent files)
    Checkable = 1 << 3,
    NoKeys = 1 << 4, // takes no keys of its own: the keys page leaves it out
    // A menu: not on the menu bar but in the menu of the command row named after it, where
    // that row stands. Its entries are filled in at run time by whoever owns it.
    Submenu = 1 << 5,
};

struct MenuRow {
    const char *name;    // the menu's object name
    const char *caption; // with its access key
    unsigned flags = 0;  // NeedsDocument: the menu is shown only while a document is active
};

struct CommandRow {
    const char *menu;      // the object name of the menu it is in
    const char *name;      // the entry's object name, also its key in the settings store
    const char *caption;   // "-" for a separator line
    const char *keys = ""; // default key sequences in portable text, "; " between them
    unsigned flags = 0;
    // The main toolbar's button for it, when it has one: the button's key, its tool tip and the
    // key of its picture in the image list.
    const char *button = nullptr;
    const char *tooltip = nullptr;
    const char *picture = nullptr;

    bool separator() const;
    bool onMainToolbar() const { return button != nullptr; }
    // A command whose keys the user may set: not a separator, not one that takes no keys.
    bool takesKeys() const;
};

// The menus in menu-bar order, and every entry of them in menu order.
const QList<MenuRow> &menuTable();
const QList<CommandRow> &commandTable();

// The row named name, or none.
const CommandRow *commandRow(QStringView name);
