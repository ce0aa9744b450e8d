// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/linenumbermargin.h"

#include "documents/pageeditor.h"
#include "documents/sourcecolors.h"

#include <QEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

namespace {
constexpr int Padding = 4; // on each side of the numbers
} // namespace

LineNumberMargin::LineNumberMargin(PageEditor *editor) : QWidget(editor), m_editor(editor) {
    setObjectName(QStringLiteral("lineNumbers"));
    editor->installEventFilter(this);
    connect(editor, &QPlainTextEdit::blockCountChanged, this, &LineNumberMargin::fitWidth);
    connect(editor, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        if (dy)
            scroll(0, dy);
        else
            update(0, rect.y(), width(), rect.height());
    });
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        const int line = m_editor->lineNumberOf(m_editor->textCursor().block());
        if (line != m_currentLine) {
            m_currentLine = line;
            update();
        }
    });
    fitWidth();
    show();
}

int LineNumberMargin::widthFor(int digits) const {
    return 2 * Padding + digits * m_editor->fontMetrics().horizontalAdvance(QLatin1Char('9'));
}

void LineNumberMargin::fitWidth() {
    int digits = 1;
    for (int n = m_editor->document()->blockCount(); n >= 10; n /= 10)
        ++digits;
    digits = std::max(digits, ReservedDigits);
    if (digits == m_digits)
        return;
    m_digits = digits;
    m_editor->setLeftMargin(widthFor(digits));
    place();
}

void LineNumberMargin::place() {
    const QRect area = m_editor->contentsRect();
    setGeometry(area.left(), area.top(), widthFor(m_digits), area.height());
}

bool LineNumberMargin::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_editor) {
        if (event->type() == QEvent::Resize) {
            place();
        } else if (event->type() == QEvent::FontChange) {
            m_digits = 0;
            fitWidth();
        }
    }
    return false;
}

QList<LineNumberMargin::Row> LineNumberMargin::rows() const {
    QList<Row> rows;
    const int current = m_editor->lineNumberOf(m_editor->textCursor().block());
    const int bottom = m_editor->viewport()->height();
    for (QTextBlock block = m_editor->firstShownBlock(); block.isValid(); block = block.next()) {
        const QRectF rect = m_editor->blockRect(block);
        if (rect.top() > bottom)
            break;
        if (!block.isVisible())
            continue;
        const bool piece = m_editor->isContinuation(block);
        const int number = piece ? 0 : m_editor->lineNumberOf(block);
        // On the baseline of the line's first row, which a snippet's font may make taller.
        const QTextLayout *layout = block.layout();
        const qreal ascent = layout && layout->lineCount() > 0 ? layout->lineAt(0).ascent()
                                                               : m_editor->fontMetrics().ascent();
        rows.append(
            {qRound(rect.top()), qRound(rect.top() + ascent), number, !piece && number == current});
    }
    return rows;
}

void LineNumberMargin::paintEvent(QPaintEvent *event) {
    const SourceColors colors(m_editor->palette());
    QPainter painter(this);
    painter.fillRect(event->rect(), colors.marginBackground);
    painter.setFont(m_editor->font());
    const QFontMetrics metrics(m_editor->font());
    for (const Row &row : rows()) {
        if (row.number == 0 || row.top > event->rect().bottom())
            continue;
        const QString number = QString::number(row.number);
        painter.setPen(row.current ? colors.marginCurrentNumber : colors.marginNumber);
        painter.drawText(width() - Padding - metrics.horizontalAdvance(number), row.baseline,
                         number);
    }
}
