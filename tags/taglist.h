// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

struct AppContext;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// A simple combo box: an edit field above a list that is always open, kept sorted without
// regard to letter case. Typing in the field selects the first entry that starts with it.
class SimpleCombo : public QWidget {
    Q_OBJECT
public:
    explicit SimpleCombo(QWidget *parent = nullptr);
    void addItem(const QString &text); // in its sorted place
    int count() const;
    QString itemText(int index) const;
    QString text() const;
    QLineEdit *edit() const { return m_edit; }
    QListWidget *list() const { return m_list; }

signals:
    void doubleClicked(const QString &text);

private:
    QLineEdit *m_edit;
    QListWidget *m_list;
    bool m_typing = false; // the list follows the field, not the other way round
};

// Appends every entry of source, first to last, to target (a sorted target places them).
void gCopyComboBox(AppContext &context, const QComboBox *source, SimpleCombo *target);

// Tools > Tags Tool Box: a floating, sorted list of every key of the tag box; a double-click
// inserts that tag into the active document.
class frmTagList : public QWidget {
    Q_OBJECT
public:
    frmTagList(AppContext &context, const QComboBox *cboTag, QWidget *mainWindow);
    SimpleCombo *cboTagList() const { return m_list; }

signals:
    void insertRequested(const QString &key);

private:
    SimpleCombo *m_list;
};
