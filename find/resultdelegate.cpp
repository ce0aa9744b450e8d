// SPDX-License-Identifier: GPL-3.0-or-later
#include "find/resultdelegate.h"

#include "find/findresults.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {
// Marks that read the same in light and dark palettes: dark ink on a light ground.
const QColor MatchGround(255, 226, 110);
// RemovedGround is behind the struck-out match, and ReplacementGround behind the replacement that
// follows it.
const QColor RemovedGround(255, 190, 190);
const QColor ReplacementGround(176, 232, 176);
const QColor MarkInk(Qt::black);
} // namespace

void ResultDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const {
    const QStringList parts = index.data(FindResults::PartsRole).toStringList();
    // File rows give no PartsRole, so they get an empty list here and are painted the usual way.
    if (parts.size() < 4) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The item without its text (ground, selection, tick), then the text piece by piece.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // The text is cleared so that the style paints the ground, selection and tick but no text;
    // room is the rectangle the text would have had.
    item.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);

    const bool replacing = parts.size() == 5;
    const bool selected = item.state & QStyle::State_Selected;
    const QColor ink = item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    QColor dim = ink;
    // The line number is drawn in the text colour at 60% opacity.
    dim.setAlphaF(0.6f);
    QFont marked = item.font;
    marked.setBold(true);
    QFont removed = item.font;
    removed.setStrikeOut(true);

    painter->save();
    painter->setClipRect(room);
    // Each piece starts where the last one ended; a piece starting past the right edge is skipped,
    // and the clip cuts the one that straddles it.
    int x = room.left() + 2;
    const auto draw = [&](const QString &text, const QFont &font, const QColor &color,
                          const QColor &ground = QColor()) {
        if (text.isEmpty() || x > room.right())
            return;
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(text);
        const QRect place(x, room.top(), width, room.height());
        if (ground.isValid())
            painter->fillRect(place, ground);
        painter->setFont(font);
        painter->setPen(color);
        painter->drawText(place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        x += width;
    };
    draw(parts[0], item.font, dim);
    draw(parts[1], item.font, ink);
    if (replacing) {
        draw(parts[2], removed, MarkInk, RemovedGround);
        draw(parts[3], marked, MarkInk, ReplacementGround);
    } else {
        draw(parts[2], marked, MarkInk, MatchGround);
    }
    // The last part is the text after the match, whether four parts or five.
    draw(parts.last(), item.font, ink);
    painter->restore();
}

bool ResultDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                 const QStyleOptionViewItem &option, const QModelIndex &index) {
    const bool taken = QStyledItemDelegate::editorEvent(event, model, option, index);
    // The base class toggles the tick on a click it takes; that release is recorded so that
    // takeTickClick can tell the view to open nothing for it.
    if (taken && event->type() == QEvent::MouseButtonRelease)
        m_tickClicked = true;
    return taken;
}
