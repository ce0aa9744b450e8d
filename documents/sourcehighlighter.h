// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/view/htmllexer.h"
#include "documents/sourcecolors.h"

#include <QObject>
#include <QTextCharFormat>
#include <vector>

class PageEditor;

// HTML highlighting of one editor, lazily: a line is read where it is shown or where an
// edit's effect reaches, never the whole page at once.
//
// It keeps the lexer's state at the end of every line it has read and a watermark: the lines
// before it hold right states. Just before the editor paints, it reads forward from the
// watermark as far as the last line shown and sets the colours of the shown lines on their
// layouts (additional formats: colour only, so neither the text, the undo stack, the
// text-changed mark nor the characters' own fonts are touched). After an edit it reads the
// edited lines again; when the line after them ends in the state it ended in before, the
// states further on are still right and nothing more is read.
class SourceHighlighter : public QObject {
    Q_OBJECT
public:
    explicit SourceHighlighter(PageEditor *editor);
    static SourceHighlighter *of(const PageEditor *editor);

    // The state line (block number) starts in, reading lines up to it first where needed.
    LexState stateBefore(int line);
    const SourceColors &colors() const { return m_colors; }
    QTextCharFormat format(SpanKind kind) const { return m_formats[size_t(kind)]; }
    // How many lines from the top have right states: what has been read so far.
    int linesKnown() const { return m_valid; }

    // Lines longer than this are shown without colours: laying out one line of hundreds of
    // thousands of coloured pieces would stop the window.
    static constexpr int LongestColoured = 20000;

signals:
    // The palette changed, and with it the colours.
    void colorsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void contentsChange(int from, int removed, int added);
    void ensureStates(int upTo);
    void colourShownLines();
    void takePalette();

    PageEditor *m_editor;
    SourceColors m_colors;
    std::array<QTextCharFormat, SpanKindCount> m_formats;
    // Per line: the state it ends in, and the state its colours were made for (-1: none).
    std::vector<LexState> m_end;
    std::vector<LexState> m_coloured;
    // Lines [0, m_valid) have right end states. Lines [m_dirty, m_trusted) hold end states
    // that are right once the line before them is: an edit between m_valid and m_dirty
    // broke the chain, and reading joins it again where a line ends as it did.
    int m_valid = 0;
    int m_dirty = 0;
    int m_trusted = 0;
};
