// SPDX-License-Identifier: GPL-3.0-or-later
#include "find/pageedits.h"

#include "documents/pageeditor.h"

#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <climits>
#include <map>

namespace {
// The document position of a column (from 0) of a line (from 1). A column at the very end of
// one piece of a line shown in pieces is the start of the next piece, so that a selection from
// there never takes the separator between the pieces.
int positionOf(const PageEditor &editor, int line, qsizetype column) {
    int position = editor.positionOfLine(line, int(qMin<qsizetype>(column, INT_MAX - 1)) + 1);
    const QTextBlock block = editor.document()->findBlock(position);
    const QTextBlock next = block.next();
    if (position == block.position() + block.length() - 1 && next.isValid() &&
        editor.isContinuation(next))
        position = next.position();
    return position;
}

// A line's text without the separators between its pieces: a match never spans a line break,
// so any separator inside one line stands for no character of the page.
QString lineText(const PageEditor &editor, int line) {
    QTextCursor cursor(editor.document());
    cursor.setPosition(editor.positionOfLine(line, 1));
    cursor.setPosition(editor.positionOfLine(line, INT_MAX), QTextCursor::KeepAnchor);
    return cursor.selectedText().remove(QChar::ParagraphSeparator);
}

QTextCursor cursorOver(const PageEditor &editor, int line, qsizetype column, qsizetype length) {
    QTextCursor cursor(editor.document());
    cursor.setPosition(positionOf(editor, line, column));
    cursor.setPosition(length > 0 ? positionOf(editor, line, column + length) : cursor.position(),
                       QTextCursor::KeepAnchor);
    return cursor;
}
} // namespace

void selectMatch(PageEditor &editor, const FileMatch &match) {
    editor.setTextCursor(cursorOver(editor, match.line, match.column, match.length));
    editor.ensureCursorVisible();
}

EditorReplacement replaceInEditor(PageEditor &editor, const TextMatcher &matcher,
                                  const FileResult &result, const QString &with) {
    EditorReplacement done;
    // The ticked matches by line, each once: a line is checked as a whole before any of it
    // changes, as replacing in a closed page checks it.
    std::map<int, QList<std::pair<qsizetype, qsizetype>>> ticked;
    for (const FileMatch &match : result.matches) {
        auto &spans = ticked[match.line];
        const std::pair span(match.column, match.length);
        if (match.ticked && !spans.contains(span))
            spans << span;
    }
    if (!matcher.isValid())
        return done;
    const int lines = editor.lineCount();
    QTextCursor edit(editor.document());
    bool begun = false;
    // From the last line up, and right to left in each, so that what is still to be replaced
    // stands where it was found.
    for (auto it = ticked.rbegin(); it != ticked.rend(); ++it) {
        const auto &[line, spans] = *it;
        if (spans.isEmpty())
            continue;
        if (line < 1 || line > lines) {
            done.missing += int(spans.size());
            continue;
        }
        const QString text = lineText(editor, line);
        const QList<LineMatch> all = matcher.all(text);
        for (auto match = all.crbegin(); match != all.crend(); ++match) {
            if (!spans.contains(std::pair(match->start, match->length)))
                continue;
            if (!begun) {
                edit.beginEditBlock();
                begun = true;
            }
            QTextCursor place = cursorOver(editor, line, match->start, match->length);
            edit.setPosition(place.anchor());
            edit.setPosition(place.position(), QTextCursor::KeepAnchor);
            editor.insertText(edit, matcher.replacement(*match, with));
            ++done.replaced;
        }
        done.missing +=
            int(spans.size()) - int(std::count_if(all.begin(), all.end(), [&](const LineMatch &m) {
                return spans.contains(std::pair(m.start, m.length));
            }));
    }
    if (begun)
        edit.endEditBlock();
    return done;
}
