// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/spell/speller.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QTextCursor>
#include <memory>
#include <optional>

class PageEditor;
class QPalette;
class QTextBlock;
class SourceHighlighter;
class Spelling;

// The misspelt words of one editor's shown lines, with a wavy underline. Lines are read as the
// highlighter reads them, where and when they are painted: a page of any length costs what its
// screen holds. Each line's words and answers are kept until its text, the state it starts in or
// the speller changes, so a keystroke reads its own line again and no other. While the caret
// stands at a word just typed, that word is left unmarked: it is not finished yet.
class SpellMarks : public QObject {
    Q_OBJECT
public:
    SpellMarks(PageEditor *editor, SourceHighlighter &highlighter, Spelling &spelling);
    static SpellMarks *of(const PageEditor *editor);

    // The editor's extra selections that are this object's (SelectionMarks).
    static inline const QString Group = QStringLiteral("spelling");
    // Red that keeps a contrast of at least 3 to 1 with the palette's base, light or dark.
    static QColor underlineColor(const QPalette &palette);

    // The dictionary the page is checked with now; empty while checking is off or there is
    // none.
    QString dictionary();

    struct Misspelt {
        QTextCursor cursor; // selects the word in the page, references as written
        QString word;       // as the dictionary reads it
        std::shared_ptr<Speller> speller;
    };
    // The misspelt word at a document position (its start to its end), where the speller has
    // been read; nothing on a right word, on markup, or while checking is off.
    std::optional<Misspelt> misspeltAt(int position);
    Spelling *spelling() const { return m_spelling; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct LineWords;
    void markShownLines();
    // The line's misspelt words, the one at column typedAt (being typed: -1 for none) not
    // looked up.
    const LineWords &wordsOf(QTextBlock &block, bool startsInChecked, int typedAt,
                             const Speller &speller);
    bool startsInChecked(const QTextBlock &block);
    void setMarks(const QList<std::pair<int, int>> &ranges);
    void forget();
    void contentsChange(int from, int removed, int added);
    void caretMoved();

    PageEditor *m_editor;
    SourceHighlighter &m_highlighter;
    QPointer<Spelling> m_spelling;
    QColor m_color;
    // Bumped whenever the answers kept for lines may be wrong: another speller, words added.
    quint64 m_generation = 1;
    QString m_dictionary;
    bool m_dictionaryKnown = false;
    bool m_forceMarks = false; // set the marks even when they stand where they did (a new colour)
    // Where the last small edit left the caret: the word there is being typed.
    int m_typedAt = -1;
};
