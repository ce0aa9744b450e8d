// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/find/textsearch.h"

#include <QTextCursor>
#include <QTimer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class PageEditor;

// The find bar below a document's editor: find next and previous (Enter and Shift+Enter in the
// find field), match case, whole word, regular expression, going on from the other end of the
// page with a note, the number of matches, and replace and replace all (one undo step). Escape
// closes it and gives the keyboard back to the editor.
class FindBar : public QWidget {
    Q_OBJECT
public:
    explicit FindBar(PageEditor *editor, QWidget *parent = nullptr);

    // Shows the bar (with the replace row or without) with the keyboard in the find field,
    // which takes the editor's selection when it lies within one line.
    void open(bool withReplace);
    void closeBar();

    bool findNext();
    bool findPrevious();
    // Replaces the selection when it is a match, then finds the next one.
    void replace();
    // Replaces every match of the page in one undo step; how many.
    int replaceAll();

    FindOptions options() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TextMatcher matcher() const;
    bool find(bool forward);
    // The selection when it is exactly a match of the pattern.
    PageMatch selectedMatch(const TextMatcher &matcher) const;
    void select(const PageMatch &match);
    void showCount();
    void countLater();
    void note(const QString &text);

    PageEditor *m_editor;
    QLineEdit *m_findEdit;
    QLineEdit *m_replaceEdit;
    QCheckBox *m_matchCaseCheck;
    QCheckBox *m_wholeWordCheck;
    QCheckBox *m_regularExpressionCheck;
    QLabel *m_statusLabel;
    QLabel *m_noteLabel;
    QList<QWidget *> m_replaceRow;
    QTimer m_countTimer;
};
