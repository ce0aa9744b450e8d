// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/sourcehighlighter.h"

#include "documents/pageeditor.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// An edit of at most this many lines is read at once, to know whether the lines after it
// change; a larger one (a page read in, a big paste) is left to the next paint.
constexpr int EagerLines = 256;
} // namespace

SourceHighlighter::SourceHighlighter(PageEditor *editor)
    : QObject(editor), m_editor(editor), m_colors(editor->palette()) {
    setObjectName(QStringLiteral("sourceHighlighter"));
    const int lines = editor->document()->blockCount();
    m_end.assign(size_t(lines), -1);
    m_coloured.assign(size_t(lines), -1);
    takePalette();
    connect(editor->document(), &QTextDocument::contentsChange, this,
            &SourceHighlighter::contentsChange);
    editor->installEventFilter(this);
    // Filters run newest first: this one colours the lines before the editor paints them.
    editor->viewport()->installEventFilter(this);
}

SourceHighlighter *SourceHighlighter::of(const PageEditor *editor) {
    return editor->findChild<SourceHighlighter *>(QString(), Qt::FindDirectChildrenOnly);
}

bool SourceHighlighter::eventFilter(QObject *watched, QEvent *event) {
    // The type first: the filter also sees the events of an editor being destroyed, when it
    // is no longer a scroll area to ask for its viewport.
    if (event->type() == QEvent::Paint && watched == m_editor->viewport())
        colourShownLines();
    else if (event->type() == QEvent::PaletteChange && watched == m_editor)
        takePalette();
    return false;
}

void SourceHighlighter::takePalette() {
    m_colors = SourceColors(m_editor->palette());
    for (int k = 0; k < SpanKindCount; ++k) {
        const auto kind = SpanKind(k);
        QTextCharFormat format;
        format.setForeground(m_colors.kind[size_t(k)]);
        if (kind >= SpanKind::Script)
            format.setBackground(m_colors.codeBackground);
        m_formats[size_t(k)] = format;
    }
    std::fill(m_coloured.begin(), m_coloured.end(), -1);
    m_editor->viewport()->update();
    emit colorsChanged();
}

LexState SourceHighlighter::stateBefore(int line) {
    if (line <= 0)
        return PageStart;
    ensureStates(line);
    return m_end[size_t(line - 1)];
}

void SourceHighlighter::ensureStates(int upTo) {
    upTo = std::min(upTo, int(m_end.size()));
    if (m_valid >= upTo)
        return;
    QTextBlock block = m_editor->document()->findBlockByNumber(m_valid);
    LexState state = m_valid == 0 ? PageStart : m_end[size_t(m_valid - 1)];
    while (m_valid < upTo && block.isValid()) {
        const int line = m_valid;
        state = lexLine(block.text(), state);
        const LexState before = m_end[size_t(line)];
        m_end[size_t(line)] = state;
        m_valid = line + 1;
        block = block.next();
        if (m_valid > m_trusted) {
            m_dirty = m_trusted = m_valid;
        } else if (line >= m_dirty && state == before) {
            // This line ends as it did and nothing after it was edited: the chain holds.
            m_valid = m_dirty = m_trusted;
            if (m_valid < upTo)
                block = m_editor->document()->findBlockByNumber(m_valid);
            state = m_end[size_t(m_valid - 1)];
        }
    }
}

void SourceHighlighter::contentsChange(int from, int removed, int added) {
    Q_UNUSED(removed);
    const QTextDocument *doc = m_editor->document();
    const int lines = doc->blockCount();
    const int delta = lines - int(m_end.size());
    const QTextBlock first = doc->findBlock(from);
    const QTextBlock last = doc->findBlock(from + added);
    const int start = first.isValid() ? first.blockNumber() : lines - 1;
    const int end = last.isValid() ? last.blockNumber() : lines - 1; // the new lines [start, end]
    const int oldEnd = end - delta;                                  // were [start, oldEnd]
    if (start < 0 || oldEnd < start || oldEnd >= int(m_end.size())) {
        // Not a change this bookkeeping can follow: read everything again when shown.
        m_end.assign(size_t(lines), -1);
        m_coloured.assign(size_t(lines), -1);
        m_valid = m_dirty = m_trusted = 0;
        return;
    }
    const LexState endedIn = m_end[size_t(oldEnd)];
    // Typing within a line, the usual edit, moves nothing; lines come or go only at the edit.
    auto replace = [&](std::vector<LexState> &states) {
        const auto first = states.begin() + start;
        std::fill(first, first + (std::min(end, oldEnd) - start + 1), -1);
        if (delta > 0)
            states.insert(first + (oldEnd - start + 1), size_t(delta), -1);
        else if (delta < 0)
            states.erase(first + (end - start + 1), first + (oldEnd - start + 1));
    };
    replace(m_end);
    replace(m_coloured);

    // Move the marks to the new line numbers; one inside the edit moves to its end.
    auto moved = [&](int mark) { return mark > oldEnd ? mark + delta : std::min(mark, end + 1); };
    if (start < m_trusted) {
        m_trusted = moved(m_trusted);
        m_dirty = std::min(std::max(moved(m_dirty), end + 1), m_trusted);
        m_valid = std::min(m_valid, start);
        if (m_trusted <= end)
            m_trusted = m_dirty = start;
    }
    if (end - start >= EagerLines) {
        m_editor->viewport()->update();
        return;
    }
    if (m_valid < start)
        return; // beyond what has been read: nothing shown depends on it yet
    // The edited lines and the one after them: where that one ends as before, the chain
    // holds again at once.
    ensureStates(end + 2);
    // When the edited lines end otherwise than before, lines after them may look different:
    // show them again if they are in view (the editor itself repaints only the edited lines).
    if (m_valid > end && m_end[size_t(end)] != endedIn) {
        const QTextBlock after = doc->findBlockByNumber(end + 1);
        if (after.isValid() && m_editor->blockRect(after).top() < m_editor->viewport()->height())
            m_editor->viewport()->update();
    }
}

void SourceHighlighter::colourShownLines() {
    QTextBlock block = m_editor->firstShownBlock();
    if (!block.isValid())
        return;
    const int first = block.blockNumber();
    // Every line is at least one row high: this many lines cover the view.
    const int rows =
        m_editor->viewport()->height() / std::max(1, m_editor->fontMetrics().lineSpacing()) + 2;
    ensureStates(first + rows);
    QTextDocument *doc = m_editor->document();
    QList<Span> spans;
    for (int line = first; line < first + rows && block.isValid(); ++line, block = block.next()) {
        const LexState start = line == 0 ? PageStart : m_end[size_t(line - 1)];
        if (m_coloured[size_t(line)] == start)
            continue;
        m_coloured[size_t(line)] = start;
        QTextLayout *layout = block.layout();
        const QString text = block.text();
        spans.clear();
        if (text.size() <= LongestColoured)
            lexLine(text, start, &spans);
        if (spans.isEmpty() && layout->formats().isEmpty())
            continue;
        QList<QTextLayout::FormatRange> ranges;
        ranges.reserve(spans.size());
        for (const Span &span : spans)
            ranges.append({span.start, span.length, m_formats[size_t(span.kind)]});
        // Laid out once before the colours change it, so that a first layout's new height
        // reaches the editor as usual; the colours themselves change no height.
        m_editor->blockRect(block);
        layout->setFormats(ranges);
        // setFormats leaves the line marked as changed in the document, to be reported with
        // the next edit; this takes the mark now. Its layout is redone here, and the update
        // the layout would ask for is not wanted: the paint about to happen shows it.
        const QSignalBlocker quiet(doc->documentLayout());
        doc->markContentsDirty(block.position(), block.length());
    }
}
