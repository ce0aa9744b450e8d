// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/linenumbermargin.h"

#include "documents/pageeditor.h"
#include "documents/sourcecolors.h"

#include <QEvent>
#include <QHash>
#include <QHelpEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

namespace {
constexpr int Padding = 4; // on each side of the numbers

// Room on the left for the marks, beside the widest numbers: a line of 100,000 and more must
// not hide its mark under its digits.
int markRoom(const QFontMetrics &metrics) {
    // With an ascent of 12 this gives 9 + 2 = 11 pixels. The dot drawn there is 2 less, 9 pixels
    // across.
    return metrics.ascent() * 3 / 4 + 2;
}
} // namespace

// As a child of the editor, the margin lies over the left margin the editor reserves for it. The
// filter follows the editor's resizes and font changes.
LineNumberMargin::LineNumberMargin(PageEditor *editor) : QWidget(editor), m_editor(editor) {
    setObjectName(QStringLiteral("lineNumbers"));
    editor->installEventFilter(this);
    connect(editor, &QPlainTextEdit::blockCountChanged, this, &LineNumberMargin::fitWidth);
    connect(editor, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        // A scroll of the editor moves the margin's pixels by the same amount. Other updates
        // repaint only the band that changed, across the margin's width.
        if (dy)
            scroll(0, dy);
        else
            update(0, rect.y(), width(), rect.height());
    });
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        const int line = m_editor->lineNumberOf(m_editor->textCursor().block());
        // Repaints only when the caret moves to another line, not on each move within a line.
        if (line != m_currentLine) {
            m_currentLine = line;
            update();
        }
    });
    fitWidth();
    show();
}

int LineNumberMargin::widthFor(int digits) const {
    const QFontMetrics metrics = m_editor->fontMetrics();
    // For six digits, a '9' 8 pixels wide and an ascent of 12: 8 + 11 + 48 = 67 pixels.
    return 2 * Padding + markRoom(metrics) + digits * metrics.horizontalAdvance(QLatin1Char('9'));
}

void LineNumberMargin::fitWidth() {
    int digits = 1;
    for (int n = m_editor->document()->blockCount(); n >= 10; n /= 10)
        ++digits;
    // A page of 12,345 blocks counts 5 digits, raised to 6.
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
            // After a font change the digit count may be the same while each digit's width is not.
            // Clearing it makes fitWidth set the margin again.
            m_digits = 0;
            fitWidth();
        }
    }
    // Always passes the event on, so the editor still handles its own resize and font change.
    return false;
}

void LineNumberMargin::setLineMarks(const QList<LineMark> &marks) {
    // Nothing was drawn and nothing will be, so the repaint is skipped.
    if (marks.isEmpty() && m_marks.isEmpty())
        return;
    m_marks = marks;
    update();
}

QList<LineNumberMargin::Row> LineNumberMargin::rows() const {
    // The marks by the block they stand in, looked up once per row shown.
    QHash<int, QList<qsizetype>> marked;
    for (qsizetype i = 0; i < m_marks.size(); ++i)
        if (!m_marks[i].place.isNull())
            marked[m_marks[i].place.blockNumber()].append(i);
    QList<Row> rows;
    const int current = m_editor->lineNumberOf(m_editor->textCursor().block());
    const int bottom = m_editor->viewport()->height();
    // Walks from the first block shown until a block's top passes the viewport's bottom. Hidden
    // blocks take no row.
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
        Row row{qRound(rect.top()),
                qRound(rect.top() + ascent),
                number,
                !piece && number == current,
                QColor(),
                {}};
        // Marks are taken in the order given: the first colour is kept, and every tool tip is
        // gathered.
        for (const qsizetype i : marked.value(block.blockNumber())) {
            if (!row.mark.isValid())
                row.mark = m_marks[i].color;
            row.toolTips.append(m_marks[i].toolTip);
        }
        rows.append(row);
    }
    return rows;
}

bool LineNumberMargin::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int lineSpacing = m_editor->fontMetrics().lineSpacing();
        QStringList tips;
        const QList<Row> shown = rows();
        for (qsizetype i = 0; i < shown.size(); ++i) {
            // A row reaches down to the next row's top. The last row is given one line spacing.
            const int bottom = i + 1 < shown.size() ? shown[i + 1].top : shown[i].top + lineSpacing;
            if (help->pos().y() >= shown[i].top && help->pos().y() < bottom)
                tips = shown[i].toolTips;
        }
        if (tips.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tips.join(QLatin1Char('\n')), this);
        // Handled here in every case, so the base class never shows a tip of its own.
        return true;
    }
    return QWidget::event(event);
}

void LineNumberMargin::paintEvent(QPaintEvent *event) {
    const SourceColors colors(m_editor->palette());
    QPainter painter(this);
    painter.fillRect(event->rect(), colors.marginBackground);
    painter.setFont(m_editor->font());
    const QFontMetrics metrics(m_editor->font());
    painter.setRenderHint(QPainter::Antialiasing);
    const int diameter = markRoom(metrics) - 2;
    for (const Row &row : rows()) {
        // Rows below the exposed area are skipped.
        if (row.top > event->rect().bottom())
            continue;
        if (row.mark.isValid()) {
            // A dot centred on the row's first line of text, where its number stands.
            painter.setPen(Qt::NoPen);
            painter.setBrush(row.mark);
            // Midway between baseline and cap height: a baseline of 30, an ascent of 12 and a
            // descent of 3 put the centre at 25.5.
            const qreal middle = row.baseline - (metrics.ascent() - metrics.descent()) / 2.0;
            painter.drawEllipse(QRectF(Padding - 1, middle - diameter / 2.0, diameter, diameter));
        }
        if (row.number == 0)
            continue;
        const QString number = QString::number(row.number);
        painter.setPen(row.current ? colors.marginCurrentNumber : colors.marginNumber);
        // Numbers are right-aligned, Padding pixels from the margin's right edge.
        painter.drawText(width() - Padding - metrics.horizontalAdvance(number), row.baseline,
                         number);
    }
}
