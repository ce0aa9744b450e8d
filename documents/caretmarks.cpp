// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/caretmarks.h"

#include "core/view/tagmatch.h"
#include "documents/pageeditor.h"
#include "documents/selectionmarks.h"
#include "documents/sourcehighlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

CaretMarks::CaretMarks(PageEditor *editor, SourceHighlighter &highlighter)
    : QObject(editor), m_editor(editor), m_highlighter(highlighter) {
    setObjectName(QStringLiteral("caretMarks"));
    m_matchSoon = new QTimer(this);
    m_matchSoon->setSingleShot(true);
    m_matchSoon->setInterval(0);
    connect(m_matchSoon, &QTimer::timeout, this, &CaretMarks::matchTag);
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &CaretMarks::follow);
    connect(&highlighter, &SourceHighlighter::colorsChanged, this, [this] {
        markLine(true);
        matchTag();
    });
    follow();
}

void CaretMarks::follow() {
    markLine(false);
    // The old tag marks go at once: they may stand on text just changed.
    SelectionMarks::of(m_editor).set(MatchingTags, {});
    m_matchSoon->start();
}

void CaretMarks::markLine(bool anew) {
    // The mark covers the caret's whole line with its line break (so that its last row is
    // marked to the right edge too). Its cursor moves with the text: while the caret stays on
    // that line (typing, say) the mark stands as it is, and the editor repaints nothing for
    // it. The last line has no break to cover: there the mark is the caret's row.
    const QTextBlock block = m_editor->textCursor().block();
    const int end = block.position() + block.length();
    if (!anew && m_line.anchor() == block.position() && m_line.position() == end)
        return;
    m_line = m_editor->textCursor();
    if (block.next().isValid()) {
        m_line.setPosition(block.position());
        m_line.setPosition(end, QTextCursor::KeepAnchor);
    } else {
        m_line.clearSelection();
    }
    QTextEdit::ExtraSelection line;
    line.format.setBackground(m_highlighter.colors().currentLine);
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = m_line;
    SelectionMarks::of(m_editor).set(CurrentLine, {line});
}

void CaretMarks::matchTag() {
    const QTextCursor caret = m_editor->textCursor();
    QList<QTextEdit::ExtraSelection> tags;
    if (!caret.hasSelection()) {
        const QTextDocument *doc = m_editor->document();
        SourceLines lines;
        lines.count = doc->blockCount();
        lines.text = [doc](int n) { return doc->findBlockByNumber(n).text(); };
        lines.stateBefore = [this](int n) { return m_highlighter.stateBefore(n); };
        const QTextBlock block = caret.block();
        if (const auto pair = matchTags(lines, block.blockNumber(), caret.positionInBlock())) {
            for (const TagPlace &place : {pair->first, pair->second}) {
                QTextEdit::ExtraSelection tag;
                tag.format.setBackground(m_highlighter.colors().matchingTag);
                tag.cursor = QTextCursor(doc->findBlockByNumber(place.line));
                tag.cursor.setPosition(tag.cursor.position() + place.start);
                tag.cursor.setPosition(tag.cursor.position() + place.length,
                                       QTextCursor::KeepAnchor);
                tags.append(tag);
            }
        }
    }
    SelectionMarks::of(m_editor).set(MatchingTags, tags);
}
