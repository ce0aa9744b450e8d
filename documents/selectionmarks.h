// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QObject>
#include <QTextEdit>

class QPlainTextEdit;

// The one owner of an editor's extra selections: each add-on that marks text (the current
// line, matching tags, found text) keeps its own group here, and the editor shows them all,
// so that setting one group never wipes out another's.
class SelectionMarks : public QObject {
    Q_OBJECT
public:
    // The editor's marks, made on first use.
    static SelectionMarks &of(QPlainTextEdit *editor);

    void set(const QString &group, const QList<QTextEdit::ExtraSelection> &marks);
    QList<QTextEdit::ExtraSelection> marks(const QString &group) const {
        return m_groups.value(group);
    }

private:
    explicit SelectionMarks(QPlainTextEdit *editor);

    QPlainTextEdit *m_editor;
    QMap<QString, QList<QTextEdit::ExtraSelection>> m_groups;
};
