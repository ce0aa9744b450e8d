// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/find/backgroundsearch.h"
#include "core/find/textsearch.h"

#include <QTextCursor>
#include <QTimer>
#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class PageEditor;

// The find bar below a document's editor: find next and previous (Enter and Shift+Enter in the
// find field), match case, whole word, regular expression, going on from the other end of the
// page with a note, the number of matches, and replace and replace all (one undo step). Escape
// closes it and gives the keyboard back to the editor.
//
// A search by a regular expression that takes longer than a moment goes on on a worker thread
// (some expressions try their ways for seconds on every line), the window going on meanwhile:
// Escape stops it (a second Escape closes the bar), and so does a new pattern.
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
    // Whether a search (finding, replacing all or counting) goes on on a worker thread.
    bool searching() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TextMatcher matcher() const;
    SearchRequest request(SearchRequest::Kind kind) const;
    // Runs request here when it ends within a moment, else starts it on background (on the
    // page as it is now) and returns none.
    std::optional<SearchResult> search(const SearchRequest &request, BackgroundSearch &background);
    // What an answer from a worker is checked against: the page and the caret when it was
    // asked.
    struct Asked {
        SearchRequest::Kind kind = SearchRequest::Forward;
        int revision = -1;
        int anchor = -1;
        int position = -1;
    };
    Asked asked(SearchRequest::Kind kind) const;
    bool stillAsIt(const Asked &asked) const;
    void found(const SearchResult &result);
    void counted(const SearchResult &result);
    void stopSearching();
    void escape();

    bool find(bool forward);
    bool showFound(const PageMatch &found, bool forward);
    int replaceFound(const QList<std::pair<int, QList<LineMatch>>> &matches);
    void showCounted(const MatchCount &count);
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
    BackgroundSearch *m_finding;  // find next or previous, replace all
    BackgroundSearch *m_counting; // the number of matches
    Asked m_askedFind;
    Asked m_askedCount;
};
