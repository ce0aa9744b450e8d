// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/pageprint.h"

#include "core/view/htmllexer.h"
#include "documents/pageeditor.h"
#include "documents/sourcecolors.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// A fixed light palette, so that printed colours never follow the screen's theme: with a white
// Base and black Text, SourceColors takes the palette as light and darkens every kind's colour
// until it reads at 4.5 to 1 on white paper.
QPalette paperPalette() {
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}
} // namespace

// Builds a new document that the caller must delete. Each editor line becomes one block: its
// number, two spaces, then the line cut into spans by lexLine. Each span is written in its kind's
// colour, and the text between spans in a plain format.
QTextDocument *PagePrint::document(const PageEditor &editor) {
    auto *doc = new QTextDocument;
    QFont font = editor.font();
    font.setPointSizeF(9);
    doc->setDefaultFont(font);
    doc->setDocumentMargin(0);
    const SourceColors colors(paperPalette());
    const int digits = qMax(3, int(QString::number(editor.lineCount()).size()));
    QTextCharFormat numberFormat;
    numberFormat.setForeground(colors.marginNumber);
    std::array<QTextCharFormat, SpanKindCount> formats;
    for (int k = 0; k < SpanKindCount; ++k) {
        formats[size_t(k)].setForeground(colors.kind[size_t(k)]);
        // Relies on the order of SpanKind: every kind from Script on also gets the code
        // background, as in the on-screen highlighter.
        if (SpanKind(k) >= SpanKind::Script)
            formats[size_t(k)].setBackground(colors.codeBackground);
    }
    QTextCursor cursor(doc);
    // One edit block for the whole build, so the many inserts count as a single change.
    cursor.beginEditBlock();
    LexState state = PageStart;
    int number = 0;
    QList<Span> spans;
    editor.forEachLine(PageFormat::LineEnd::Lf, [&](QStringView line, PageFormat::LineEnd) {
        // A new document already holds one empty block, so a block is added only before the second
        // and later lines; otherwise the document would start with an empty line.
        if (number > 0)
            cursor.insertBlock();
        ++number;
        cursor.insertText(QString::number(number).rightJustified(digits) + QLatin1String("  "),
                          numberFormat);
        spans.clear();
        // The lexer state is carried from one line's end into the next, so a comment or script
        // that spans lines keeps its colour on each of them.
        state = lexLine(line, state, &spans);
        qsizetype at = 0;
        // at marks how far the line has been written. For a span at 4 of length 3 with at at 0,
        // characters 0 to 3 go in plain, 4 to 6 coloured, and at becomes 7.
        for (const Span &span : std::as_const(spans)) {
            if (span.start > at)
                cursor.insertText(line.sliced(at, span.start - at).toString(), QTextCharFormat());
            cursor.insertText(line.sliced(span.start, span.length).toString(),
                              formats[size_t(span.kind)]);
            at = span.start + span.length;
        }
        if (at < line.size())
            cursor.insertText(line.sliced(at).toString(), QTextCharFormat());
    });
    cursor.endEditBlock();
    return doc;
}

// Each sheet gets a header of two line heights: the elided name on the left, the page count on the
// right and a rule below them. The document's page of the same index is drawn under the header.
void PagePrint::print(const PageEditor &editor, const QString &name, QPagedPaintDevice &device) {
    const std::unique_ptr<QTextDocument> doc(document(editor));
    QPainter painter(&device);
    // Sizes in the device's own units: the layout is made for the device, not for the screen.
    doc->documentLayout()->setPaintDevice(&device);
    const QRectF sheet(0, 0, device.width(), device.height());
    const QFontMetricsF header(doc->defaultFont(), &device);
    // One line for the header text; the rest leaves room for the rule at 1.4 lines and a gap below
    // it.
    const qreal headerHeight = header.height() * 2;
    doc->setPageSize(QSizeF(sheet.width(), sheet.height() - headerHeight));
    // Counted only after setPageSize, so the document is already cut into pages of the body's
    // height.
    const int sheets = doc->pageCount();
    for (int i = 0; i < sheets; ++i) {
        // The painter opened the first page already; newPage only starts the second and later
        // ones.
        if (i > 0)
            device.newPage();
        // Saved and restored around each sheet, so one sheet's translation and clip never carry
        // over to the next.
        painter.save();
        painter.setFont(doc->defaultFont());
        painter.setPen(Qt::black);
        const QRectF top(0, 0, sheet.width(), header.height());
        painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter,
                         header.elidedText(name, Qt::ElideMiddle, sheet.width() * 0.7));
        painter.drawText(
            top, Qt::AlignRight | Qt::AlignVCenter,
            QCoreApplication::translate("PagePrint", "Page %1 of %2").arg(i + 1).arg(sheets));
        painter.drawLine(QPointF(0, header.height() * 1.4),
                         QPointF(sheet.width(), header.height() * 1.4));
        // The layout is one strip of pages stacked in a column. With a page height of 1000 and a
        // header of 60, sheet 2 is shifted by 60 - 2000, so document y 2000 lands just under the
        // header.
        painter.translate(0, headerHeight - i * doc->pageSize().height());
        QAbstractTextDocumentLayout::PaintContext context;
        // In document coordinates, after the translation: only page i's slice is drawn, so lines
        // of the neighbouring pages never bleed into the header or past the bottom.
        context.clip =
            QRectF(0, i * doc->pageSize().height(), sheet.width(), doc->pageSize().height());
        // Plain text has no foreground of its own and takes the palette's Text, so it is set to
        // black here; a dark application palette would otherwise print light text on white.
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(context.clip);
        doc->documentLayout()->draw(&painter, context);
        painter.restore();
    }
}
