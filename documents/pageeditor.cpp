// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/pageeditor.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>
#include <limits>

namespace {
const QChar ParagraphSeparator(0x2029);

// The theme's fixed font, unless it is not fixed after all (some themes name a proportional
// one): then the system's monospace family, so that columns of source line up.
QFont editorFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch())
        return font;
    font.setFamilies({QStringLiteral("monospace"), QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

using Breaks::Kind;

// Where a line in text (from start) ends: the index of its break, or text's size.
qsizetype breakAt(QStringView text, qsizetype start) {
    for (qsizetype i = start; i < text.size(); ++i)
        if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n'))
            return i;
    return text.size();
}

// The length of the break at text[i] (1 or 2) and its style.
std::pair<int, PageFormat::LineEnd> breakOf(QStringView text, qsizetype i) {
    if (text[i] == QLatin1Char('\n'))
        return {1, PageFormat::LineEnd::Lf};
    if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
        return {2, PageFormat::LineEnd::CrLf};
    return {1, PageFormat::LineEnd::Cr};
}

// Puts a run of text in at cursor (its line breaks become the page's own): characters the
// document would take for separators go in as stand-ins that remember them.
void insertRun(QTextCursor &cursor, QStringView run, const QTextCharFormat &format) {
    qsizetype from = 0;
    for (qsizetype i = 0; i < run.size(); ++i) {
        if (!Breaks::isDocumentControl(run[i]))
            continue;
        cursor.insertText(run.sliced(from, i - from).toString(), format);
        QTextCharFormat standIn = format;
        standIn.setProperty(Breaks::LiteralProperty, int(run[i].unicode()));
        cursor.insertText(QString(Breaks::StandIn), standIn);
        from = i + 1;
    }
    cursor.insertText(run.sliced(from).toString(), format);
}

// A separator of kind in the format of the text around it.
QTextCharFormat separator(Kind kind, const QTextCharFormat &format) {
    QTextCharFormat result = format;
    result.merge(Breaks::separatorFormat(kind));
    return result;
}

// Writes text, whose breaks are of any style, as lines: a break of style mainEnd (or any
// break, with no mainEnd) is the page's own, another one is remembered as read; a line longer
// than a piece goes on in new blocks. lineLength carries the length of the line written so
// far from one call to the next. Runs of ordinary lines go in at once: the page's own breaks
// need nothing of their own, so a page whose breaks are all alike costs no more than before.
// Returns whether any other separator was written.
bool insertLines(QTextCursor &cursor, QStringView text, const QTextCharFormat &format,
                 std::optional<PageFormat::LineEnd> mainEnd, qsizetype &lineLength) {
    bool special = false;  // a separator other than the page's own break was written
    qsizetype pending = 0; // text from here on is not written yet
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = breakAt(text, start);
        qsizetype from = start;
        while (lineLength + (end - from) > Breaks::PieceLength) {
            qsizetype at = from + qMax<qsizetype>(Breaks::PieceLength - lineLength, 0);
            // The piece ends between tags or words where its last quarter allows.
            for (qsizetype i = at - 1; i >= from && i > at - Breaks::PieceLength / 4; --i) {
                if (text[i] == QLatin1Char('>') || text[i] == QLatin1Char(' ')) {
                    at = i + 1;
                    break;
                }
            }
            if (at > from && text[at - 1].isHighSurrogate())
                --at; // never between the halves of a surrogate pair
            insertRun(cursor, text.sliced(pending, at - pending), format);
            cursor.insertBlock(cursor.blockFormat(), separator(Breaks::Soft, format));
            special = true;
            pending = from = at;
            lineLength = 0;
        }
        lineLength += end - from;
        if (end == text.size())
            break;
        const auto [length, style] = breakOf(text, end);
        lineLength = 0;
        start = end + length;
        const Kind kind = mainEnd ? Breaks::kindOf(style, *mainEnd) : Breaks::Main;
        if (kind == Breaks::Main)
            continue; // written with the run it belongs to
        insertRun(cursor, text.sliced(pending, end - pending), format);
        cursor.insertBlock(cursor.blockFormat(), separator(kind, format));
        special = true;
        pending = start;
    }
    insertRun(cursor, text.sliced(pending), format);
    return special;
}
} // namespace

PageEditor::PageEditor(QWidget *parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("txtEditor"));
    setFont(editorFont());
    setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll bar that came and went with the length of the text would change the width of
    // the text, and a new width makes the layout build a line layout for every line of the
    // page at once: for a long page that is most of the time and memory of opening it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { emit rightClicked(viewport()->mapToGlobal(pos)); });
    connect(document(), &QTextDocument::contentsChange, this, &PageEditor::onContentsChange);
    // Text typed where the caret stands takes the format there: never a separator's kind or a
    // stand-in's character, which would make a new line break take an old one's style.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        const QTextCharFormat format = textCursor().charFormat();
        if (format.hasProperty(Breaks::KindProperty) || format.hasProperty(Breaks::LiteralProperty))
            setCurrentCharFormat(Breaks::plain(format));
    });
}

void PageEditor::onContentsChange(int position, int, int added) {
    if (m_loading)
        return;
    if (m_ownEdits > 0) {
        // Said by the edit itself; looking would cost a pass over every line between its
        // ends (all of a long selection that got tags at both ends).
        m_blockCount = document()->blockCount();
        m_breaks.noteBlocksChanged();
        if (m_ownSpecial)
            m_breaks.noteSpecial();
        m_ownSpecial = false;
        return;
    }
    const int blocks = document()->blockCount();
    if (blocks != m_blockCount) {
        m_blockCount = blocks;
        m_breaks.noteBlocksChanged();
    }
    if (added > 0)
        m_breaks.noteInserted(document(), position, position + added);
}

// An offset counts each break of a line as two characters (CR LF) and a separator that
// stands for no break as none; the document holds one character for either.
int PageEditor::offsetOf(int position) const {
    const int number = document()->findBlock(position).blockNumber();
    return position + number - 2 * m_breaks.softUpTo(document(), number);
}

int PageEditor::positionOf(int offset) const {
    if (offset <= 0)
        return 0;
    const QTextDocument *doc = document();
    // The last block whose offset is not past offset.
    int low = 0, high = doc->blockCount() - 1;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (offsetOf(doc->findBlockByNumber(mid).position()) <= offset)
            low = mid;
        else
            high = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(low);
    const int inBlock = offset - offsetOf(block.position());
    // An offset inside the CR LF pair, or past the end, stands at the end of the line.
    return block.position() + qMin(inBlock, block.length() - 1);
}

int PageEditor::lineNumberOf(const QTextBlock &block) const {
    const int number = block.blockNumber();
    return number + 1 - m_breaks.softUpTo(document(), number);
}

bool PageEditor::isContinuation(const QTextBlock &block) const {
    return block.blockNumber() > 0 && Breaks::kindBefore(block) == Breaks::Soft;
}

int PageEditor::columnOf(int position) const {
    // The line's first block may lie a few pieces back on a very long line.
    QTextBlock first = document()->findBlock(position);
    int separators = 0;
    while (isContinuation(first)) {
        first = first.previous();
        ++separators;
    }
    return position - first.position() - separators + 1;
}

bool PageEditor::unifyLineEnds() {
    if (!hasMixedLineEnds())
        return false;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (QTextBlock block = document()->firstBlock().next(); block.isValid();
         block = block.next()) {
        const Breaks::Kind kind = Breaks::kindBefore(block);
        if (kind == Breaks::Main || kind == Breaks::Soft)
            continue;
        QTextCursor separator(block);
        separator.setBlockCharFormat(Breaks::plain(block.charFormat()));
    }
    cursor.endEditBlock();
    m_breaks.noteBlocksChanged();
    return true;
}

int PageEditor::lineCount() const {
    return lineNumberOf(document()->lastBlock());
}

int PageEditor::positionOfLine(int line, int column) const {
    const QTextDocument *doc = document();
    line = qBound(1, line, lineCount());
    QTextBlock block;
    if (!anyLineInPieces()) {
        block = doc->findBlockByNumber(line - 1);
    } else {
        // Lines shown in pieces take more than one block each: counted from the top.
        block = doc->firstBlock();
        for (int n = 1; n < line;) {
            block = block.next();
            if (!isContinuation(block))
                ++n;
        }
    }
    int rest = qMax(column, 1) - 1;
    while (rest > block.length() - 1 && block.next().isValid() && isContinuation(block.next())) {
        rest -= block.length() - 1;
        block = block.next();
    }
    return block.position() + qMin(rest, block.length() - 1);
}

void PageEditor::zoomBy(int steps) {
    // A point at a time, within sizes that stay readable and fit a line on the screen.
    QFont zoomed = font();
    if (zoomed.pointSizeF() <= 0) // a font set in pixels
        zoomed.setPointSizeF(QFontInfo(zoomed).pointSizeF());
    const qreal size = qBound<qreal>(4, zoomed.pointSizeF() + steps, 72);
    m_zoomSteps += qRound(size - zoomed.pointSizeF());
    zoomed.setPointSizeF(size);
    setFont(zoomed);
}

void PageEditor::resetZoom() {
    zoomBy(-m_zoomSteps);
}

bool PageEditor::isSoftSeparatorAt(int position) const {
    const QTextBlock block = document()->findBlock(position);
    return position == block.position() + block.length() - 1 && block.next().isValid() &&
           isContinuation(block.next());
}

QString PageEditor::textBetween(int from, int to) const {
    QString text;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from && !isContinuation(block))
            text += QLatin1String("\r\n");
        const int start = qMax(from, block.position()) - block.position();
        const int end = qMin(to, block.position() + block.length() - 1) - block.position();
        text += Breaks::textOf(block, start, end);
    }
    return text;
}

QString PageEditor::Text() const {
    const QTextDocument *doc = document();
    if (!m_breaks.anySoft(doc)) {
        // The usual page: one block per line and no stand-ins, so the document's own text
        // with its separators turned into CR LF is the page, at a quarter of the cost of
        // collecting it block by block. (Not toPlainText: it turns no-break spaces into
        // spaces.)
        QString text = doc->toRawText();
        if (!text.contains(Breaks::StandIn))
            return text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    }
    return textBetween(0, doc->characterCount() - 1);
}

void PageEditor::setText(const QString &text) {
    loadText(text, std::nullopt);
}

void PageEditor::loadText(const QString &text, std::optional<PageFormat::LineEnd> mainEnd) {
    bool given = false;
    loadText(
        [&](QString &piece) {
            if (given)
                return false;
            piece = text;
            given = true;
            return true;
        },
        mainEnd);
}

void PageEditor::loadText(const std::function<bool(QString &piece)> &next,
                          std::optional<PageFormat::LineEnd> mainEnd, Undo undo) {
    // What setPlainText does, less its pass that sets one character format on the whole new
    // text (the text carries no formats) and with the text taken piece by piece, so that a
    // page read from a file is never held whole beside the document.
    QTextDocument *doc = document();
    bool changed = false;
    const auto watch =
        connect(doc, &QTextDocument::contentsChanged, this, [&changed] { changed = true; });
    const bool undoOn = doc->isUndoRedoEnabled();
    const bool oneStep = undo == Undo::OneStep && undoOn;
    if (!oneStep)
        doc->setUndoRedoEnabled(false);
    QTextCursor edit(doc);
    edit.beginEditBlock();
    if (oneStep) {
        // Undo puts the old text back, its separators with their kinds, and the census hears
        // of it as of any other edit.
        edit.select(QTextCursor::Document);
        edit.removeSelectedText();
    } else {
        doc->clear();
    }
    m_breaks.reset();
    m_blockCount = 1;
    QTextCursor cursor(doc);
    QString piece;
    qsizetype lineLength = 0;
    bool special = false;
    m_loading = true; // the census is told below, not by looking at every new block
    while (next(piece))
        special = insertLines(cursor, piece, QTextCharFormat(), mainEnd, lineLength) || special;
    piece.clear();
    if (special) // known before the change is announced, so that listeners see it
        m_breaks.noteSpecial();
    m_blockCount = doc->blockCount();
    edit.endEditBlock();
    m_loading = false;
    doc->setUndoRedoEnabled(undoOn);
    disconnect(watch);
    if (!changed) // an empty text for an empty one: still a write of the text
        emit textChanged();
    setTextCursor(QTextCursor(doc));
    ensureCursorVisible();
}

void PageEditor::forEachLine(PageFormat::LineEnd mainEnd, const LineSink &take) const {
    QTextBlock block = document()->begin();
    while (block.isValid())
        block = forEachLineFrom(block, std::numeric_limits<int>::max(), mainEnd, take);
}

QTextBlock PageEditor::forEachLineFrom(QTextBlock block, int blocks, PageFormat::LineEnd mainEnd,
                                       const LineSink &take) const {
    QString line; // the pieces of a very long line, joined
    for (int read = 1; block.isValid(); ++read) {
        const QTextBlock next = block.next();
        const bool goesOn = next.isValid() && isContinuation(next);
        if (goesOn || !line.isEmpty()) {
            line += Breaks::textOf(block);
            if (goesOn) {
                block = next;
                continue;
            }
        }
        const PageFormat::LineEnd end =
            next.isValid() ? Breaks::lineEndOf(Breaks::kindBefore(next), mainEnd) : mainEnd;
        take(line.isEmpty() ? Breaks::textOf(block) : line, end);
        line.clear();
        block = next;
        if (read >= blocks)
            break;
    }
    return block;
}

void PageEditor::insertText(QTextCursor &cursor, QStringView text) const {
    // The format of the text it replaces or joins (a font set for a snippet included).
    const QTextCharFormat format = Breaks::plain(cursor.charFormat());
    ++m_ownEdits;
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    qsizetype lineLength = 0;
    if (insertLines(cursor, text, format, std::nullopt, lineLength))
        m_ownSpecial = true;
    cursor.endEditBlock();
    --m_ownEdits;
}

QString PageEditor::SelText() const {
    const QTextCursor cursor = textCursor();
    return textBetween(cursor.selectionStart(), cursor.selectionEnd());
}

void PageEditor::setSelText(const QString &text) {
    QTextCursor cursor = textCursor();
    if (text.isEmpty() && !cursor.hasSelection())
        return; // nothing to write, and no change to report
    insertText(cursor, text);
    setTextCursor(cursor);
}

int PageEditor::SelStart() const {
    return offsetOf(textCursor().selectionStart());
}

void PageEditor::setSelStart(int position) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(positionOf(position));
    setTextCursor(cursor);
}

void PageEditor::wrapSelection(const QString &before, const QString &after) {
    // The selection itself is never taken out and written back: on a long selection that
    // would cost far more than the two insertions, and one edit is one undo step.
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    ++m_ownEdits; // the change is announced when the outer edit block ends
    cursor.beginEditBlock();
    cursor.setPosition(end);
    insertText(cursor, after);
    cursor.setPosition(start);
    insertText(cursor, before);
    const int caret = end + (cursor.position() - start);
    cursor.endEditBlock();
    --m_ownEdits;
    cursor.setPosition(caret);
    setTextCursor(cursor);
}

void PageEditor::setSelRTF(const QString &fragment) {
    setSelText(textOfRtfFragment(fragment));
}

QString PageEditor::SelFontName() const {
    const QTextCharFormat format = currentCharFormat();
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? font().family() : families.first();
}

void PageEditor::setSelFontName(const QString &name) {
    QTextCharFormat format;
    format.setFontFamilies({name});
    mergeCurrentCharFormat(format);
}

void PageEditor::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

bool PageEditor::event(QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride && m_isMenuShortcut) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_isMenuShortcut(QKeySequence(key->keyCombination()))) {
            // Not ours: leave it to the shortcut map, where the menu command waits.
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

bool PageEditor::takeDrop(QDropEvent *event) const {
    if (!m_takesDrop || !m_takesDrop(event->mimeData()))
        return false;
    // A copy, never a move: the source of a move (a file manager) would delete its file.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

void PageEditor::dragEnterEvent(QDragEnterEvent *event) {
    if (!takeDrop(event))
        QPlainTextEdit::dragEnterEvent(event);
}

void PageEditor::dragMoveEvent(QDragMoveEvent *event) {
    if (!takeDrop(event))
        QPlainTextEdit::dragMoveEvent(event);
}

void PageEditor::dropEvent(QDropEvent *event) {
    if (takeDrop(event))
        emit itemDropped(event->mimeData());
    else
        QPlainTextEdit::dropEvent(event);
}

QMimeData *PageEditor::createMimeDataFromSelection() const {
    // The page's characters: no separator of a very long line, stand-ins given back, and LF
    // line ends as the clipboard has them here.
    auto *data = new QMimeData;
    data->setText(SelText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return data;
}

void PageEditor::insertFromMimeData(const QMimeData *source) {
    if (isReadOnly() || !source || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    insertText(cursor, source->text());
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool PageEditor::handleSoftBoundary(QKeyEvent *event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        return false;
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    const auto mode =
        modifiers == Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    const int last = document()->characterCount() - 1;
    // Over separators that stand for nothing, then over one character of the page.
    auto back = [&](int p) {
        while (p > 0 && isSoftSeparatorAt(p - 1))
            --p;
        return p;
    };
    auto ahead = [&](int p) {
        while (p < last && isSoftSeparatorAt(p))
            ++p;
        return p;
    };
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        if (modifiers != Qt::NoModifier || cursor.hasSelection())
            return false;
        const int at = event->key() == Qt::Key_Backspace ? back(position) - 1 : ahead(position);
        if (at == position - 1 || at == position || at < 0 || at >= last)
            return false; // no separator in the way: the ordinary key does it
        cursor.setPosition(at);
        cursor.deleteChar();
        break;
    }
    case Qt::Key_Left: {
        const int to = back(position);
        if (to == position || to == 0)
            return false;
        cursor.setPosition(to - 1, mode);
        break;
    }
    case Qt::Key_Right: {
        const int to = ahead(position);
        if (to == position || to >= last)
            return false;
        cursor.setPosition(to + 1, mode);
        break;
    }
    case Qt::Key_Home:
    case Qt::Key_End: {
        // The start or end of the whole line, not of the piece shown.
        QTextBlock block = cursor.block();
        const bool shownInPieces =
            isContinuation(block) || (block.next().isValid() && isContinuation(block.next()));
        if (!shownInPieces)
            return false;
        if (event->key() == Qt::Key_Home) {
            while (isContinuation(block))
                block = block.previous();
            cursor.setPosition(block.position(), mode);
        } else {
            while (block.next().isValid() && isContinuation(block.next()))
                block = block.next();
            cursor.setPosition(block.position() + block.length() - 1, mode);
        }
        break;
    }
    default:
        return false;
    }
    setTextCursor(cursor);
    return true;
}

void PageEditor::wheelEvent(QWheelEvent *event) {
    if (event->modifiers() & Qt::ControlModifier) {
        const int steps = event->angleDelta().y() / 120;
        if (steps != 0)
            zoomBy(steps);
        event->accept();
        return;
    }
    QPlainTextEdit::wheelEvent(event);
}

void PageEditor::keyPressEvent(QKeyEvent *event) {
    if (m_breaks.anySoft(document()) && handleSoftBoundary(event))
        return;
    QPlainTextEdit::keyPressEvent(event);
    if (event->isAccepted() && !isReadOnly())
        emit keyTyped(event->key(), event->text());
}
