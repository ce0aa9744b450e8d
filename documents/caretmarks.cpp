#include "documents/caretmarks.h"

#include "core/view/tagmatch.h"
#include "documents/selectionmarks.h"
#include "documents/sourcehighlighter.h"
#include "documents/txteditor.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

CaretMarks::CaretMarks(TxtEditor *editor, SourceHighlighter &highlighter)
    : QObject(editor), m_editor(editor), m_highlighter(highlighter) {
    setObjectName(QStringLiteral("caretMarks"));
    m_matchSoon = new QTimer(this);
    m_matchSoon->setSingleShot(true);
    m_matchSoon->setInterval(0);
    connect(m_matchSoon, &QTimer::timeout, this, &CaretMarks::matchTag);
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &CaretMarks::follow);
    connect(&highlighter, &SourceHighlighter::colorsChanged, this, &CaretMarks::follow);
    follow();
}

void CaretMarks::follow() {
    const QTextCursor caret = m_editor->textCursor();
    const SourceColors &colors = m_highlighter.colors();
    SelectionMarks &marks = SelectionMarks::of(m_editor);

    QTextEdit::ExtraSelection line;
    line.format.setBackground(colors.currentLine);
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = caret;
    line.cursor.clearSelection();
    marks.set(CurrentLine, {line});
    // The old marks go at once: they may stand on text just changed.
    marks.set(MatchingTags, {});
    m_matchSoon->start();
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
