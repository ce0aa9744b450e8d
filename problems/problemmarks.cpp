// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/problemmarks.h"

#include "documents/linenumbermargin.h"
#include "documents/pageeditor.h"
#include "documents/selectionmarks.h"
#include "documents/sourcecolors.h"
#include "problems/documentcheck.h"

#include <QEvent>
#include <QHelpEvent>
#include <QTextBlock>
#include <QToolTip>
#include <algorithm>

ProblemMarks::ProblemMarks(PageEditor *editor, DocumentCheck &check)
    : QObject(editor), m_editor(editor), m_check(check), m_viewport(editor->viewport()),
      m_margin(editor->findChild<LineNumberMargin *>()) {
    setObjectName(QStringLiteral("problemMarks"));
    connect(&check, &DocumentCheck::changed, this, &ProblemMarks::refresh);
    // The view moved: the editor scrolls its first line into place without a word from its
    // scroll bar (centring the caret, say), but never without asking for a repaint.
    connect(editor, &QPlainTextEdit::updateRequest, this, [this] {
        if (m_editor->firstShownBlock().blockNumber() != m_top)
            refresh();
    });
    // Lines that come or go move the others into view or out of it.
    connect(editor, &QPlainTextEdit::blockCountChanged, this, &ProblemMarks::refresh);
    editor->installEventFilter(this);
    editor->viewport()->installEventFilter(this);
    refresh();
}

void ProblemMarks::refresh() {
    const QList<DocumentCheck::Problem> &problems = m_check.problems();
    QList<QTextEdit::ExtraSelection> underlines;
    QList<LineNumberMargin::LineMark> dots;
    m_first = m_end = 0;
    m_top = m_editor->firstShownBlock().blockNumber();
    if (!problems.isEmpty()) {
        // A screen's worth of lines above and below those shown, so that a scroll shows marks
        // already there while they are made again.
        const QTextDocument *doc = m_editor->document();
        const int lines =
            m_editor->viewport()->height() / std::max(1, m_editor->fontMetrics().lineSpacing()) + 1;
        const int first = m_top;
        const QTextBlock top = doc->findBlockByNumber(std::max(0, first - lines));
        const QTextBlock bottom = doc->findBlockByNumber(first + 2 * lines);
        const int from = top.position();
        const int to =
            bottom.isValid() ? bottom.position() + bottom.length() : doc->characterCount();
        // The places stay in order as the text changes: each start moves as the text before it
        // does.
        // By their lines: a place not made yet is not made for the search.
        auto start = [](const DocumentCheck::Problem &p) { return p.line().position(); };
        const auto begin = std::partition_point(problems.begin(), problems.end(),
                                                [&](const auto &p) { return start(p) < from; });
        const auto end = std::partition_point(begin, problems.end(),
                                              [&](const auto &p) { return start(p) < to; });
        m_first = begin - problems.begin();
        m_end = end - problems.begin();
        const SourceColors colors(m_editor->palette());
        for (auto it = begin; it != end; ++it) {
            const QColor color = it->problem.severity == PageProblem::Severity::Error
                                     ? colors.problemError
                                     : colors.problemWarning;
            QTextEdit::ExtraSelection underline;
            underline.cursor = it->place();
            underline.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            underline.format.setUnderlineColor(color);
            underlines.append(underline);
            dots.append({it->line(), color, it->problem.message});
        }
        // An error's dot is drawn over a warning's on the same line.
        std::stable_partition(dots.begin(), dots.end(),
                              [&](const auto &dot) { return dot.color == colors.problemError; });
    }
    SelectionMarks::of(m_editor).set(Group, underlines);
    if (m_margin)
        m_margin->setLineMarks(dots);
}

QString ProblemMarks::toolTipAt(int position) const {
    const QList<DocumentCheck::Problem> &problems = m_check.problems();
    QStringList messages;
    for (qsizetype i = m_first; i < m_end && i < problems.size(); ++i) {
        const QTextCursor &place = problems[i].place();
        // A mark covers its characters; the caret's place just after its last is not on it.
        if (place.selectionStart() <= position &&
            (position < place.selectionEnd() || position == place.selectionStart()))
            messages.append(problems[i].problem.message);
    }
    return messages.join(QLatin1Char('\n'));
}

bool ProblemMarks::eventFilter(QObject *watched, QEvent *event) {
    // Also called while the editor is being destroyed: only the event's type is read first.
    if (event->type() == QEvent::ToolTip && watched == m_viewport) {
        auto *help = static_cast<QHelpEvent *>(event);
        // The character under the pointer, not the gap nearest it.
        const QTextCursor cursor = m_editor->cursorForPosition(help->pos());
        const QRect caret = m_editor->cursorRect(cursor);
        const int position = cursor.position() - (help->pos().x() < caret.x() ? 1 : 0);
        const QString text = toolTipAt(std::max(position, 0));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, m_editor->viewport());
        return true;
    }
    if ((event->type() == QEvent::Resize || event->type() == QEvent::PaletteChange) &&
        watched == m_editor)
        refresh();
    return false;
}
