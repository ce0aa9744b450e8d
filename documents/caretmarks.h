// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTextCursor>

class QTimer;

class SourceHighlighter;
class PageEditor;

// What follows the caret in the text: the line it is on, and, when it stands on a tag's
// name, that tag and the one it pairs with (its end tag, or its start tag). The tags are
// looked for once the caret has come to rest in an event loop turn: a page read into the
// window moves the caret to its end and back, and nothing is read for that.
class CaretMarks : public QObject {
    Q_OBJECT
public:
    CaretMarks(PageEditor *editor, SourceHighlighter &highlighter);

    static inline const QString CurrentLine = QStringLiteral("currentLine");
    static inline const QString MatchingTags = QStringLiteral("matchingTags");

private:
    void follow();
    void markLine(bool anew);
    void matchTag();

    PageEditor *m_editor;
    SourceHighlighter &m_highlighter;
    QTimer *m_matchSoon;
    QTextCursor m_line; // the current line's mark
};
