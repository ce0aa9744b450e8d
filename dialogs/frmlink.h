// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/shell/settings.h"

#include <QDialog>
#include <optional>

struct AppContext;
class QComboBox;
class Services;
class Workspace;

// The link dialog: an address, typed or picked from the link history, written as an anchor
// whose text the user types next. Enter adds the typed address to the history, Delete
// removes a picked one; the history is written back whenever the dialog closes.
class frmLink : public QDialog {
    Q_OBJECT
public:
    frmLink(AppContext &context, Workspace &workspace, QWidget *parent = nullptr);

    // Writes "<A HREF=address></A>" in place of the selection, the caret before "</A>".
    void InsertLink();
    // The list's answer to a key (key codes 13 Enter and 46 Delete): Enter with no entry
    // picked adds the typed text as a picked entry; Delete on a picked entry asks and
    // removes it. The key goes on to the edit field either way.
    void EditListBox(int keyCode);

    QComboBox *cboLink() const { return m_cboLink; }
    // The entry that counts as picked: chosen from the list or just added, until the text
    // is edited; -1 for none.
    int selectedEntry() const { return m_selected; }

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppContext &m_context;
    Workspace &m_workspace;
    QComboBox *m_cboLink;
    int m_selected = -1;
    std::optional<QString> m_typed; // the edit field's text as last typed, until a pick
};

// Rebuilds table from list's entries: one row each, then an empty row.
void gCopyComboToArray(Services &services, const QComboBox *list, QList<LinkRow> &table);
