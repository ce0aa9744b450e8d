// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/typingaids.h"

#include "core/html/autoclose.h"
#include "core/html/completion.h"
#include "core/html/linetags.h"
#include "core/shell/options.h"
#include "documents/completionlist.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/sourcehighlighter.h"
#include "documents/workspace.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>

namespace {
const QString LineBreak = QStringLiteral("\r\n"); // written as the page's own break

// The keys the list takes while it is open; every other key goes to the page.
bool isListKey(const QKeyEvent *key) {
    // Any modifier except the keypad flag (Shift+Up, Ctrl+Enter) leaves the key to the page, so
    // Shift+arrows still select while the list is open.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// The characters after which a closed list opens; once open, it follows every key.
bool opensList(const QString &text) {
    // Only a one-character text counts, so a paste or an input-method string never opens the list,
    // even if it ends in one of these characters.
    return text.size() == 1 && QStringLiteral("</ \"'=&").contains(text[0]);
}
} // namespace

TypingAids::TypingAids(PageEditor *editor, SourceHighlighter &highlighter, Options &options)
    : QObject(editor), m_editor(editor), m_highlighter(highlighter), m_options(options),
      m_on(TypingOptions::read(options)) {
    setObjectName(QStringLiteral("typingAids"));
    // The filter sees the editor's key events before the editor does, so a key it consumes never
    // reaches the text.
    editor->installEventFilter(this);
    connect(editor, &PageEditor::keyTyped, this, &TypingAids::typed);
    // Only typing options are read again. Turning completion off also closes a list that is
    // already open, because typed() would no longer refresh it.
    connect(&options, &Options::changed, this, [this](const QString &key) {
        if (!TypingOptions::isTypingKey(key))
            return;
        m_on = TypingOptions::read(m_options);
        if (!m_on.completion)
            hideList();
    });
    // Example: the list opened for "<di" at position 40. A click at 38, or on another line, closes
    // it, but typing on past 42 keeps it.
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        // The caret left the word the list completes (a click, an arrow key): it has no use.
        const int caret = m_editor->textCursor().position();
        if (m_list && m_list->isVisible() &&
            (caret < m_listFrom ||
             m_editor->document()->findBlock(m_listFrom) != m_editor->textCursor().block()))
            hideList();
    });
    // valueChanged carries the new value, and hideList simply takes no argument. Any scroll in
    // either direction closes the list.
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, &TypingAids::hideList);
    connect(editor->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TypingAids::hideList);
}

// A read-only editor is filtered not at all: it gets no list keys, no indenting and no newline
// handling.
bool TypingAids::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_editor || m_editor->isReadOnly())
        return false;
    const bool listOpen = m_list && m_list->isVisible();
    if (event->type() == QEvent::ShortcutOverride) {
        // Escape and the arrows belong to the open list, not to a command that has them.
        auto *key = static_cast<QKeyEvent *>(event);
        // Accepting the override stops the shortcut map from running a command, so the key arrives
        // as a KeyPress and is caught below.
        if (listOpen && isListKey(key)) {
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        hideList();
        // Returns false so the editor still gets its own focus-out.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // These keys never reach the editor while the list is open; listKey always consumes them.
    if (listOpen && isListKey(key))
        return listKey(key);
    // A page with lines in pieces (a line of a megabyte) is edited as it always was.
    if (!m_on.autoIndent || m_editor->anyLineInPieces())
        return false;
    // Every case that returns true has already done the edit, so the editor must not also insert
    // the key.
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The keypad flag is allowed, so the Enter key on the number pad also indents.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false; // Shift+Enter and the like stay the editor's
        newLine();
        return true;
    case Qt::Key_Tab: {
        if (key->modifiers() != Qt::NoModifier)
            return false;
        const QTextCursor cursor = m_editor->textCursor();
        const QTextDocument *doc = m_editor->document();
        if (doc->findBlock(cursor.selectionStart()) == doc->findBlock(cursor.selectionEnd()))
            return false; // within a line Tab writes a tab, as it did
        indentLines(true);
        return true;
    }
    // Shift+Tab unindents even within one line, and whatever modifiers come with it are ignored.
    case Qt::Key_Backtab:
        indentLines(false);
        return true;
    default:
        return false;
    }
}

bool TypingAids::listKey(QKeyEvent *key) {
    switch (key->key()) {
    case Qt::Key_Escape:
        hideList();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        takeEntry();
        break;
    default:
        m_list->step(key->key());
        break;
    }
    // Always true, so Escape, Up or PageDown neither move the caret nor reach a menu.
    return true;
}

// The typed character is already in the text when this runs. Auto-closing runs before completion,
// so completion reads any end tag just written.
void TypingAids::typed(int key, const QString &text) {
    if (m_editor->isReadOnly() || m_editor->anyLineInPieces())
        return;
    if (m_editor->textCursor().hasSelection())
        return;
    if (m_on.autoClose && text == QLatin1String(">"))
        endTagAfterGreaterThan();
    else if (m_on.autoClose && text == QLatin1String("/"))
        endTagAfterSlash();
    if (!m_on.completion)
        return;
    Q_UNUSED(key);
    // An open list follows every key (narrowing, or closing when nothing matches).
    if (m_list && m_list->isVisible())
        refreshCompletion(false);
    else if (opensList(text))
        refreshCompletion(true);
}

// The lines are read on demand: text fetches one block per call, and stateBefore may make the
// highlighter read lines up to n first.
SourceLines TypingAids::sourceLines() const {
    const QTextDocument *doc = m_editor->document();
    SourceLines lines;
    lines.count = doc->blockCount();
    lines.text = [doc](int n) { return doc->findBlockByNumber(n).text(); };
    lines.stateBefore = [this](int n) { return m_highlighter.stateBefore(n); };
    return lines;
}

void TypingAids::endTagAfterGreaterThan() {
    QTextCursor cursor = m_editor->textCursor();
    const QTextBlock block = cursor.block();
    // The state at the start of the line tells the analysis whether the line begins inside a tag,
    // comment or similar context.
    const auto insertion = endTagAfterStartTag(block.text(), cursor.positionInBlock(),
                                               m_highlighter.stateBefore(block.blockNumber()));
    if (!insertion)
        return;
    const int caret = cursor.position();
    m_editor->insertText(cursor, insertion->text);
    // insertion->caret counts from where the caret stood before the insertion, so a caret of 0
    // leaves it in front of the inserted text.
    cursor.setPosition(caret + insertion->caret);
    m_editor->setTextCursor(cursor);
}

void TypingAids::endTagAfterSlash() {
    QTextCursor cursor = m_editor->textCursor();
    const QTextBlock block = cursor.block();
    const QString line = block.text();
    const int column = cursor.positionInBlock();
    // The '/' is already at column-1, so "<" must be just before it. For example, in "  </" the
    // caret is at 4 and line[2] is '<'. The column < 2 guard keeps the read inside the line.
    if (column < 2 || line[column - 2] != u'<')
        return;
    const auto element = elementToEnd(sourceLines(), block.blockNumber(), column);
    if (!element)
        return;
    const TypedInsertion insertion = endTagInsertion(*element, QStringView(line).mid(column));
    const int caret = cursor.position();
    // The end tag and any re-indenting form one undo step.
    cursor.beginEditBlock();
    m_editor->insertText(cursor, insertion.text);
    int end = caret + insertion.caret;
    // An end tag that begins its line takes back the level its element opened.
    const QStringView blanks = leadingBlanks(line);
    // Re-indenting happens only when nothing but blanks comes before "</", that is, when the end
    // tag begins its line.
    if (m_on.autoIndent && blanks.size() == column - 2) {
        if (const auto indent =
                indentForEndTag(QStringView(line).left(column), *element, m_on.indent)) {
            QTextCursor lead(block);
            // lead selects the line's leading blanks, and the insertion replaces them with the
            // computed indent.
            lead.setPosition(block.position() + int(blanks.size()), QTextCursor::KeepAnchor);
            m_editor->insertText(lead, *indent);
            // The indent lies before the caret and shifts it. Example: 4 blanks replaced by 2
            // moves end back by 2.
            end += int(indent->size() - blanks.size());
        }
    }
    cursor.endEditBlock();
    cursor.setPosition(end);
    m_editor->setTextCursor(cursor);
}

void TypingAids::refreshCompletion(bool mayOpen) {
    const QTextCursor cursor = m_editor->textCursor();
    const QTextBlock block = cursor.block();
    const QString line = block.text();
    const int column = cursor.positionInBlock();
    const LexState state = m_highlighter.stateBefore(block.blockNumber());
    Completion completion = completionAt(line, column, state);
    if (completion.kind == CompletionKind::ElementName ||
        completion.kind == CompletionKind::EndTagName) {
        // What the enclosing element usually holds comes first: the element open at the <.
        const int lessThan =
            completion.start - (completion.kind == CompletionKind::EndTagName ? 2 : 1);
        if (const auto parent =
                innermostOpenElement(sourceLines(), block.blockNumber(), std::max(0, lessThan)))
            completion = completionAt(line, column, state, parent->name);
    }
    if (completion.kind == CompletionKind::None || completion.entries.isEmpty()) {
        hideList();
        return;
    }
    // With no list open, only a key that opens lists may open one. Other keys that still yield
    // entries leave the list closed.
    if (!mayOpen && !(m_list && m_list->isVisible()))
        return;
    // The list is made once, on first use, and after that only shown and hidden.
    if (!m_list) {
        m_list = new CompletionList(m_editor);
        connect(m_list, &CompletionList::entryClicked, this, &TypingAids::takeEntry);
    }
    // m_listFrom is a document position. takeEntry replaces from there up to the caret, and the
    // caret watcher uses it to tell when the caret has left the word.
    m_listFrom = block.position() + completion.start;
    m_list->offer(completion.entries);
}

void TypingAids::takeEntry() {
    const CompletionEntry *entry = m_list ? m_list->currentEntry() : nullptr;
    if (!entry) {
        hideList();
        return;
    }
    // The entry is copied before hiding, so nothing afterwards depends on the list's storage.
    const CompletionEntry taken = *entry;
    hideList();
    QTextCursor cursor = m_editor->textCursor();
    const int from = m_listFrom;
    // The anchor stays at the caret, so the selection covers the word typed since m_listFrom, and
    // the entry replaces it.
    cursor.setPosition(from, QTextCursor::KeepAnchor);
    m_editor->insertText(cursor, taken.text);
    cursor.setPosition(from + taken.caret);
    m_editor->setTextCursor(cursor);
    // Gives focus back to the editor after the entry was taken with a click on the list.
    m_editor->setFocus();
}

void TypingAids::hideList() {
    if (m_list)
        m_list->hide();
}

void TypingAids::newLine() {
    hideList();
    QTextCursor cursor = m_editor->textCursor();
    cursor.beginEditBlock();
    // Removing a selection in the same edit block makes replace-and-break one undo step. The
    // indent is computed on the line as it is afterwards.
    cursor.removeSelectedText();
    const QTextBlock block = cursor.block();
    const QString line = block.text();
    const int column = cursor.positionInBlock();
    const NewLineIndent indent =
        indentForNewLine(QStringView(line).left(column), QStringView(line).mid(column),
                         m_highlighter.stateBefore(block.blockNumber()), m_on.indent);
    m_editor->insertText(cursor, LineBreak + indent.indent);
    const int caret = cursor.position();
    // A closing indent adds a second break. The text after the caret goes to its own line, and the
    // caret stays on the middle line recorded just above.
    if (!indent.closingIndent.isNull())
        m_editor->insertText(cursor, LineBreak + indent.closingIndent);
    cursor.endEditBlock();
    cursor.setPosition(caret);
    m_editor->setTextCursor(cursor);
    m_editor->ensureCursorVisible();
}

void TypingAids::indentLines(bool deeper) {
    QTextCursor cursor = m_editor->textCursor();
    const QTextDocument *doc = m_editor->document();
    QTextBlock first = doc->findBlock(cursor.selectionStart());
    QTextBlock last = doc->findBlock(cursor.selectionEnd());
    // A selection that ends at the start of a line does not take that line along.
    if (last != first && cursor.selectionEnd() == last.position())
        last = last.previous();
    const int lastNumber = last.blockNumber();
    cursor.beginEditBlock();
    for (QTextBlock block = first; block.isValid() && block.blockNumber() <= lastNumber;
         block = block.next()) {
        const QString line = block.text();
        const QString changed =
            deeper ? indentedLine(line, m_on.indent) : unindentedLine(line, m_on.indent);
        // Lines that would not change are left out, so they add nothing to the undo step.
        if (changed == line)
            continue;
        QTextCursor whole(block);
        whole.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        m_editor->insertText(whole, changed);
    }
    cursor.endEditBlock();
    // The lines stay selected whole, so Tab can be pressed again.
    cursor.setPosition(first.position());
    const QTextBlock end = doc->findBlockByNumber(lastNumber);
    // block.length() counts the line break, so length - 1 ends the selection at the last character
    // of the last line.
    cursor.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
}

void attachTypingAids(Workspace &workspace, Options &options) {
    workspace.addEditorAddOn([&options](frmEditor &window) {
        PageEditor *editor = window.txtEditor();
        // Editors without a highlighter get no typing aids, because every aid reads lexer states
        // from it.
        if (SourceHighlighter *highlighter = SourceHighlighter::of(editor))
            new TypingAids(editor, *highlighter, options);
    });
}
