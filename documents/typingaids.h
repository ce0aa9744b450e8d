// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/html/typingoptions.h"
#include "core/view/tagmatch.h"

#include <QObject>

class CompletionList;
class Options;
class PageEditor;
class SourceHighlighter;
class Workspace;
class QKeyEvent;

// What happens while the user types in a page: the end tag after the > of a start tag and
// after </, the completion list, the indentation of a new line and of selected lines. It
// reads the page's state from the highlighter's lexer and the caret's line, never the whole
// page; each aid can be switched off in the settings store, and a change there counts at once.
class TypingAids : public QObject {
    Q_OBJECT
public:
    TypingAids(PageEditor *editor, SourceHighlighter &highlighter, Options &options);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool listKey(QKeyEvent *key);
    void typed(int key, const QString &text);
    void endTagAfterGreaterThan();
    void endTagAfterSlash();
    void refreshCompletion(bool mayOpen);
    void takeEntry();
    void hideList();
    void newLine();
    void indentLines(bool deeper);
    SourceLines sourceLines() const;

    PageEditor *m_editor;
    SourceHighlighter &m_highlighter;
    Options &m_options;
    TypingOptions m_on;
    CompletionList *m_list = nullptr; // made when first needed
    int m_listFrom = -1; // where the text an entry replaces begins (a document position)
};

// Gives every document window the typing aids, after the source view (they read its lexer).
void attachTypingAids(Workspace &workspace, Options &options);
