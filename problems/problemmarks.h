// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class DocumentCheck;
class LineNumberMargin;
class PageEditor;

// The problems of a page shown in its editor: a wavy underline at each place (red for an
// error, amber for a warning, as read on the editor's palette), a dot beside its line in the
// line-number margin, and the message as a tool tip over either.
//
// Only the problems near the lines shown are marked, again whenever the view moves: a page
// with thousands of problems would otherwise make every repaint, and every move of the
// caret's line mark, go through all of them.
class ProblemMarks : public QObject {
    Q_OBJECT
public:
    ProblemMarks(PageEditor *editor, DocumentCheck &check);

    static inline const QString Group = QStringLiteral("problems");

    // The messages of the problems marked at position, one a line.
    QString toolTipAt(int position) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    PageEditor *m_editor;
    DocumentCheck &m_check;
    QWidget *m_viewport;
    QPointer<LineNumberMargin> m_margin;
    // The range of problems marked now, as indexes into the check's list.
    qsizetype m_first = 0;
    qsizetype m_end = 0;
    int m_top = -1; // the first line shown when they were made
};
