// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>
#include <utility>

// Paints a match of the results with the match marked in its line and, while a replace is
// being prepared, the match struck out and its replacement after it; other rows as usual.
class ResultDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // Whether the click the view is reporting only turned a tick (it opens nothing then).
    bool takeTickClick() { return std::exchange(m_tickClicked, false); }

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    bool m_tickClicked = false;
};
