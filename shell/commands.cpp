// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commands.h"

#include "core/shell/commandtable.h"
#include "core/shell/options.h"
#include "core/shell/procedure.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>

namespace {
QList<QKeySequence> keysOf(const char *text) {
    // An empty text means no shortcut. Otherwise the text is read in portable form as one or more
    // sequences separated by semicolons.
    if (!*text)
        return {};
    return QKeySequence::listFromString(QLatin1String(text), QKeySequence::PortableText);
}
} // namespace

Commands::Commands(Services &services, QWidget *window) : QObject(window), m_services(services) {
    setObjectName(QStringLiteral("commands"));
    for (const MenuRow &row : menuTable()) {
        auto *menu = new QMenu(QCoreApplication::translate("Commands", row.caption), window);
        menu->setObjectName(QLatin1String(row.name));
        menu->menuAction()->setObjectName(QLatin1String(row.name));
        // A menu is registered by name before the Submenu test, so that addEntry can later find a
        // submenu and place it in its parent menu.
        m_menuByName.insert(menu->objectName(), menu);
        if (row.flags & Submenu)
            continue; // its command row puts it in its menu
        m_menus << menu;
        m_actions.insert(menu->objectName(), menu->menuAction());
        // Menus that need a document start hidden, and SetNavigation shows them.
        if (row.flags & NeedsDocument) {
            menu->menuAction()->setVisible(false);
            m_menusNeedDocument << menu;
        }
    }

    tooMain = new QToolBar(window);
    tooMain->setObjectName(QStringLiteral("tooMain"));
    tooMain->setIconSize(QSize(16, 16));
    tooMain->setFloatable(false);
    tooMain->setMovable(false);
    const char *lastMenu = nullptr;
    // Each command row goes into the menu its row names. That menu must already be built, or
    // menu() ends the program.
    for (const CommandRow &row : commandTable()) {
        QAction *entry = addEntry(menu(row.menu), row);
        if (!row.onMainToolbar())
            continue;
        // A separator goes before the first toolbar button, because lastMenu starts null, and
        // again each time a button's menu differs from the one before it.
        if (lastMenu != row.menu)
            tooMain->addSeparator();
        lastMenu = row.menu;
        // Key is the property that toomain_ButtonClick compares against, and Tag holds the name of
        // the button's picture.
        entry->setProperty("Key", QLatin1String(row.button));
        entry->setProperty("Tag", QLatin1String(row.picture));
        entry->setToolTip(QCoreApplication::translate("Commands", row.tooltip));
        entry->setIconVisibleInMenu(false); // the menus show no pictures
        tooMain->addAction(entry);
    }
}

QAction *Commands::addEntry(QMenu *menu, const CommandRow &row) {
    // The entry is one of three kinds: a separator, the submenu registered under this row's name,
    // or a plain action with the translated caption. The settings below apply to whichever it is.
    QAction *entry = row.separator() ? menu->addSeparator()
                     : (row.flags & Submenu)
                         ? menu->addMenu(this->menu(row.name))
                         : menu->addAction(QCoreApplication::translate("Commands", row.caption));
    entry->setObjectName(QLatin1String(row.name));
    entry->setShortcuts(keysOf(row.keys));
    entry->setCheckable(row.flags & Checkable);
    // Entries that need a document start disabled and are listed so that SetNavigation can switch
    // them. StartsDisabled disables an entry regardless of that.
    if (row.flags & NeedsDocument) {
        entry->setEnabled(false);
        m_needDocument << entry;
    }
    if (row.flags & StartsDisabled)
        entry->setEnabled(false);
    if (row.flags & StartsHidden)
        entry->setVisible(false);
    m_actions.insert(entry->objectName(), entry);
    return entry;
}

QAction *Commands::action(QAnyStringView name) const {
    // An unknown name ends the program through qFatal, so a caller never gets null back.
    QAction *found = m_actions.value(name.toString());
    if (!found)
        qFatal("No command named %s", qPrintable(name.toString()));
    return found;
}

QMenu *Commands::menu(QAnyStringView name) const {
    QMenu *found = m_menuByName.value(name.toString());
    if (!found)
        qFatal("No menu named %s", qPrintable(name.toString()));
    return found;
}

QList<QMenu *> Commands::menus() const {
    return m_menus;
}

void Commands::toomain_ButtonClick(const QString &key) {
    runHandler(m_services, QStringLiteral("toomain_ButtonClick"), [&] {
        // The key is lowercased before the comparison, and the first button whose Key matches is
        // triggered. If no button matches, nothing happens.
        const QString k = key.toLower();
        for (QAction *button : tooMain->actions()) {
            if (button->property("Key").toString() == k) {
                button->trigger();
                return;
            }
        }
    });
}

void Commands::SetNavigation(bool pbVisible) {
    // The same flag enables the document entries and shows the document menus.
    for (QAction *entry : std::as_const(m_needDocument))
        entry->setEnabled(pbVisible);
    for (QMenu *menu : std::as_const(m_menusNeedDocument))
        menu->menuAction()->setVisible(pbVisible);
}

bool Commands::documentActive() const {
    // The answer comes only from whether the mnuWCascade entry is enabled now.
    return action("mnuWCascade")->isEnabled();
}

bool Commands::isMenuShortcut(const QKeySequence &keys) const {
    // An entry that is disabled doesn't count, even when it holds the sequence.
    for (const QAction *entry : m_actions)
        if (entry->isEnabled() && entry->shortcuts().contains(keys))
            return true;
    return false;
}

QList<QKeySequence> Commands::defaultKeys(QAnyStringView name) const {
    // Defaults are read from the command table, not from the action, so they still hold after
    // setKeys. An unknown name gives an empty list.
    const CommandRow *row = commandRow(name.toString());
    return row ? keysOf(row->keys) : QList<QKeySequence>();
}

QList<QKeySequence> Commands::keys(QAnyStringView name) const {
    return action(name)->shortcuts();
}

void Commands::setKeys(QAnyStringView name, const QList<QKeySequence> &keys) {
    QAction *entry = action(name);
    // Nothing is emitted when the keys are unchanged, so restoring a value the entry already has
    // sends no keysChanged.
    if (entry->shortcuts() == keys)
        return;
    entry->setShortcuts(keys);
    emit keysChanged(entry->objectName());
}

QString Commands::commandWithKeys(const QKeySequence &keys, QAnyStringView except) const {
    const QString skip = except.toString();
    // The search runs in command table order and returns the first command, other than except,
    // whose shortcuts include keys. It returns an empty name when there is none.
    for (const CommandRow &row : commandTable()) {
        const QString name = QLatin1String(row.name);
        if (name != skip && action(name)->shortcuts().contains(keys))
            return name;
    }
    return {};
}

namespace {
QString keysKey(const char *name) {
    return QStringLiteral("Keys/") + QLatin1String(name);
}
} // namespace

void Commands::restoreKeys(const Options &options) {
    for (const CommandRow &row : commandTable()) {
        // Rows that take no keys, or have nothing stored, keep their current shortcuts.
        if (!row.takesKeys() || !options.contains(keysKey(row.name)))
            continue;
        const QString text = options.text(keysKey(row.name));
        setKeys(QLatin1String(row.name),
                text.isEmpty() ? QList<QKeySequence>()
                               : QKeySequence::listFromString(text, QKeySequence::PortableText));
    }
}

void Commands::storeKeys(Options &options) const {
    for (const CommandRow &row : commandTable()) {
        if (!row.takesKeys())
            continue;
        const QList<QKeySequence> now = keys(QLatin1String(row.name));
        // Keys equal to the default are written as a null QVariant. Cleared keys turn into empty
        // text, and restoreKeys reads that back as no shortcut.
        options.setValue(keysKey(row.name), now == defaultKeys(QLatin1String(row.name))
                                                ? QVariant()
                                                : QVariant(QKeySequence::listToString(
                                                      now, QKeySequence::PortableText)));
    }
}
