#include "documents/txteditor.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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

QString withCrLf(const QString &raw) {
    const qsizetype breaks = raw.count(ParagraphSeparator);
    if (breaks == 0)
        return raw;
    QString text(raw.size() + breaks, Qt::Uninitialized);
    QChar *out = text.data();
    for (const QChar c : raw) {
        if (c == ParagraphSeparator) {
            *out++ = QLatin1Char('\r');
            *out++ = QLatin1Char('\n');
        } else {
            *out++ = c;
        }
    }
    return text;
}
} // namespace

TxtEditor::TxtEditor(QWidget *parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("txtEditor"));
    setFont(editorFont());
    setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll bar that came and went with the length of the text would change the width of
    // the text, and a new width makes the layout build a line layout for every line of the
    // page at once: for a long page that is most of the time and memory of opening it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { emit rightClicked(viewport()->mapToGlobal(pos)); });
}

int TxtEditor::offsetOf(int position) const {
    return position + document()->findBlock(position).blockNumber();
}

int TxtEditor::positionOf(int offset) const {
    if (offset <= 0)
        return 0;
    const QTextDocument *doc = document();
    // The last block whose offset (position + number of breaks before it) is not past offset.
    int low = 0, high = doc->blockCount() - 1;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (doc->findBlockByNumber(mid).position() + mid <= offset)
            low = mid;
        else
            high = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(low);
    const int inBlock = offset - (block.position() + low);
    // An offset inside the CR LF pair, or past the end, stands at the end of the line.
    return block.position() + qMin(inBlock, block.length() - 1);
}

QString TxtEditor::Text() const {
    const QTextDocument *doc = document();
    QString text;
    text.reserve(doc->characterCount() + doc->blockCount());
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block != doc->begin())
            text += QLatin1String("\r\n");
        text += block.text();
    }
    return text;
}

void TxtEditor::setText(const QString &text) {
    bool given = false;
    loadText([&](QString &piece) {
        if (given)
            return false;
        piece = text;
        given = true;
        return true;
    });
}

void TxtEditor::loadText(const std::function<bool(QString &piece)> &next) {
    // What setPlainText does, less its pass that sets one character format on the whole new
    // text (the text carries no formats) and with the text taken piece by piece, so that a
    // page read from a file is never held whole beside the document.
    QTextDocument *doc = document();
    bool changed = false;
    const auto watch =
        connect(doc, &QTextDocument::contentsChanged, this, [&changed] { changed = true; });
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor edit(doc);
    edit.beginEditBlock();
    doc->clear();
    QTextCursor cursor(doc);
    QString piece;
    while (next(piece))
        cursor.insertText(piece);
    piece.clear();
    edit.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    disconnect(watch);
    if (!changed) // an empty text for an empty one: still a write of the text
        emit textChanged();
    setTextCursor(QTextCursor(doc));
    ensureCursorVisible();
}

void TxtEditor::forEachLine(PageFormat::LineEnd mainEnd, const LineSink &take) const {
    const QTextDocument *doc = document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        take(block.text(), mainEnd);
}

int TxtEditor::columnOf(int position) const {
    return position - document()->findBlock(position).position() + 1;
}

QString TxtEditor::SelText() const {
    return withCrLf(textCursor().selectedText());
}

void TxtEditor::setSelText(const QString &text) {
    QTextCursor cursor = textCursor();
    if (text.isEmpty() && !cursor.hasSelection())
        return; // nothing to write, and no change to report
    cursor.insertText(text);
    setTextCursor(cursor);
}

int TxtEditor::SelStart() const {
    return offsetOf(textCursor().selectionStart());
}

void TxtEditor::setSelStart(int position) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(positionOf(position));
    setTextCursor(cursor);
}

void TxtEditor::wrapSelection(const QString &before, const QString &after) {
    // The selection itself is never taken out and written back: on a long selection that
    // would cost far more than the two insertions, and one edit is one undo step.
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int length = cursor.selectionEnd() - start;
    cursor.beginEditBlock();
    cursor.setPosition(start);
    cursor.insertText(before);
    const int caret = cursor.position() + length;
    cursor.setPosition(caret);
    cursor.insertText(after);
    cursor.endEditBlock();
    cursor.setPosition(caret);
    setTextCursor(cursor);
}

void TxtEditor::setSelRTF(const QString &fragment) {
    setSelText(textOfRtfFragment(fragment));
}

QString TxtEditor::SelFontName() const {
    const QTextCharFormat format = currentCharFormat();
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? font().family() : families.first();
}

void TxtEditor::setSelFontName(const QString &name) {
    QTextCharFormat format;
    format.setFontFamilies({name});
    mergeCurrentCharFormat(format);
}

void TxtEditor::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

bool TxtEditor::event(QEvent *event) {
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

bool TxtEditor::takeDrop(QDropEvent *event) const {
    if (!m_takesDrop || !m_takesDrop(event->mimeData()))
        return false;
    // A copy, never a move: the source of a move (a file manager) would delete its file.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

void TxtEditor::dragEnterEvent(QDragEnterEvent *event) {
    if (!takeDrop(event))
        QPlainTextEdit::dragEnterEvent(event);
}

void TxtEditor::dragMoveEvent(QDragMoveEvent *event) {
    if (!takeDrop(event))
        QPlainTextEdit::dragMoveEvent(event);
}

void TxtEditor::dropEvent(QDropEvent *event) {
    if (takeDrop(event))
        emit itemDropped(event->mimeData());
    else
        QPlainTextEdit::dropEvent(event);
}
