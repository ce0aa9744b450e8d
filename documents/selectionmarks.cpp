// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/selectionmarks.h"

#include <QPlainTextEdit>

SelectionMarks::SelectionMarks(QPlainTextEdit *editor) : QObject(editor), m_editor(editor) {
    setObjectName(QStringLiteral("selectionMarks"));
}

// Looks only among the editor's direct children. The one made here is the editor's child, so it
// lives and dies with the editor, and later calls find it.
SelectionMarks &SelectionMarks::of(QPlainTextEdit *editor) {
    auto *marks = editor->findChild<SelectionMarks *>(QString(), Qt::FindDirectChildrenOnly);
    return marks ? *marks : *new SelectionMarks(editor);
}

void SelectionMarks::set(const QString &group, const QList<QTextEdit::ExtraSelection> &marks) {
    // An empty list for an unknown group changes nothing and leaves the editor alone; an empty
    // list for a known group removes it.
    if (marks.isEmpty() && !m_groups.contains(group))
        return;
    if (marks.isEmpty())
        m_groups.remove(group);
    else
        m_groups.insert(group, marks);
    // Every group is joined in the map's key order and handed to the editor in one call.
    QList<QTextEdit::ExtraSelection> all;
    for (const auto &list : std::as_const(m_groups))
        all += list;
    m_editor->setExtraSelections(all);
}
