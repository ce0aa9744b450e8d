// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/keyspage.h"

#include "core/shell/commandtable.h"
#include "core/shell/options.h"
#include "core/shell/services.h"
#include "shell/commands.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// Column indexes of the tree. CommandColumn also carries the command name under Qt::UserRole, and
// that name is the key every row is found by.
enum Column { MenuColumn, CommandColumn, KeysColumn };

// Removes single & access markers but keeps && as a literal &. It first protects && as \x01, then
// drops the remaining &, then turns \x01 back into &. For example, "Save && &Close" becomes "Save
// & Close".
QString withoutAccessKey(QString text) {
    static const QString single = QStringLiteral("&");
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(single)
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Shows several sequences as one text in the platform's notation, joined the way
// QKeySequence::listToString joins them.
QString keysText(const QList<QKeySequence> &keys) {
    return QKeySequence::listToString(keys, QKeySequence::NativeText);
}
} // namespace

QList<std::pair<QString, QKeySequence>> KeysPage::clipboardKeys() {
    return {{QStringLiteral("mnuECut"), QKeySequence(Qt::CTRL | Qt::Key_X)},
            {QStringLiteral("mnuECopy"), QKeySequence(Qt::CTRL | Qt::Key_C)},
            {QStringLiteral("mnuEPaste"), QKeySequence(Qt::CTRL | Qt::Key_V)}};
}

// Copies each keyed command's current keys into m_keys, so every edit works on that copy and the
// commands themselves change only in apply().
KeysPage::KeysPage(Commands &commands, Options &options, Services &services)
    : m_commands(commands), m_options(options), m_services(services),
      m_list(new QTreeWidget), m_edits{new QKeySequenceEdit, new QKeySequenceEdit},
      m_clear(new QPushButton(tr("C&lear"))), m_default(new QPushButton(tr("De&fault"))),
      m_clipboard(new QCheckBox(tr("Clip&board keys: Ctrl+C, Ctrl+X, Ctrl+V"))),
      m_note(new QLabel) {
    setObjectName(QStringLiteral("keysPage"));
    m_list->setObjectName(QStringLiteral("keyList"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Menu"), tr("Command"), tr("Keys")});
    m_list->setMinimumSize(fontMetrics().averageCharWidth() * 70, fontMetrics().height() * 14);
    for (const CommandRow &row : commandTable()) {
        if (!row.takesKeys())
            continue;
        const QString name = QLatin1String(row.name);
        QAction *entry = commands.action(name);
        if (entry->isSeparator())
            continue; // a Tags menu item made a separator at start-up
        m_keys.insert(name, commands.keys(name));
        auto *item = new QTreeWidgetItem(m_list);
        // The command name is stored on the row, and both chosen() and setRowKeys look rows up by
        // it.
        item->setData(CommandColumn, Qt::UserRole, name);
        item->setText(MenuColumn, withoutAccessKey(commands.menu(row.menu)->title()));
        item->setText(CommandColumn, withoutAccessKey(entry->text()));
        item->setText(KeysColumn, keysText(m_keys.value(name)));
    }
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // If no command qualified there is no first item, the current item stays null, and chosen()
    // returns an empty name.
    m_list->setCurrentItem(m_list->topLevelItem(0));

    m_edits[0]->setObjectName(QStringLiteral("firstKeyEdit"));
    m_edits[1]->setObjectName(QStringLiteral("secondKeyEdit"));
    m_clear->setObjectName(QStringLiteral("clearKeysButton"));
    m_default->setObjectName(QStringLiteral("defaultKeysButton"));
    m_clipboard->setObjectName(QStringLiteral("clipboardKeysCheck"));
    m_note->setObjectName(QStringLiteral("keysNoteLabel"));
    m_note->setWordWrap(true);
    // The box starts ticked only when Cut, Copy and Paste each already hold their clipboard key.
    bool clipboard = true;
    for (const auto &[name, keys] : clipboardKeys())
        clipboard = clipboard && m_keys.value(name).contains(keys);
    m_clipboard->setChecked(clipboard);

    auto *first = new QLabel(tr("&Key:"));
    first->setBuddy(m_edits[0]);
    auto *second = new QLabel(tr("&Second key:"));
    second->setBuddy(m_edits[1]);
    auto *grid = new QGridLayout;
    grid->addWidget(first, 0, 0);
    grid->addWidget(m_edits[0], 0, 1);
    grid->addWidget(second, 1, 0);
    grid->addWidget(m_edits[1], 1, 1);
    grid->addWidget(m_clear, 0, 2);
    grid->addWidget(m_default, 1, 2);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_list, 1);
    column->addLayout(grid);
    column->addWidget(m_clipboard);
    column->addWidget(m_note);

    connect(m_list, &QTreeWidget::currentItemChanged, this, &KeysPage::showChosen);
    for (int i = 0; i < 2; ++i)
        connect(m_edits[i], &QKeySequenceEdit::editingFinished, this, [this, i] { takeEdited(i); });
    connect(m_clear, &QPushButton::clicked, this, [this] {
        // Clear empties the chosen command's keys. With no row chosen, it does nothing.
        if (!chosen().isEmpty())
            setRowKeys(chosen(), {});
    });
    // Default brings back the table's keys for the chosen command. A key that another command now
    // holds is warned about and left out, so the command may get fewer keys than the table gives
    // it.
    connect(m_default, &QPushButton::clicked, this, [this] {
        const QString name = chosen();
        QList<QKeySequence> keys;
        for (const QKeySequence &k : m_commands.defaultKeys(name))
            if (!refuseTaken(k, name))
                keys << k;
        setRowKeys(name, keys);
    });
    connect(m_clipboard, &QCheckBox::toggled, this, &KeysPage::useClipboardKeys);
    // Fills the two edits for the first row.
    showChosen();
}

QString KeysPage::chosen() const {
    const QTreeWidgetItem *item = m_list->currentItem();
    return item ? item->data(CommandColumn, Qt::UserRole).toString() : QString();
}

QString KeysPage::captionOf(const QString &name) const {
    return withoutAccessKey(m_commands.action(name)->text());
}

// m_showing makes takeEdited ignore editingFinished while the edits are being filled from stored
// keys. keys.value(i) yields an empty sequence when the command has fewer keys, which clears that
// edit.
void KeysPage::showChosen() {
    const QList<QKeySequence> keys = m_keys.value(chosen());
    m_showing = true;
    for (int i = 0; i < 2; ++i)
        m_edits[i]->setKeySequence(keys.value(i));
    m_showing = false;
}

// Scans every command in m_keys and returns the first one, other than except, whose keys include
// this sequence. It returns an empty string when none does. QHash order is unspecified, so if
// several commands held the sequence, which one is named is not fixed.
QString KeysPage::holderOf(const QKeySequence &keys, const QString &except) const {
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it)
        if (it.key() != except && it.value().contains(keys))
            return it.key();
    return {};
}

// Returns true, after showing a warning that names both commands, when another command holds the
// sequence. Returns false when the sequence is free.
bool KeysPage::refuseTaken(const QKeySequence &keys, const QString &name) {
    const QString holder = holderOf(keys, name);
    if (holder.isEmpty())
        return false;
    m_services.messageBox(
        {tr("%1 is already the key of %2. Give %2 another key "
            "first, or choose another key for %3.")
             .arg(keys.toString(QKeySequence::NativeText), captionOf(holder), captionOf(name)),
         tr("Keys"), Buttons::OK, BoxIcon::Warning});
    return true;
}

void KeysPage::takeEdited(int edit) {
    if (m_showing)
        return;
    const QString name = chosen();
    if (name.isEmpty())
        return;
    // One key combination per sequence: a command runs on a key, not on a chord of keys.
    const QKeySequence typed = m_edits[edit]->keySequence();
    // Only the first combination of what was typed is kept. For example, "Ctrl+K, Ctrl+D" becomes
    // "Ctrl+K".
    const QKeySequence keys = typed.isEmpty() ? QKeySequence() : QKeySequence(typed[0]);
    QList<QKeySequence> now = m_keys.value(name);
    // A refused key is not stored, and showChosen puts the edits back to the command's stored
    // keys.
    if (!keys.isEmpty() && refuseTaken(keys, name)) {
        showChosen();
        return;
    }
    // Pads the list so the slot exists. For example, a command with no keys edited in the second
    // box becomes [empty, empty] before slot 1 is set.
    while (now.size() <= edit)
        now << QKeySequence();
    now[edit] = keys;
    // Dropping the empty entries compacts the list. In the example above the result is just [key],
    // so it shows in the first edit, and clearing an edit deletes that key.
    now.removeAll(QKeySequence());
    setRowKeys(name, now);
}

// Updates the copy and the Keys column of the matching row. The edits are refreshed only when that
// row is the chosen one, because they always show the chosen command.
void KeysPage::setRowKeys(const QString &name, const QList<QKeySequence> &keys) {
    m_keys.insert(name, keys);
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_list->topLevelItem(i);
        if (item->data(CommandColumn, Qt::UserRole).toString() == name)
            item->setText(KeysColumn, keysText(keys));
    }
    if (name == chosen())
        showChosen();
}

void KeysPage::useClipboardKeys(bool on) {
    QStringList moved;
    for (const auto &[name, keys] : clipboardKeys()) {
        QList<QKeySequence> own = m_keys.value(name);
        if (on) {
            // The tags that held the key give it up; the user gives them another.
            const QString holder = holderOf(keys, name);
            if (!holder.isEmpty()) {
                QList<QKeySequence> theirs = m_keys.value(holder);
                theirs.removeAll(keys);
                // The holder loses only the clipboard key and keeps any other key it had.
                setRowKeys(holder, theirs);
                moved << tr("%1 had %2")
                             .arg(captionOf(holder), keys.toString(QKeySequence::NativeText));
                // Makes the holder's row current so its edits show it, ready for a new key; focus
                // moves to the first edit at the end.
                for (int i = 0; i < m_list->topLevelItemCount(); ++i)
                    if (m_list->topLevelItem(i)->data(CommandColumn, Qt::UserRole) == holder)
                        m_list->setCurrentItem(m_list->topLevelItem(i));
            }
            if (!own.contains(keys))
                own.prepend(keys);
        } else {
            // Turning the choice off takes the clipboard keys away from Cut, Copy and Paste.
            own.removeAll(keys);
        }
        setRowKeys(name, own);
    }
    if (!on) {
        // The table's keys come back to whoever lost them, where they are free again.
        for (const QString &name : m_keys.keys())
            for (const QKeySequence &k : m_commands.defaultKeys(name))
                if (!m_keys.value(name).contains(k) && holderOf(k, name).isEmpty())
                    setRowKeys(name, m_keys.value(name) + QList<QKeySequence>{k});
    }
    // The note lists each key taken away, such as "X had Ctrl+C, Y had Ctrl+V", followed by the
    // hint. With nothing moved, the note is cleared.
    m_note->setText(moved.isEmpty() ? QString()
                                    : moved.join(QStringLiteral(", ")) +
                                          tr(": give it another key above if you like."));
    if (!moved.isEmpty())
        m_edits[0]->setFocus();
}

// Pushes every command's keys from the copy, changed or not, then has the commands store them into
// the options.
void KeysPage::apply() {
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it)
        m_commands.setKeys(it.key(), it.value());
    m_commands.storeKeys(m_options);
}
