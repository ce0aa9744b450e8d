// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/preferencepages.h"

#include <QHash>
#include <QKeySequence>
#include <QList>

class Commands;
class Options;
class Services;
class QCheckBox;
class QKeySequenceEdit;
class QLabel;
class QPushButton;
class QTreeWidget;

// Preferences' "Keys" page: every command of the table with its menu, caption and keys, one
// or two key sequences to set for the one chosen, Clear and Default, and the choice of the
// usual clipboard keys. A sequence another command holds is refused with a message naming that
// command. Nothing changes before Cool: then the commands take their new keys at once and the
// keys that differ from the table's are stored.
class KeysPage : public PreferencePage {
    Q_OBJECT
public:
    KeysPage(Commands &commands, Options &options, Services &services);
    void apply() override;

    // The usual clipboard keys, which the choice gives Cut, Copy and Paste.
    static QList<std::pair<QString, QKeySequence>> clipboardKeys();

private:
    QString chosen() const;
    void showChosen();
    // Takes what the user typed into edit (0 or 1) for the chosen command, unless another
    // command holds it.
    void takeEdited(int edit);
    // The command other than except that holds keys in the page's keys.
    QString holderOf(const QKeySequence &keys, const QString &except) const;
    bool refuseTaken(const QKeySequence &keys, const QString &name);
    void setRowKeys(const QString &name, const QList<QKeySequence> &keys);
    void useClipboardKeys(bool on);
    QString captionOf(const QString &name) const;

    Commands &m_commands;
    Options &m_options;
    Services &m_services;
    QHash<QString, QList<QKeySequence>> m_keys; // what the page holds, by command name
    QTreeWidget *m_list;
    QKeySequenceEdit *m_edits[2];
    QPushButton *m_clear;
    QPushButton *m_default;
    QCheckBox *m_clipboard;
    QLabel *m_note;
    bool m_showing = false;
};
