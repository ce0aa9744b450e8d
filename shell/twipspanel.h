// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QHash>
#include <QRectF>

// A 3-D panel whose children stand at positions given in twips; the conversion to pixels
// happens here, at the widget boundary, so the layout arithmetic stays in twips.
class TwipsPanel : public QFrame {
    Q_OBJECT
public:
    explicit TwipsPanel(const QString &name, QWidget *parent = nullptr);

    // Puts child at left/top with the given size, all in twips; a size of 0 keeps the
    // child's own preferred size in that direction.
    void place(QWidget *child, double left, double top, double width = 0, double height = 0);
    void setLeft(QWidget *child, double left);
    void setWidth(QWidget *child, double width);

    int toPixels(double twips) const;
    double toTwips(int pixels) const;

private:
    void apply(QWidget *child);
    QHash<QWidget *, QRectF> m_places;
};
